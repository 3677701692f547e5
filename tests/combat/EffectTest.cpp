// Effect components, named effects of a battle object and the floating numbers.
#include <gmock/gmock.h>

#include "battle/QelActiveObject.h"
#include "battle/TimerDestroy.h"
#include "combat/CombatTestSupport.h"
#include "combat/EffectAudioBehaviour.h"
#include "combat/EffectCompanions.h"
#include "combat/EffectControl.h"
#include "combat/EffectEmit.h"
#include "combat/EffectNumManager.h"
#include "combat/EffectParent.h"
#include "combat/EffectPlayCombie.h"
#include "combat/EffectPlayManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

using namespace VornQel;
using ::testing::ElementsAre;
using NumType = EffectNumber::EffectNumType;

namespace {

// Drives effect components through simulated frames and checks what they leave behind: the
// object's active flag, isBegin and isFinish, sounds heard, log lines and child counts. A test
// spawns a template or builds an object by hand, starts it, then advances time with
// m_world.Step(seconds per frame, frames). Nothing runs in real time, so the frame counts are
// chosen to land shortly before and after an expected end. The sound history and the frame clock
// carry on within a test, so the order of starts, steps and checks matters.
class Effects : public qeltest::CombatWorld {};

}  // namespace

// The end is bracketed: four frames of 0.1 s leave the effect running, and two more carry it to
// 0.6 s, past the animator's 0.5 s. Ending changes three things together: the object is hidden,
// isFinish is set and isBegin is cleared.
TEST_F(Effects, AnAnimatorEffectHidesItselfWhenItsStateRunsOut) {
    engine::SceneObject* flash = Spawn("Effects/Flash");
    ASSERT_NE(flash, nullptr);
    auto* effect = flash->GetComponent<EffectParticleContinuous>();
    effect->StartEmit(false);
    m_world.Step(0.1f, 4);
    EXPECT_TRUE(flash->ActiveSelf());
    EXPECT_FALSE(effect->isFinish);
    m_world.Step(0.1f, 2);  // the animator's 0.5 s are over
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_TRUE(effect->isFinish);
    EXPECT_FALSE(effect->isBegin);

    // Particles alone never end themselves.
    engine::SceneObject* sparks = Spawn("Effects/Sparks");
    sparks->GetComponent<EffectParticleContinuous>()->StartEmit(false);
    // Three seconds pass, six times the life of the animator effect above, and the object still
    // shows.
    m_world.Step(0.5f, 6);
    EXPECT_TRUE(sparks->ActiveSelf());
}

// Both kinds are tested through the EffectControl base, so one loop serves them. The window in
// which an effect must end is two frames wide: Swing is still visible 0.3 s after its start and
// hidden by 0.5 s, Pulse visible at 0.2 s and hidden by 0.4 s.
TEST_F(Effects, OwnAnimationAndAnimatorKindsEndOnceWhenNotLooping) {
    struct Case {
        const char* templ;
        int framesAlive;  // of 0.1 s
    };
    for (const Case& c : {Case{"Effects/Swing", 3}, Case{"Effects/Pulse", 2}}) {
        engine::SceneObject* fx = Spawn(c.templ);
        m_world.Step(0.1f, 1);
        auto* effect = fx->GetComponent<EffectControl>();
        effect->StartEmit(false);
        m_world.Step(0.1f, c.framesAlive);
        EXPECT_TRUE(fx->ActiveSelf()) << c.templ;
        m_world.Step(0.1f, 2);
        EXPECT_FALSE(fx->ActiveSelf()) << c.templ;
        EXPECT_TRUE(effect->isFinish) << c.templ;
    }
}

TEST_F(Effects, ATimerDestroyKeepsStopEmitFromEndingTheEffect) {
    engine::SceneObject* sparks = Spawn("Effects/Sparks");
    auto* effect = sparks->GetComponent<EffectParticleContinuous>();
    effect->StartEmit(false);
    // Added after the start, so its mere presence at the time of StopEmit is what counts. The
    // object stays visible and isBegin stays set.
    sparks->AddComponent<TimerDestroy>();
    effect->StopEmit();
    EXPECT_TRUE(sparks->ActiveSelf());
    EXPECT_TRUE(effect->isBegin);

    engine::SceneObject* flash = Spawn("Effects/Flash");
    auto* plain = flash->GetComponent<EffectParticleContinuous>();
    plain->StartEmit(false);
    // The same call without a TimerDestroy, as the contrast: the object is hidden and finished
    // within the call, with no frame in between, and a log line carries the object's name.
    plain->StopEmit();
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_TRUE(plain->isFinish);
    EXPECT_TRUE(engine::Log::Contains("============= Flash(Clone)"));
}

TEST_F(Effects, SoundsFollowTheirDelaysStopAndTheSoundOption) {
    // A at once, B half a second later; stopping within that half second prevents B.
    auto* audio = engine::SceneObject::Create("Shot")->AddComponent<EffectAudioBehaviour>();
    // Names and delays are parallel lists, paired by index: A with 0 s, B with 0.5 s.
    audio->m_AudioName = {"Effect/A", "Effect/B"};
    audio->m_DelayTime = {0.0f, 0.5f};
    audio->PlaySFX();
    EXPECT_THAT(Heard(), ElementsAre("A"));
    m_world.Step(0.1f, 3);
    audio->StopSFX();
    // Brings the time since PlaySFX to 0.8 s, well past B's 0.5 s, so B's absence is due to the
    // stop and not to a check made too early.
    m_world.Step(0.1f, 5);
    EXPECT_THAT(Heard(), ElementsAre("A"));
    audio->PlaySFX();
    m_world.Step(0.1f, 5);
    // The history is cumulative: the first A comes from the stopped run, the other two sounds from
    // the second one, which shows that a stop does not block a later start.
    EXPECT_THAT(Heard(), ElementsAre("A", "A", "B"));

    // A start with sound plays the effect's sound only while the sound option is on.
    engine::AudioMixer::ClearHistory();
    DataCenter::Save().m_optionSound = 0;
    Spawn("Effects/Flash")->GetComponent<EffectParticleContinuous>()->StartEmit(true);
    Spawn("Effects/Halo")->GetComponent<EffectPlayCombie>()->StartEmit(true);
    EXPECT_TRUE(Heard().empty());
    DataCenter::Save().m_optionSound = 50;
    // Started without sound while the option is on, so it must add nothing. Of these three starts,
    // only the next two are heard, Flash with A and Halo with B.
    Spawn("Effects/Flash")->GetComponent<EffectParticleContinuous>()->StartEmit(false);
    Spawn("Effects/Flash")->GetComponent<EffectParticleContinuous>()->StartEmit(true);
    Spawn("Effects/Halo")->GetComponent<EffectPlayCombie>()->StartEmit(true);
    EXPECT_THAT(Heard(), ElementsAre("A", "B"));
}

TEST_F(Effects, AGroupStartsAndStopsItsPartsAndKeepsItsOrientation) {
    engine::SceneObject* holder = engine::SceneObject::Create("Hand");
    engine::SceneObject* halo = Spawn("Effects/Halo", holder);
    auto* group = halo->GetComponent<EffectPlayCombie>();
    // The argument true includes inactive children, so the parts are found whatever their active
    // state.
    auto parts = halo->GetComponentsInChildren<EffectParticleContinuous>(true);
    ASSERT_EQ(parts.size(), 2u);
    group->StopEmit();
    EXPECT_FALSE(halo->ActiveSelf());
    EXPECT_TRUE(parts[0]->isFinish);
    group->StartEmit(false);
    EXPECT_TRUE(halo->ActiveSelf());
    EXPECT_TRUE(parts[0]->isBegin && parts[1]->isBegin);
    // Turning the parent would carry the child along by 90 degrees. The group's world angles are
    // back at zero after one frame, so the correction is made during the frame and not at the
    // moment the parent turns.
    holder->GetTransform().EulerAngles({0.0f, 90.0f, 0.0f});
    m_world.Step(0.1f, 1);
    qeltest::ExpectNear(halo->GetTransform().EulerAngles(), {0.0f, 0.0f, 0.0f});
}

TEST_F(Effects, CasesAreThrownOutInTurn) {
    engine::SceneObject* gun = engine::SceneObject::Create("Gun");
    std::vector<EffectAnimationEmit*> cases;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* c = engine::SceneObject::Create("Case", gun);
        auto* anim = c->AddComponent<engine::Animation>();
        anim->AddClip(std::make_shared<engine::AnimationClip>("Fly", 1.0f));
        anim->Clip("Fly");
        c->AddComponent<engine::Renderer>();
        cases.push_back(c->AddComponent<EffectAnimationEmit>());
    }
    auto* pool = gun->AddComponent<EffectAnimationEmitPool>();
    m_world.Step(0.1f, 1);
    EXPECT_FALSE(cases[0]->GetComponent<engine::Renderer>()->Enabled());

    std::vector<int> order;
    for (int shot = 0; shot < 4; ++shot) {
        // Emit marks the case it picks through m_play. Clearing the flags before each shot leaves
        // just the newly picked one set, so the recorded order reads 0, 1, 2 and then wraps to 0.
        for (auto* c : cases) c->m_play = false;
        pool->Emit();
        for (int i = 0; i < 3; ++i)
            if (cases[static_cast<std::size_t>(i)]->m_play) order.push_back(i);
    }
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 0));
    EXPECT_TRUE(cases[0]->GetComponent<engine::Renderer>()->Enabled());
    m_world.Step(0.25f, 4);  // the clip's second is over: hidden again
    EXPECT_FALSE(cases[0]->GetComponent<engine::Renderer>()->Enabled());

    auto* empty = engine::SceneObject::Create("NoCases")->AddComponent<EffectAnimationEmitPool>();
    // With no cases under it, Emit must still be callable. The index moves on regardless, from 0
    // to 2 after two calls, without wrapping.
    empty->Emit();
    empty->Emit();
    EXPECT_EQ(empty->m_index, 2);
}

TEST_F(Effects, UvAnimationOperationsAreReachedByName) {
    engine::SceneObject* water = engine::SceneObject::Create("Water");
    auto* anim = water->AddComponent<engine::Animation>();
    anim->AddClip(std::make_shared<engine::AnimationClip>("Flow", 1.0f));
    auto* uv = water->AddComponent<Crazy_UVAnimation>();
    uv->animationname = "Flow";
    water->SendMessage("OnUVAnimation", {}, true);
    EXPECT_TRUE(anim->IsPlaying("Flow"));
    // A factor other than 1 is needed here: Pause sets the speed to 0, and Continue must bring
    // back 2, which a plain reset to normal speed would fail.
    water->SendMessage("SetTimeFactor", 2.0f, true);
    water->SendMessage("Pause", {}, true);
    EXPECT_FLOAT_EQ(anim->GetState("Flow")->Speed(), 0.0f);
    water->SendMessage("Continue", {}, true);
    EXPECT_FLOAT_EQ(anim->GetState("Flow")->Speed(), 2.0f);
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Error, "Pause"));
}

// Names and active flags are settled before the manager is built, because whether a child is
// active decides if it counts as an effect. Playing a name that was not recorded leaves a log line
// and is otherwise harmless, and looking it up gives null.
TEST_F(Effects, NamedEffectsOfABattleObject) {
    engine::SceneObject* wrap = engine::SceneObject::Create("Zombie");
    engine::SceneObject* effects = engine::SceneObject::Create("Effects", wrap);
    engine::SceneObject* hit = Spawn("Effects/Flash", effects);
    hit->Name("Hit");
    engine::SceneObject* blood = Spawn("Effects/Sparks", effects);
    blood->Name("Blood");
    blood->SetActive(false);  // its only effect is inactive: a bind point, no effect
    QelActiveObject unit;
    unit.Initialize(wrap);
    EffectPlayManager named(&unit);

    EXPECT_FALSE(hit->ActiveSelf());  // stopped when recorded
    named.PlayEffect("Blood", true);
    EXPECT_EQ(named.GetEffectControl("Blood"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Have no this effectControl! name Blood"));

    named.PlayEffect("Hit", true);
    EXPECT_TRUE(hit->ActiveSelf());
    EXPECT_TRUE(named.GetEffectControl("Hit")->isBegin);
    // Playing shows the recorded object where it hangs; it is not moved to another parent.
    EXPECT_EQ(hit->GetTransform().Parent(), &effects->GetTransform());
    named.StopEffect("Hit");
    EXPECT_FALSE(hit->ActiveSelf());
}

TEST_F(Effects, NumbersShowTruncatedValuesAndTheTemplatesOwnWords) {
    engine::SceneObject* screen = Spawn("UI/Numbers");
    m_world.Step(0.1f, 1);
    EffectNumManager* numbers = EffectNumManager::instance();
    ASSERT_NE(numbers, nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "no number template Shield"));

    struct Case {
        NumType type;
        float num;
        const char* text;
    };
    // Values are cut toward zero, not rounded: 12.9 gives 12, and -7.5 gives -7 where rounding
    // down would give -8. Miss and Ignore show the template's word and disregard the number
    // passed.
    const Case cases[] = {{NumType::Damge, 12.9f, "12"},
                          {NumType::Heal, -7.5f, "-7"},
                          {NumType::Crit, 300.0f, "300"},
                          {NumType::Miss, 5.0f, "MISS"},
                          {NumType::Ignore, 5.0f, "IMMUNE"}};
    for (const Case& c : cases) {
        const int before = screen->GetTransform().ChildCount();
        numbers->GenerageEffectNum(c.type, c.num, {0.0f, 1.0f, 0.0f});
        ASSERT_EQ(screen->GetTransform().ChildCount(), before + 1);
        // A new number is appended as the last child, so the child count taken before the call is
        // the index of the copy.
        engine::Transform* copy = screen->GetTransform().GetChild(before);
        EXPECT_TRUE(copy->GetObject().ActiveSelf());
        EXPECT_EQ(copy->GetObject().GetComponent<engine::ui::Label>()->Text(), c.text);
    }
    const int shown = screen->GetTransform().ChildCount();
    // A type without a template and a value outside the enum are both dropped without adding a
    // child.
    numbers->GenerageEffectNum(NumType::Shield, 3.0f, {});
    numbers->GenerageEffectNum(static_cast<NumType>(9), 3.0f, {});
    EXPECT_EQ(screen->GetTransform().ChildCount(), shown);

    // Normal numbers live 0.8 s, a crit 1.3 s and a miss 1 s; then they are gone.
    m_world.Step(0.05f, 18);
    EXPECT_EQ(screen->GetTransform().ChildCount(), shown - 3);  // damage, heal and ignore
    m_world.Step(0.05f, 10);
    EXPECT_EQ(screen->GetTransform().ChildCount(), shown - 5);  // the miss, then the crit
}

// The z scale tells the phases apart. The template's size is (2, 2, 1); while the pop runs the
// three axes are equal, so z reads 2 even when x and y are back to normal, and the end of the pop
// restores z to 1. The number itself lives on after that.
TEST_F(Effects, ACritPopsFromThreeTimesItsSize) {
    engine::SceneObject* screen = Spawn("UI/Numbers");
    m_world.Step(0.05f, 1);
    EffectNumManager::instance()->GenerateEffectCrit(80.0f, {});
    engine::Transform* copy = screen->GetTransform().GetChild(screen->GetTransform().ChildCount() - 1);
    qeltest::ExpectNear(copy->LocalScale(), {2.0f, 2.0f, 1.0f});
    m_world.Step(0.05f, 1);  // started at (6, 6, 3); the first pop step keeps the size on all axes
    qeltest::ExpectNear(copy->LocalScale(), {6.0f, 6.0f, 6.0f});
    m_world.Step(0.05f, 4);  // 0.2 s into the pop
    qeltest::ExpectNear(copy->LocalScale(), {2.0f, 2.0f, 2.0f});
    m_world.Step(0.05f, 1);  // 0.3 s: the pop is over
    qeltest::ExpectNear(copy->LocalScale(), {2.0f, 2.0f, 1.0f});
    EXPECT_TRUE(copy->GetObject().GetComponent<EffectNumber>()->effectActive);
}

// Each holder type answers to its own key: EffectParent to Comma, EffectParent_Other to Period.
// The other type's key is pressed first to prove that it has no effect.
TEST_F(Effects, PreviewKeysPlayTheFirstContinuousEffectOncePerPress) {
    struct Case {
        bool other;
        engine::KeyCode key;
    };
    for (const Case c : {Case{false, engine::KeyCode::Comma}, Case{true, engine::KeyCode::Period}}) {
        engine::SceneObject* holder = engine::SceneObject::Create("Preview");
        if (c.other)
            holder->AddComponent<EffectParent_Other>();
        else
            holder->AddComponent<EffectParent>();
        auto* effect = Spawn("Effects/Sparks", holder)->GetComponent<EffectParticleContinuous>();
        const engine::KeyCode wrong = c.other ? engine::KeyCode::Comma : engine::KeyCode::Period;

        m_world.Key(wrong, true);
        m_world.Step();
        EXPECT_FALSE(effect->play);
        m_world.Key(wrong, false);

        m_world.Key(c.key, true);
        m_world.Step();
        EXPECT_TRUE(effect->play);
        // The flag is cleared by hand while the key stays down. If holding the key counted as a
        // press, the next frame would set it again.
        effect->play = false;
        m_world.Step();  // still held
        EXPECT_FALSE(effect->play);
        m_world.Key(c.key, false);
        // A frame with the key up separates the two presses, so the second one registers as new.
        m_world.Step();
        m_world.Key(c.key, true);
        m_world.Step();
        EXPECT_TRUE(effect->play);
        m_world.Key(c.key, false);
        // Removes the holder before the next case, which presses Comma as its wrong key and would
        // otherwise still have an EffectParent listening for it.
        engine::DestroyImmediate(holder);
    }
}
