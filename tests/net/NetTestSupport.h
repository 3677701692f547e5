#pragma once
// The dispatcher set up against loopback game, chat and account servers, inside a booted test world
// (so that its popups have a dialog layer), with the test configuration's transport key, from the player
// state of a new process.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "data/DataCenter.h"
#include "data/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "fixtures/FreshProcess.h"
#include "fixtures/LoopbackServer.h"
#include "fixtures/NetHelpers.h"
#include "fixtures/TestSupport.h"
#include "fixtures/UiWorld.h"
#include "net/HttpClient.h"
#include "net/HttpRequestHandle.h"

namespace qeltest {

class DispatcherTest : public UiWorldTest {
protected:
    using RT = VornQel::HttpRequestHandle::RequestType;

    void BeforeBoot() override {
        ResetPlayerState();
        std::string error;
        ASSERT_TRUE(engine::Config::Load(FixturePath("test.ini"), error)) << error;
        engine::Config::Set("DataFolder", world.DataFolder().string());
        VornQel::FileUtil::SetSavePath(world.DataFolder().string());
        key = engine::Config::GetOr("TransportKey", "");
    }
    void SetUp() override {
        UiWorldTest::SetUp();
        game = std::make_unique<LoopbackServer>(LoopbackServer::Role::GameServer, key);
        chat = std::make_unique<LoopbackServer>(LoopbackServer::Role::ChatServer, key);
        account = std::make_unique<LoopbackServer>(LoopbackServer::Role::AccountServer, key);
        handle = NewDispatcher();
        handle->Init(game->Url(), account->Url(), chat->Url(), key);
    }
    VornQel::HttpRequestHandle* NewDispatcher() {
        return engine::SceneObject::Create("HttpRequestHandle")->AddComponent<VornQel::HttpRequestHandle>();
    }
    // Short frames until done() holds, with a little real time between them for the server threads.
    bool StepUntil(const std::function<bool()>& done) {
        return PollUntil([&] {
            world.Step(0.001f);
            return done();
        });
    }
    // Sends with a callback and steps until it runs; nullopt when it never does.
    std::optional<int> Exchange(RT type) {
        std::optional<int> code;
        handle->SendRequest(type, [&](int c) { code = c; });
        if (!StepUntil([&] { return code.has_value(); })) return std::nullopt;
        return code;
    }
    // Waits until the platform request of the task has its reply, without stepping the game.
    bool WaitForReply(int taskId) {
        const VornQel::HttpClient::HttpTask* task = VornQel::HttpClient::Instance().FindTask(taskId);
        if (!task) return false;
        const engine::net::RequestId id = task->m_request_id;
        return PollUntil([&] { return engine::net::HttpClient::Instance().IsDone(id); });
    }
    bool PopupAShows(const std::string& text) {
        return engine::ui::TestDriver::IsVisible(InDialog("PopupA/Message")) &&
               engine::ui::TestDriver::TextOf(InDialog("PopupA/Message")) == text;
    }

    std::string key;
    std::unique_ptr<LoopbackServer> game, chat, account;
    VornQel::HttpRequestHandle* handle = nullptr;
};

}  // namespace qeltest
