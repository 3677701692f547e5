/*
 * Supplies the movement and fall steps as free functions that keep no state of their own. Flags
 * and timers come in by reference, so the calling state holds the progress and one timer can serve
 * the slide first and the revival afterwards. A slide runs from SlideStep through MoveAlongGround
 * to MoveBy; a revival is opened by StartRevive and closed by ReviveStep, which calls
 * FinishRevive.
 */
#include "combat/AIStateReactionSupport.h"

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/SquadController.h"
#include "combat/BattleBufferManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "engine/physics/CharacterController.h"
#include "sound/AudioTalkManager.h"

namespace VornQel::Reaction {

namespace {
using Type = Defined::OBJECT_TYPE;
}

bool IsHeroOrAlly(const QelActiveObject& owner) { return owner.IsHeroSide(); }

bool IsEnemy(const QelActiveObject& owner) { return owner.objectType == Type::OBJECT_TYPE_ENEMY; }

bool IsPlayerType(const QelActiveObject& owner) { return owner.IsPlayer(); }

void StopNavigation(Character& owner) {
    if (IPathFinding* path = owner.GetPathFinding()) path->StopNav(true);
}

void MoveBy(Character& owner, engine::CharacterController* controller, const engine::Vector3& displacement) {
    if (controller) {
        controller->Move(displacement);
    } else if (engine::Transform* t = owner.GetTransform()) {
        t->Translate(displacement, engine::Transform::Space::World);
    }
}

// The height is dropped before normalizing, so a steep blow slides the body at full speed: {3, 5,
// 4} becomes {3, 0, 4} and then {0.6, 0, 0.8}.
engine::Vector3 AlongGround(const engine::Vector3& direction) {
    return engine::Vector3{direction.x, 0.0f, direction.z}.Normalized();
}

void MoveAlongGround(Character& owner, engine::CharacterController* controller,
                     const engine::Vector3& direction, float distance) {
    MoveBy(owner, controller, AlongGround(direction) * distance);
}

// The frame that reaches the time does not move the body. With a time of 1 s and frames of 0.25 s,
// three frames move it and the fourth ends the slide.
void SlideStep(Character& owner, engine::CharacterController* controller, bool& sliding, float& timer,
               float time, const engine::Vector3& direction, float speed, float deltaTime) {
    if (!sliding) return;
    timer += deltaTime;
    if (timer < time) {
        MoveAlongGround(owner, controller, direction, speed * deltaTime);
    } else {
        timer = 0.0f;
        sliding = false;
    }
}

void ReviveStep(Character& owner, bool& pending, float& timer, float due, float deltaTime) {
    if (!pending) return;
    timer += deltaTime;
    if (timer < due) return;
    // Cleared before the hero rises, because FinishRevive switches the state and the revival must
    // not run twice.
    pending = false;
    if (auto* hero = PlayerOf(&owner)) FinishRevive(*hero);
}

void StartRevive(Player& hero) {
    if (AudioTalkManager* talk = hero.audioTalkManager.Get()) talk->PlayLife();
    engine::SceneObject* head = hero.m_effectPointUpHead.Get();
    engine::Transform* bind = head ? &head->GetTransform() : hero.GetTransform();
    // Shown for the two seconds the revival takes, so that the pooled effect ends by itself.
    BattleBufferManager::Instance()->GenerateEffectFromBuffer(Defined::EFFECT_TYPE::heores_Prayer,
                                                              engine::Vector3::Zero(), 2.0f, bind, true);
}

// The share is used as a fraction and the result is cut to a whole number: 0.25 of 750 hp gives
// 187. Without a talent record it stays 0.
void FinishRevive(Player& hero) {
    float share = 0.0f;
    if (const auto& record = DataCenter::Conf().m_teamAttributeResurrection) share = record->resHpPercent;
    // After the reset, which would refill the hp: the hero rises with the talent's share only.
    hero.Reset();
    hero.Hp(static_cast<int>(share * static_cast<float>(hero.hpMax)));
    hero.SwitchFSM(hero.GetDefaultAIState());
}

// Expects the sites to run from 0 to the team size less one. If the hero at site 0 of four falls,
// sites 1, 2 and 3 become 0, 1 and 2 and the fallen one gets 3. Dead heroes are moved as well,
// which keeps the sites free of gaps.
void CompactSquadSites(Player& fallen) {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    const std::vector<Player*>& team = battle->GetAllTeammateOriginalList();
    const int site = fallen.m_squadSite;
    Player* leader = nullptr;
    for (Player* hero : team) {
        if (!hero || hero == &fallen || hero->m_squadSite <= site) continue;
        hero->SquadSite(hero->m_squadSite - 1);
        if (hero->m_squadSite == 0) leader = hero;
    }
    fallen.SquadSite(static_cast<int>(team.size()) - 1);
    // Control passes on after the fallen hero has its new site, so that site 0 has a single holder
    // by then.
    if (leader) battle->ChangeCurrentContorlPlayer(leader);
}

void UpdateSquadFormation() {
    if (!DataCenter::Save().squadMode) return;
    if (GameBattle* battle = GameBattle::Instance())
        if (SquadController* squad = battle->GetSquadController()) squad->UpdatePointsPosition();
}

// Null entries are skipped; an empty list counts as nobody alive.
bool AnyAlive(const std::vector<QelActiveObject*>& objects) {
    for (QelActiveObject* o : objects)
        if (o && o->Alive()) return true;
    return false;
}

}  // namespace VornQel::Reaction
