#pragma once
// A private save folder and the test configuration's keys for the data tests.
#include <gtest/gtest.h>

#include <string>

#include "data/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/Credentials.h"
#include "engine/services/Settings.h"
#include "fixtures/TestSupport.h"

namespace qeltest {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::Config::Load(FixturePath("test.ini"), error)) << error;
        engine::Config::Set("DataFolder", m_dir.Str());
        VornQel::FileUtil::SetSavePath(m_dir.Str());
        engine::Settings::SetFolder(m_dir.Str());
        engine::Credentials::DisableSecretService(true);
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::Log::StopCapture(); }

    std::string SaveKey() const { return engine::Config::GetOr("SaveFileKey", ""); }
    std::string CacheKey() const { return engine::Config::GetOr("ConfigCacheKey", ""); }
    std::string PathOf(const std::string& relative) const { return (m_dir.Path() / relative).string(); }

    TempDir m_dir;
};

// True when no captured line carries the text (keys and plain texts must never reach the log).
inline bool NoLineContains(const std::string& text) {
    for (const auto& line : engine::Log::Captured())
        if (line.text.find(text) != std::string::npos) return false;
    return true;
}

}  // namespace qeltest
