#pragma once
// Helpers of the table tests: fixture documents and small edits of them.
#include <gtest/gtest.h>

#include <string>

#include "data/TableReader.h"
#include "engine/core/Log.h"
#include "fixtures/TestSupport.h"

namespace qeltest {

// The text of tests/fixtures/data/<name>.
inline std::string DataFixture(const std::string& name) { return ReadFixture("data/" + name); }

// The text with its first `from` replaced by `to`; a `from` that is not there fails the test, so an edit
// never silently leaves the document unchanged.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "not in the document: " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The message of the TableLoadError that `read` throws; "" when it throws none.
template <class Read>
std::string ErrorOf(Read read) {
    try {
        read();
    } catch (const VornQel::TableLoadError& e) {
        return e.what();
    }
    return "";
}

// Captures the log for each test.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::StartCapture(); }
    void TearDown() override { engine::Log::StopCapture(); }
};

}  // namespace qeltest
