// The older message classes nothing in the flow creates: what each sends and reads, and that a system
// reply's servers are logged but never added to the transport.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "data/DataCenter.h"
#include "data/DataDevice.h"
#include "data/DataSave.h"
#include "engine/core/Log.h"
#include "fixtures/FreshProcess.h"
#include "net/HttpClient.h"
#include "net/HttpRequestHandle.h"
#include "net/ProtocolLegacy.h"

using namespace VornQel;
using nlohmann::json;

namespace {

// Calls the request builders and reply readers of three message classes directly, with no
// dispatcher or server between. SetUp stages an account id, a token and a login code that the
// bodies must carry, and the replies write into the same device record. The log is captured for
// the whole test, since some of the rules concern lines that must or must not appear in it.
struct LegacyTest : ::testing::Test {
    void SetUp() override {
        qeltest::ResetPlayerState();
        engine::Log::StartCapture();
        // Emptied after the reset, so that a test sees only the lines it caused itself.
        engine::Log::ClearCaptured();
        Device().SetAccountId("acc-1");
        Device().SetAccountToken("tok-1");
        DataCenter::Save().loginCode("LC-7");
    }
    void TearDown() override { engine::Log::StopCapture(); }
    DataDevice& Device() { return DataCenter::Device(); }
};

}  // namespace

TEST_F(LegacyTest, TheRequestsCarryTheDeviceRecord) {
    ProtocolAccount account;
    ProtocolPlayerInfo info;
    ProtocolSystem system;
    const std::string device = Device().GetDeviceToken(), center = Device().GetGameCenterToken();
    // Parsed and compared as whole objects, so an additional member fails too. Only the system
    // body carries the login code; the others identify themselves by device or account values.
    const std::pair<std::string, json> cases[] = {
        {account.GetRequest(), {{"DeviceToken", device}}},
        {account.GetGameCenterAccountRequest(), {{"GameCenterToken", center}}},
        {account.BindGameCenterAccountRequest(),
         {{"GameCenterToken", center}, {"AccountId", "acc-1"}, {"AccountToken", "tok-1"}}},
        {account.UseGameCenterAccountRequest(), {{"DeviceToken", device}, {"GameCenterToken", center}}},
        {info.GetRequest(), {{"AccountId", "acc-1"}, {"AccountToken", "tok-1"}}},
        {info.SetPlayerInfoRequest(), {{"AccountId", "acc-1"}, {"AccountToken", "tok-1"}, {"Foo", "Bar2"}}},
        {system.GetRequest(), {{"Game", "VornQel"}, {"Version", "1.0"}, {"loginCode", "LC-7"}}},
    };
    for (const auto& [sent, expected] : cases) EXPECT_EQ(json::parse(sent), expected);
    // Three of the bodies above contain the token, and building them must not write it to the log.
    EXPECT_FALSE(engine::Log::Contains("tok-1"));
}

TEST_F(LegacyTest, TheRepliesWriteTheDeviceRecordOrFailSilently) {
    ProtocolAccount account;
    ProtocolPlayerInfo info;
    const json ids{{"code", "0"}, {"AccountId", "acc-2"}, {"AccountToken", "tok-2"}};
    EXPECT_EQ(account.GetResponse(ids.dump()), 0);
    EXPECT_EQ(Device().GetAccountToken(), "tok-2");
    EXPECT_EQ(account.GetGameCenterAccountResponse(json{{"code", "0"}, {"AccountId", "gc-1"}}.dump()), 0);
    EXPECT_EQ(account.BindGameCenterAccountResponse(json{{"code", "0"}, {"AccountId", "gc-2"}}.dump()), 0);
    EXPECT_EQ(Device().GetGameCenterAccountId(), "gc-2");
    // A result is read from "code" as text or from "Code" as a number: "0" gives 0, "noUser" gives
    // 1004, and a numeric 5 is passed on as 5.
    EXPECT_EQ(account.UseGameCenterAccountResponse(json{{"Code", 5}}.dump()), 5);
    EXPECT_EQ(info.GetResponse(json{{"Code", 7}}.dump()), 7);
    EXPECT_EQ(info.GetResponse(json{{"Code", 0}, {"AccountId", "acc-3"}, {"AccountToken", "tok-3"}}.dump()),
              0);
    EXPECT_EQ(Device().GetAccountId(), "acc-3");
    EXPECT_EQ(info.SetPlayerInfoResponse(json{{"code", "noUser"}}.dump()), 1004);
    // Every failure is -1 and leaves no line.
    engine::Log::ClearCaptured();
    // An id must be text, so the number 4 makes the reply unreadable. Two lines down, a system
    // reply fails for want of its Servers.
    EXPECT_EQ(account.GetResponse(json{{"code", "0"}, {"AccountId", 4}}.dump()), -1);
    EXPECT_EQ(info.GetResponse("not json"), -1);
    EXPECT_EQ(ProtocolSystem().GetResponse(json{{"code", "0"}}.dump()), -1);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(LegacyTest, TheSystemReplyNamesServersWithoutAddingThem) {
    // This is a copy, while "after" below may refer to the live table. With a reference here, the
    // table could end up compared with itself.
    const auto before = HttpClient::Instance().Servers();
    const json reply{{"code", "0"},
                     {"Servers", json::array({{{"Name", "gameSever"}, {"Addr", "http://198.51.100.7/x"}},
                                              {{"Name", "extra"}, {"Addr", "http://198.51.100.8/y"}}})}};
    EXPECT_EQ(ProtocolSystem().GetResponse(reply.dump()), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Info, "Server:extra Addr:http://198.51.100.8/y"));
    const auto& after = HttpClient::Instance().Servers();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_FALSE(after.contains("extra"));
    // Not part of the registry either.
    for (const auto& row : HttpRequestHandle::Registry())
        EXPECT_EQ(dynamic_cast<ProtocolSystem*>(row.make().get()), nullptr) << row.name;
}
