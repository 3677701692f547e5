// engine::net::ResolveHost with an injected resolver: no test here asks the system's name service.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/net/Resolve.h"

namespace {

using engine::net::ResolveHost;
using engine::net::SetResolver;

// Each test gets a fresh fixture, so the table and the record of names asked never carry over from
// one test to the next.
class ResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this fixture and writes to its members, so it must not stay
        // installed after the fixture is destroyed; TearDown replaces it.
        SetResolver([this](const std::string& name) -> std::optional<std::string> {
            m_asked.push_back(name);
            auto it = m_table.find(name);
            if (it == m_table.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override { SetResolver(nullptr); }

    std::map<std::string, std::string> m_table = {{"game.qel.test", "127.0.0.1"}, {"chat.qel.test", "::1"}};
    std::vector<std::string> m_asked;
};

TEST_F(ResolveTest, DottedLiteralsAnswerThemselvesWithoutALookup) {
    for (const std::string literal : {"127.0.0.1", "10.20.30.40", "0.0.0.0", "255.255.255.255"}) {
        // Starting from a non-empty text proves that a success clears the caller's string instead
        // of leaving it alone.
        std::string error = "stale";
        EXPECT_EQ(ResolveHost(literal, &error), literal);
        EXPECT_EQ(error, "");
    }
    // Nothing clears the record inside the loop, so this one check covers all four literals.
    EXPECT_TRUE(m_asked.empty());
}

TEST_F(ResolveTest, NamesGoToTheResolver) {
    struct Case {
        std::string name;
        std::optional<std::string> address;
        // Tells a name refused before any lookup from one whose lookup failed: "chat.qel.test" is
        // asked once and gets "::1", yet yields no address, while "" is never asked.
        bool asked;
    };
    const Case cases[] = {
        {"game.qel.test", "127.0.0.1", true},
        {"nowhere.qel.test", std::nullopt, true},
        {"chat.qel.test", std::nullopt, true},  // an IPv6 answer is no IPv4 address
        {"127.0.0", std::nullopt, true},        // short and odd forms are names, not literals
        {"0x7f.0.0.1", std::nullopt, true},
        {"256.1.1.1", std::nullopt, true},
        {"", std::nullopt, false},
    };
    for (const auto& c : cases) {
        m_asked.clear();
        std::string error;
        EXPECT_EQ(ResolveHost(c.name, &error), c.address) << c.name;
        EXPECT_EQ(error.empty(), c.address.has_value()) << c.name << ": " << error;
        // An empty name is found at position 0 of any text, so the search would prove nothing for
        // it.
        if (!c.address && !c.name.empty()) {
            EXPECT_NE(error.find(c.name), std::string::npos) << error;
        }
        EXPECT_EQ(m_asked.size(), c.asked ? 1u : 0u) << c.name;
    }
    EXPECT_EQ(ResolveHost("game.qel.test"), "127.0.0.1");  // the error text is optional
}

}  // namespace
