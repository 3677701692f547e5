// The uncapped loop's network wait: game time runs ahead of the clock, but not while a reply is awaited,
// so the boot's version file comes within its deadline (20 s of game time) even when the server takes
// longer than uncapped frames would take to pass those 20 s.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/World.h"
#include "loopback/LoopbackServer.h"
#include "net/DownloadText.h"
#include "qel/UncappedWait.h"

namespace {

using qeltest::LoopbackServer;

TEST(UncappedWait, TheVersionFileOfASlowServerArrivesBeforeItsGameTimeDeadline) {
    engine::testing::World world;
    engine::net::HttpClient::Reset();
    LoopbackServer host(LoopbackServer::Role::ResourceHost);
    host.SetFile(std::string(LoopbackServer::kVersionPath), "version text");
    // Longer than the 1200 frames of the deadline take without waiting, on any machine that runs tests.
    host.SetReplyDelay(std::chrono::milliseconds(1500));

    auto* download = engine::SceneObject::Create("Version")->AddComponent<VornQel::DownloadText>();
    download->url = host.VersionUrl();
    std::string text, error;
    bool ended = false;
    download->m_DownLoadOKEvent = [&](const std::string& reply) {
        text = reply;
        ended = true;
    };
    download->m_DownLoadErrorEvent = [&](const std::string& why) {
        error = why;
        ended = true;
    };

    constexpr double kFrame = 1.0 / 60.0;
    const int frames = static_cast<int>((VornQel::DownloadText::kTimeoutSeconds + 5.0) / kFrame);
    auto lastStep = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames && !ended; ++frame) {
        qelapp::WaitForReplies(lastStep, kFrame);
        lastStep = std::chrono::steady_clock::now();
        world.Step(static_cast<float>(kFrame));
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(error, "");
    EXPECT_EQ(text, "version text");
    engine::net::HttpClient::Reset();
}

}  // namespace
