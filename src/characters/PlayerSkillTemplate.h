#pragma once
// What every hero kind's skill has in common: the states its Initialize registers, the skill record and
// its cool-down, the standard enter, update and exit of a "Skill" callback, the look-up of the kind's own
// model parts and effects, and the automatic-use test with its one table of queries (which the zombie
// Shepard, an enemy, declares too).
#include <string>

#include "battle/Player.h"
#include "combat/AIState.h"

namespace engine {
class Animation;
}

namespace VornQel {

class Bullet;

class PlayerSkillTemplate {
public:
    PlayerSkillTemplate() = delete;

    struct States {
        AIState::Controller controller = AIState::Controller::System;
        float findTargetStop = 0.0f;  // above 0: a "SkillFindTarget" state with this stopping distance
        bool dash = false;            // "Skill" is a charge
        bool skillReady = true;       // the ninja kinds have no wind-up state
    };

    // The kind's states ("Skill" with the callback, "SkillReady", "SkillFindTarget") and its cool-down
    // from the record that Player::Initialize took (a kind without one keeps its skill off).
    static void SetUp(Player& hero, AIState::CustomFunc callback, const States& states);

    // The standard "Skill" callback: the skill clip once on the lower body, fire stopped, the input lock
    // for the controlled hero outside squad mode, the weapon hidden, rage and endless god time; the
    // default state once the clip ends; everything undone on exit.
    // A kind whose skill leaves its weapon in hand, or its upper body playing, says so here.
    struct Look {
        bool hideWeapon = true;
        bool stopUpperBody = true;
    };
    static void StandardEnter(Player& hero, Look look);
    static void StandardEnter(Player& hero) { StandardEnter(hero, Look()); }
    static void StandardUpdate(Player& hero);
    static void StandardExit(Player& hero, Look look);
    static void StandardExit(Player& hero) { StandardExit(hero, Look()); }
    static void Standard(Player& hero, AIState::AIPhase phase, Look look);
    static void Standard(Player& hero, AIState::AIPhase phase) { Standard(hero, phase, Look()); }

    // The kind's own part below its root; hidden when asked. nullptr when the model has none.
    static engine::SceneObject* Part(Player& hero, const std::string& path, bool hide);
    // The first effect of that type below a part (inactive ones too); nullptr without one.
    template <class T>
    static T* EffectIn(engine::SceneObject* part) {
        return part ? part->GetComponentInChildren<T>(true) : nullptr;
    }
    // An effect's root shown and its emission started; or its root hidden.
    template <class T>
    static void Show(engine::Ref<T>& effect) {
        if (T* e = effect.Get()) {
            if (engine::SceneObject* root = e->Root()) root->SetActive(true);
            e->StartEmit(true);
        }
    }
    template <class T>
    static void Hide(engine::Ref<T>& effect) {
        if (T* e = effect.Get())
            if (engine::SceneObject* root = e->Root()) root->SetActive(false);
    }
    // The clips of the hero's model; nullptr without a model.
    static engine::Animation* AnimationOf(const Player& hero);
    // The hero's root position; the origin without a root.
    static engine::Vector3 RootPosition(Player& hero);

    // The kind's own skill record, or nullptr when the hero holds another or none.
    template <class Record>
    static const Record* RecordAs(const Player& hero) {
        return dynamic_cast<const Record*>(hero.skillInfo.get());
    }
    // The skill hit record's damage from the record's attack, when it gives one.
    static void TakeDamage(Player& hero);
    // Bullets go with the hero that owns them: their objects leave the scene, so that no contact reaches
    // a bullet that is no more.
    static void EndBullet(Bullet* bullet);

    // The automatic-use test of a kind: false in cool-down; otherwise the kind's query counts colliders
    // on the opposing layers, and outside arena battles the count must exceed the kind's threshold, in
    // arena battles any collider passes on 40 % odds. Lili counts her squad's hp instead.
    static bool CheckSkillConditions(Character& unit, Player::CharacterType kind);
    // The mask of the side opposing the unit's.
    static int OpposingMask(const Character& unit);
};

}  // namespace VornQel
