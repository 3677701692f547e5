// The max-time rule in its three modes, its groups and its priorities.
#include <gmock/gmock.h>

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sound/BAudioRuleMaxTime.h"
#include "sound/SoundTestSupport.h"

using ::testing::ElementsAre;

namespace {

// Every sound of the fixtures under "SoundEvent/Rule/" is a 1 s one-shot named after its file.
class Rules : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        UseFixtures();
    }
    void Place(const std::string& rules) {
        ASSERT_TRUE(m_world.LoadSceneDocument("Rules", "<Scene>" + rules + "</Scene>"));
        m_world.Step(0.05f);  // rules register on their first frame
        engine::AudioMixer::ClearHistory();
        m_start = engine::Clock::RealtimeSinceStartup();
    }
    // Waits until `at` seconds after the placing, then asks `who` to play the sound `name`.
    bool Ask(double at, const std::string& who, const std::string& name) {
        while (engine::Clock::RealtimeSinceStartup() - m_start < at - 1e-4) m_world.Step(0.05f);
        auto& controller = m_controllers[who];
        if (!controller) controller = MakeController(who);
        const std::size_t before = engine::AudioMixer::History().size();
        controller->PlayAudio("Rule/" + name);
        return engine::AudioMixer::History().size() > before;
    }
    void WaitUntil(double at) {
        while (engine::Clock::RealtimeSinceStartup() - m_start < at - 1e-4) m_world.Step(0.05f);
    }

    struct Case {
        double at;
        const char* who;
        const char* name;
        bool plays;
    };
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) EXPECT_EQ(Ask(c.at, c.who, c.name), c.plays) << c.name << " at " << c.at;
    }

    std::map<std::string, VornQel::BAudioController*> m_controllers;
    double m_start = 0.0;
};

}  // namespace

TEST_F(Rules, DefaultKeepsMaxSlotsAndReleasesThemAfterTheDelay) {
    Place(
        R"(<Object name="Rule"><BAudioRuleMaxTime evtRefs="SoundEvent/Rule/X" max="2" delayTime="100"/></Object>)");
    Run({{0.0, "a", "X", true},
         {0.0, "b", "X", true},
         {0.0, "c", "X", false},
         {1.05, "d", "X", false},
         {1.15, "e", "X", true}});
}

TEST_F(Rules, CutoffLetsANewcomerInOnlyDuringTheLastJudgeTime) {
    Place(R"(<Object name="Rule">
        <BAudioRuleMaxTime evtRefs="SoundEvent/Rule/X SoundEvent/Rule/Y" mode="Cutoff" judgeTime="200"/>
    </Object>)");
    Run({{0.0, "a", "X", true}, {0.5, "b", "Y", false}, {0.85, "b", "Y", true}});
    EXPECT_THAT(PlayingObjects(), ElementsAre("Y"));  // the first was stopped
}

TEST_F(Rules, CutoffWithPrioritiesMakesTheLowerOneWaitPastTheEnd) {
    Place(R"(<Object name="Rule">
        <BAudioRuleMaxTime evtRefs="SoundEvent/Rule/X SoundEvent/Rule/Y" mode="Cutoff" usePrior="true"
                           judgeTime="200" delayTime="300"/>
    </Object>)");
    // X has priority 0, Y 1: Y waits until 0.3 s after X's end; X cuts Y in Y's last 0.2 s.
    Run({{0.0, "a", "X", true},
         {0.9, "b", "Y", false},
         {1.1, "b", "Y", false},
         {1.35, "b", "Y", true},
         {2.2, "a", "X", true}});
    EXPECT_THAT(PlayingObjects(), ElementsAre("X"));
}

TEST_F(Rules, UponQueuesOneSoundNearTheEndAndStartsItAfter) {
    Place(R"(<Object name="Rule">
        <BAudioRuleMaxTime evtRefs="SoundEvent/Rule/X SoundEvent/Rule/Y SoundEvent/Rule/Z" mode="Upon" judgeTime="300"/>
    </Object>)");
    Run({{0.0, "a", "X", true}, {0.5, "b", "Y", false}, {0.8, "c", "Z", false}});
    WaitUntil(1.2);
    ASSERT_THAT(StartedObjects(), ElementsAre("X", "Z"));
    const double started = engine::AudioMixer::History()[1].realTime - m_start;
    EXPECT_GT(started, 1.0);  // the first frame after 1 s
    EXPECT_LT(started, 1.051);
}

TEST_F(Rules, AGroupThatLeadsBackIntoItselfIsReportedAndSkipped) {
    Place(R"(
        <Object name="GroupA"><BAudioRuleMaxTime evtRefs="@GroupB SoundEvent/Rule/X"/></Object>
        <Object name="GroupB"><BAudioRuleMaxTime evtRefs="@GroupA SoundEvent/Rule/Y"/></Object>)");
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Error, "the group GroupA leads back into the walk"));
    // Each rule governs both names through the other: one of X or Y at a time.
    Run({{0.0, "a", "X", true}, {0.0, "b", "Y", false}});
}

TEST_F(Rules, ARepeatedPriorityNameEndsThatRulesRegistration) {
    Place(R"(<Object name="Rule">
        <BAudioRuleMaxTime mode="Cutoff" usePrior="true"
                           evtRefs="SoundEvent/Rule/X SoundEvent/Rule/Y SoundEvent/Rule/X SoundEvent/Rule/Z"/>
    </Object>)");
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "X has a priority already"));
    const auto* rule = m_world.Find("Rule")->GetComponent<VornQel::BAudioRuleMaxTime>();
    EXPECT_EQ(rule->QueryPrior("Y"), 1);
    Run({{0.0, "a", "X", true}, {0.0, "b", "Y", false}, {0.0, "c", "Z", true}});  // Z was never registered
}

TEST_F(Rules, ASlotWhoseObjectIsGoneIsFree) {
    Place(R"(<Object name="Rule"><BAudioRuleMaxTime evtRefs="SoundEvent/Rule/X"/></Object>)");
    EXPECT_TRUE(Ask(0.0, "a", "X"));
    engine::Destroy(&m_controllers["a"]->GetObject());
    m_controllers.erase("a");
    EXPECT_TRUE(Ask(0.1, "b", "X"));
}

TEST_F(Rules, ARuleGoneWithItsSceneNoLongerHoldsItsNamesBack) {
    Place(R"(<Object name="Rule"><BAudioRuleMaxTime evtRefs="SoundEvent/Rule/X"/></Object>)");
    EXPECT_TRUE(Ask(0.0, "a", "X"));
    EXPECT_FALSE(Ask(0.0, "b", "X"));
    ASSERT_TRUE(m_world.LoadSceneDocument("Elsewhere", "<Scene/>"));  // the controllers go with the scene too
    m_controllers.clear();
    EXPECT_TRUE(Ask(0.1, "c", "X"));
    EXPECT_TRUE(Ask(0.1, "d", "X"));
}
