#pragma once
// The dispatcher against loopback servers that answer from one in-memory player, whose profile the
// client has loaded. Also a way to feed one message a reply directly, after it built its body.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "NetTestSupport.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "fixtures/LoopbackPlayer.h"
#include "net/Protocol.h"

namespace qeltest {

class PlayerDispatcherTest : public DispatcherTest {
public:  // the tables of cases reach them through the fixture
    using DispatcherTest::Exchange;
    void SetUp() override {
        DispatcherTest::SetUp();
        Restart();
    }
    // A new player on the servers, whose profile the client loads; then Loaded() for more.
    void Restart() {
        m_player = std::make_unique<LoopbackPlayer>();
        m_player->Serve(*game, *chat);
        ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
        Loaded();
    }
    virtual void Loaded() {}
    LoopbackPlayer& Player() { return *m_player; }
    // The body of the last request of the action as the server received it.
    nlohmann::json LastBody(const std::string& action) const {
        const auto sent = (chatActions(action) ? chat : game)->RequestsFor(action);
        return sent.empty() ? nlohmann::json() : sent.back().json;
    }
    // The message of the type builds its body from the shared state now, then reads the reply.
    int Apply(RT type, const nlohmann::json& reply) {
        VornQel::Protocol* message = handle->GetProtocol(type);
        if (!message) return -2;
        message->GetRequest();
        return message->GetResponse(reply.dump());
    }
    VornQel::DataSave& Save() { return VornQel::DataCenter::Save(); }
    VornQel::DataState& State() { return VornQel::DataCenter::State(); }

private:
    std::unique_ptr<LoopbackPlayer> m_player;

    bool chatActions(const std::string& action) const {
        for (const std::string& a : m_player->ChatActions())
            if (a == action) return true;
        return false;
    }
};

}  // namespace qeltest
