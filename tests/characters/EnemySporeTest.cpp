// The spore boss: it strikes a hero in reach at once and lets a skill allowed during a swing wait; its
// volley takes the line form at full health and the cross form below half; its
// teleports each wait 1.5 s hidden before the mark shows and 1.5 s more before it lands in a plus of
// four spores hurting with its Throw row; its five spikes stand at least 3 units apart, and an area too
// small for that still gets its spikes.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "battle/NodeGroup.h"
#include "characters/EnemyBosses.h"
#include "characters/EnemyKindTestSupport.h"
#include "combat/BulletSpore.h"
#include "combat/SporeDiCi.h"
#include "combat/SporeTeleport.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;
using SkillType = Character::SkillType;

class EnemySporeTest : public EnemyKindTest {
protected:
    static int Row(const Enemy& enemy, SkillType type) {
        const auto& rows = enemy.skillInfos->list;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].type == type) return static_cast<int>(i);
        return -1;
    }
    static std::vector<BulletSpore*> Flying(EnemySpore& spore) {
        std::vector<BulletSpore*> out;
        for (QelObject* o : spore.m_bulletBuffer.GetBuffer())
            if (o->GetSceneObject()->ActiveSelf()) out.push_back(dynamic_cast<BulletSpore*>(o));
        return out;
    }
};

}  // namespace

TEST_F(EnemySporeTest, ItNeverWalksAndItsVolleyFormFollowsItsHealth) {
    auto* spore = Kind<EnemySpore>(Type::Spore);
    ASSERT_NE(spore, nullptr);
    EXPECT_EQ(StateOf(spore), "Idle");
    EXPECT_EQ(spore->GetAIState("Chase"), nullptr);
    EXPECT_FALSE(spore->MoveAble()) << "hits never move it";
    struct Case {
        float hp;
        bool cross;
        const char* clip;
    };
    for (const Case& c :
         {Case{1.0f, false, "Attack_Special_01_A"}, Case{0.49f, true, "Attack_Special_02_A"}}) {
        SCOPED_TRACE(c.hp);
        spore->Hp(static_cast<int>(static_cast<float>(spore->hpMax) * c.hp));
        spore->UseSkill(Row(*spore, SkillType::Throw));
        EXPECT_EQ(spore->m_sporeCrossShoot, c.cross);
        EXPECT_EQ(spore->animLowerBody, c.clip);
        EXPECT_EQ(spore->m_releaseSkillState, Enemy::ReleaseSkillState::Release);
        EnemyKind::FinishSkill(*spore);
    }
}

TEST_F(EnemySporeTest, ItStrikesAHeroInReachAtOnceAndASkillAllowedDuringASwingWaits) {
    auto* spore = Kind<EnemySpore>(Type::Spore);
    ASSERT_NE(spore, nullptr);
    Player* hero = Hero({0, 0, 4});
    // The first target is taken at once, and within 5 units the swing starts in the same frame.
    Tick({spore});
    EXPECT_EQ(spore->lockedTarget, hero);
    EXPECT_EQ(StateOf(spore), "Melee");
    spore->m_skillTimer = spore->m_useSkillCD;
    Tick({spore});
    EXPECT_TRUE(spore->shootAble);
    EXPECT_EQ(StateOf(spore), "Melee") << "the skill waits";
    // Out of reach it goes back to waiting; the next allowance outside the swing plays the skill.
    hero->GetTransform()->Position({0, 0, 12});
    for (int i = 0; i < 30 && StateOf(spore) == "Melee"; ++i) Tick({spore});
    EXPECT_EQ(StateOf(spore), "Idle");
    spore->m_skillTimer = spore->m_useSkillCD;
    spore->m_usedSkillCount = 0;  // a sure allowance, as after the random interval
    Tick({spore});
    EXPECT_EQ(StateOf(spore), "Shoot");
}

TEST_F(EnemySporeTest, ThreeTeleportsEachHideThenMarkThenLandInAPlusOfThrowRowSpores) {
    Enemy* made = MakeEnemy(Type::Spore);
    auto* spore = dynamic_cast<EnemySpore*>(made);
    ASSERT_NE(spore, nullptr);
    Spawn(*spore, true, Enemy::EnemyEliteType::Rank1);
    Player* hero = Hero({8, 0, 0});
    // From "Shoot", as the boss plays its skills.
    spore->SwitchFSM(spore->GetAIState("Shoot"));
    EnemyKind::FinishSkill(*spore);
    spore->UseSkill(Row(*spore, SkillType::Jump));
    const SkillRecord& throwRow =
        spore->skillInfos->list[static_cast<std::size_t>(Row(*spore, SkillType::Throw))];
    const auto& level = DataCenter::Conf().GetCurrentGameLevelData();
    const float l = static_cast<float>((level ? level->level : 1) - 1);
    engine::SceneObject* mark = spore->m_teleport->m_attackIndicate.Get();
    ASSERT_NE(mark, nullptr);
    std::vector<int> hidden, marked, landed;
    bool wasShown = true, wasMarked = false;
    for (int frame = 0; frame < 30 * 20 && spore->CurrentSkill(); ++frame) {
        Tick({spore});
        const bool shown = spore->GetSceneObject()->ActiveSelf();
        const bool isMarked = mark->ActiveInHierarchy();
        if (wasShown && !shown) hidden.push_back(frame);
        if (!wasMarked && isMarked) marked.push_back(frame);
        if (!wasShown && shown) {
            landed.push_back(frame);
            const std::vector<BulletSpore*> volley = Flying(*spore);
            ASSERT_EQ(volley.size(), 4u);
            for (BulletSpore* s : volley) {
                EXPECT_TRUE(s->crossExplode);
                EXPECT_EQ(s->Layer(), GameLayer::BulletCollideEnemy);
                EXPECT_EQ(s->hitInfo, volley.front()->hitInfo) << "one record for the volley";
                EXPECT_FLOAT_EQ(s->hitInfo->damage->left, (throwRow.damage + l) * 2.5f);
                EXPECT_FLOAT_EQ(s->hitInfo->damage->right, (throwRow.damage + 3.0f * l) * 2.5f);
                s->GetSceneObject()->SetActive(false);
            }
            // It lands on its target.
            const engine::Vector3 d = spore->GetTransform()->Position() - hero->GetTransform()->Position();
            EXPECT_LT(std::sqrt(d.x * d.x + d.z * d.z), 0.1f);
        }
        wasShown = shown;
        wasMarked = isMarked;
    }
    EXPECT_EQ(spore->CurrentSkill(), nullptr);
    EXPECT_EQ(spore->m_teleportCount, 3) << "ready for the next jump";
    ASSERT_EQ(hidden.size(), 3u);
    ASSERT_EQ(marked.size(), 3u);
    ASSERT_EQ(landed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(marked[i] - hidden[i], 45, 1);
        EXPECT_NEAR(landed[i] - marked[i], 45, 1);
    }
}

TEST_F(EnemySporeTest, FiveSpikesStandThreeApartAndASmallAreaStillGetsThem) {
    auto* spore = Kind<EnemySpore>(Type::Spore);
    ASSERT_NE(spore, nullptr);
    ASSERT_EQ(spore->m_dici.size(), 5u);
    NodeGroup wide({0, 0, 0}, engine::Bounds({0, 0, 0}, {40, 1, 40}));
    for (float x : {-15.0f, 15.0f})
        for (float z : {-15.0f, 15.0f}) wide.AddNode(EnemySpawnNode({x, 0, z}));
    NodeGroup narrow({0, 0, 0}, engine::Bounds({0, 0, 0}, {1, 1, 1}));
    narrow.AddNode(EnemySpawnNode({2, 0, 2}));
    struct Case {
        NodeGroup* group;
        bool spaced;
    };
    for (const Case& c : {Case{&wide, true}, Case{&narrow, false}}) {
        battle->m_nearestNodeGroup = c.group;
        spore->UseSkill(Row(*spore, SkillType::Dash));
        ASSERT_TRUE(spore->InvokeMethod("UseDiCi"));
        for (std::size_t i = 0; i < spore->m_dici.size(); ++i) {
            SporeDiCi& spike = *spore->m_dici[i];
            EXPECT_TRUE(spike.GetSceneObject()->ActiveSelf());
            EXPECT_FLOAT_EQ(spike.m_appearTime, spore->CurrentSkill()->speed);
            EXPECT_FLOAT_EQ(spike.m_lifeTime, spore->CurrentSkill()->time);
            if (!c.spaced) continue;
            for (std::size_t j = 0; j < i; ++j) {
                const engine::Vector3 d =
                    spike.GetTransform()->Position() - spore->m_dici[j]->GetTransform()->Position();
                EXPECT_GE(std::sqrt(d.x * d.x + d.z * d.z), 3.0f) << i << " and " << j;
            }
        }
        EnemyKind::FinishSkill(*spore);
    }
    battle->m_nearestNodeGroup = nullptr;
}

}  // namespace qeltest
