#pragma once
// The team scene "UITeam" against the loopback player: its heroes are the fixture hero table's (1 on
// site 0, 7 owned and outside the squad, 9 for sale), the profile is loaded, and Open() loads the scene
// and waits until its first requests are answered and the roster shows its icons.
#include <gtest/gtest.h>

#include <string>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"
#include "fixtures/PlayerTestSupport.h"
#include "fixtures/TestSupport.h"
#include "team/UINewTeamManager.h"
#include "ui/UIDialogManager.h"

namespace qeltest {

class TeamScreenTest : public PlayerDispatcherTest {
public:
    void Loaded() override {
        VornQel::DataConf& conf = VornQel::DataCenter::Conf();
        conf.LoadHeroData(ReadFixture("data/Heroes.xml"));
        conf.LoadTeamAttributeData(ReadFixture("data/TeamSpecialAttributes.xml"));
        Player().Edit([](auto& s) {
            s.heroes[1].heroIndex = 7;
            s.heroes[2].heroIndex = 9;
        });
        ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
    }
    // Changes the player on the server and loads the profile again.
    void Reload(const std::function<void(LoopbackPlayer::State&)>& change) {
        Player().Edit(change);
        ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
    }
    bool Idle() { return Dialog().blockIds.empty(); }
    // Every request answered and the delayed icons shown (frames of 0.05 s, so that the roster's
    // one-second wait passes quickly); a few more frames let what the replies started run.
    bool Settle() {
        for (int round = 0; round < 2; ++round) {
            if (!qeltest::PollUntil([&] {
                    world.Step(0.05f);
                    return Idle();
                }))
                return false;
            for (int i = 0; i < 3; ++i) world.Step(0.05f);
        }
        return Idle();
    }
    void Open() {
        ASSERT_TRUE(world.LoadScene("UITeam"));
        world.Step(0.02f);
        ASSERT_TRUE(Settle());
    }
    VornQel::UINewTeamManager& Team() {
        return *Under("UITeam", "Manager")->GetComponent<VornQel::UINewTeamManager>();
    }
    VornQel::UtilUIStandbyPlayersInfo& Roster() { return *Team().m_scriptUIStandbyPlayersInfo; }
    VornQel::UtilUITeamPlayersInfo& Sites() { return *Team().m_scriptUITeamPlayersInfo; }
    engine::SceneObject* InTeam(const std::string& path) { return Under("UITeam", path.c_str()); }
    engine::SceneObject* Handle(int heroIndex) {
        VornQel::UtilUIStandbyPlayersInfo::PLAYERINFO* entry = Roster().GetPlayerInfoById(heroIndex);
        if (!entry || !entry->go) return nullptr;
        engine::Transform* arrow = entry->go->GetTransform().Find("Arrow");
        return arrow ? &arrow->GetObject() : nullptr;
    }
    std::size_t Sent(const std::string& action) { return game->RequestsFor(action).size(); }
};

}  // namespace qeltest
