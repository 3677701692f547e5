#pragma once
// Standing fire. An enemy aims at its locked or nearest target and chases it when it is out of range;
// an AI hero aims at its target and gives up beyond its shooting range; the controlled hero fires
// while the fire input is held, walks into "MoveShoot" and lets go into "FireReady". Shots follow the
// emit cycle of the shoot clip.
#include <string>

#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateShootWithWeapon : public AIState {
public:
    AIStateShootWithWeapon(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    Character* m_character;
    float m_changeTime = 0.0f;  // not read
    float m_emitTime = 0.0f;    // seconds into the shoot clip at which a shot leaves
    float m_emitTimer = 0.0f;   // -1: the shot is done, waiting for the weapon to permit the next
    std::string animHurt;       // always empty

private:
    void UpdateEnemy();
    // False when the update ends here.
    bool UpdateAIHero();
    bool UpdateControlled();
};

}  // namespace VornQel
