/*
 * Runs a reward chest from the first touch to its removal. A unit of the player side entering the
 * trigger opens it, which starts two countdowns that Update works off: one for the reward, a later
 * one for the removal. The reward is drawn by the weights in the reward table and then becomes a
 * buff for the whole squad or a burst of gold or crystal pieces. A chest nobody touches is removed
 * when its lifetime runs out.
 */
#include "battle/ChestInfo.h"

#include <string>
#include <utility>

#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/QelObject.h"
#include "battle_ui/UtilUIBattleBuffsManager.h"
#include "combat/BattleBufferManager.h"
#include "combat/Buff.h"
#include "combat/Gold.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/LevelDropData.h"
#include "data/RewardBox.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using Kind = DataConf::RewardBoxType;

// Doubles as the validity check for GetReward: a number that matches no case leaves the switch and
// gives nullptr, and such a reward is refused. A new reward kind therefore needs a case here as
// well as in GetReward.
const char* KindName(int kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::E_MoveSpeed:
            return "E_MoveSpeed";
        case Kind::E_AddDamage:
            return "E_AddDamage";
        case Kind::E_SkillDamagePercent:
            return "E_SkillDamagePercent";
        case Kind::E_DropGold:
            return "E_DropGold";
        case Kind::E_DropCrystal:
            return "E_DropCrystal";
        case Kind::E_HpMaxPercent:
            return "E_HpMaxPercent";
        case Kind::E_SkillCoolDownCancel:
            return "E_SkillCoolDownCancel";
        case Kind::E_Invincible:
            return "E_Invincible";
        case Kind::E_AddHp:
            return "E_AddHp";
    }
    return nullptr;
}

// A new buff of the kind for every hero of the player side that has a buff manager.
void BuffSquad(Buff::AffectType type, Buff::CalcType calc, float time, float value, bool ownCoolDown) {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    for (Player* hero : battle->GetAllTeammateList()) {
        IBuffManager* buffs = hero ? hero->GetBuffManager() : nullptr;
        if (!buffs) continue;
        const float v = ownCoolDown ? hero->GetSkillTotalCDTime() : value;
        buffs->AddBuff(std::make_shared<Buff>(type, v, -1.0f, time, calc, 0.0f), -1);
    }
}

}  // namespace

void ChestInfo::Start() { m_destroyIn = lifeTime; }

// A negative countdown means "off", so each action runs once and then parks its timer at -1. The
// test for >= 0 comes first, and only a running timer is reduced. The reward is handled before the
// removal, so a single long frame, say 2 seconds right after opening, still grants before the
// chest is destroyed.
void ChestInfo::Update() {
    const float dt = engine::Clock::DeltaTime();
    if (m_rewardIn >= 0.0f && (m_rewardIn -= dt) <= 0.0f) {
        m_rewardIn = -1.0f;
        GetRewardRandom();
    }
    if (m_destroyIn >= 0.0f && (m_destroyIn -= dt) <= 0.0f) {
        m_destroyIn = -1.0f;
        Destroy();
    }
}

// Open restarts both countdowns whenever it is called, so the bOpened test here is what keeps a
// second hero walking in from earning another reward.
void ChestInfo::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.GetObject().Layer();
    if ((layer == GameLayer::Player || layer == GameLayer::Ally) && !bOpened) Open();
}

// Opening replaces the lifetime removal, so a chest opened just before it still grants.
void ChestInfo::Open() {
    if (engine::Animation* anim = animation.Get()) {
        anim->WrapMode(engine::WrapMode::Once);
        anim->Play("Open01");
    }
    bOpened = true;
    // The reward comes half a second after opening and the removal one second after that. Keep the
    // first number below the second, or the chest can be gone before it has granted anything.
    m_rewardIn = 0.5f;
    m_destroyIn = 1.5f;
}

// Builds pairs of kind and weight for the draw. Kinds without a record are left out and cannot be
// drawn, and the cast to int drops any fraction of a weight.
void ChestInfo::GetRewardRandom() {
    std::vector<std::pair<int, int>> rows;
    for (const auto& [kind, record] : DataCenter::Conf().dictRewardbox)
        if (record) rows.emplace_back(static_cast<int>(kind), static_cast<int>(record->probability));
    GetReward(UIUtil::GetIDByPercent(rows));
}

// Grants one reward by its number. An unknown number is still logged, as digits, before it is
// refused, and a kind without a table record grants nothing.
void ChestInfo::GetReward(int rewardType) {
    const char* name = KindName(rewardType);
    engine::Log::Warning(std::string("#### Reward Type is ") + (name ? name : std::to_string(rewardType)));
    if (!name) return;
    const auto kind = static_cast<Kind>(rewardType);
    auto* entry = DataCenter::Conf().dictRewardbox.Find(kind);
    if (!entry || !*entry) return;
    const DataConf::RewardBoxBase& record = **entry;
    // Only some records carry a percentage; for the others the cast gives nullptr and pct stays 0.
    const auto* percent = dynamic_cast<const RewardBoxPercentage*>(&record);
    const float pct = percent ? percent->percentage : 0.0f;
    using A = Buff::AffectType;
    using C = Buff::CalcType;
    GameBattle* battle = GameBattle::Instance();
    switch (kind) {
        case Kind::E_MoveSpeed:
            BuffSquad(A::MoveSpeed, C::Percentage, record.durcation, pct, false);
            break;
        case Kind::E_AddDamage:
            BuffSquad(A::AddATK, C::Percentage, record.durcation, pct, false);
            break;
        case Kind::E_SkillDamagePercent:
            BuffSquad(A::SkillDamagePercent, C::Percentage, record.durcation, pct, false);
            break;
        case Kind::E_HpMaxPercent:
            BuffSquad(A::HpMaxPercent, C::Percentage, record.durcation, pct, false);
            break;
        case Kind::E_SkillCoolDownCancel:
            // The 0 passed as value is not used, because the last argument makes BuffSquad take
            // each hero's own cool-down instead.
            BuffSquad(A::SkillCoolDownCancel, C::General, record.durcation, 0.0f, true);
            break;
        case Kind::E_Invincible:
            BuffSquad(A::Invincible, C::General, record.durcation, 0.0f, false);
            break;
        case Kind::E_AddHp:
            // The duration is 0 here, unlike for the other squad buffs, which take theirs from the
            // record. This kind gets no HUD icon either.
            BuffSquad(A::AddHp, C::Percentage, 0.0f, pct, false);
            break;
        case Kind::E_DropGold: {
            // Without drop data for the selected level the amount is 0, but the pieces still fly
            // out.
            const auto& drop = DataCenter::Save().selectLevelDropData();
            const int money = drop ? drop->money : 0;
            DropPieces(static_cast<int>(BattleBufferManager::PreLoadObjectBufferType::Gold), money);
            // The battle total grows here, once per chest and by the full amount, independent of
            // how many pieces DropPieces manages to place.
            if (battle) battle->getMoneyInBattle += money;
            break;
        }
        case Kind::E_DropCrystal: {
            const auto* crystal = dynamic_cast<const RewardBoxDropCrystal*>(&record);
            const DataState& state = DataCenter::State();
            const auto node = static_cast<std::size_t>(state.selectWorldNode());
            const auto mode = static_cast<std::size_t>(state.selectLevelMode());
            int amount = 0;
            // A world node or level mode beyond the lists has no amount: nothing is granted.
            if (crystal && node < crystal->stageDropCount.size() &&
                mode < crystal->difficultDropMultiple.size()) {
                // The amount is the world node's count times the factor of the level mode: a count
                // of 5 with a factor of 2 gives 10.
                amount = crystal->stageDropCount[node] * crystal->difficultDropMultiple[mode];
            } else {
                engine::Log::Error("ChestInfo: no crystal amount for world node " + std::to_string(node) +
                                   " and level mode " + std::to_string(mode));
            }
            DropPieces(static_cast<int>(BattleBufferManager::PreLoadObjectBufferType::Crystal), amount);
            if (battle) battle->getCrystalInBattle += amount;
            break;
        }
    }
    // The timed squad bonuses show an icon in the HUD.
    const bool timed = kind != Kind::E_DropGold && kind != Kind::E_DropCrystal && kind != Kind::E_AddHp;
    // Rewards that act at once have nothing to count down, so they are excluded. The HUD manager
    // may not exist, in which case the buff still works without an icon.
    if (timed && UtilUIBattleBuffsManager::s_statics.instance)
        UtilUIBattleBuffsManager::s_statics.instance->CreateBuffControl(GetTransform().Position(), rewardType,
                                                                        record.durcation, record.iconName);
}

// Throws up to ten pieces from a pool, each from a randomly chosen spot, so several may start at
// the same one. No spots means no pieces. A turn whose piece or spot is not available is skipped
// without a retry, so fewer than ten can appear.
void ChestInfo::DropPieces(int poolType, int value) {
    if (currencyPos.empty()) return;
    for (int i = 0; i < 10; ++i) {
        const auto spot =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(currencyPos.size())));
        QelObject* piece = BattleBufferManager::Instance()->GetObjectFromBuffer(
            static_cast<BattleBufferManager::PreLoadObjectBufferType>(poolType));
        engine::SceneObject* wrap = piece ? piece->GetSceneObject() : nullptr;
        engine::SceneObject* at = currencyPos[spot].Get();
        if (!wrap || !at) continue;
        // Placed before it is activated, so the piece does not show up for a moment where it last
        // was.
        wrap->GetTransform().Position(at->GetTransform().Position());
        wrap->SetActive(true);
        // Crystal pieces go through the same Gold component. A piece without one is shown at its
        // spot but gets no value and no push.
        if (auto* gold = wrap->GetComponent<Gold>()) {
            gold->money = value;
            wrap->GetTransform().LocalScale({1.0f, 1.0f, 1.0f});
            gold->m_idleTime = 31.0f / 6.0f;
            const int r = engine::Random::Range(20, 50);
            const int u = engine::Random::Range(300, 500);
            // Sideways and upward strength are drawn anew for each piece, which spreads the burst;
            // the upward part is always the much larger one.
            gold->Emit({static_cast<float>(r), static_cast<float>(u), 0.0f});
        }
    }
}

}  // namespace VornQel
