#pragma once
// Reloading with the upper body alone, as a child state (the frozen state): the weapon's reload clip
// once, and the reloading mark (fire input ignored) while it runs. Its parent ends it.
#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateUpperReload : public AIState {
public:
    AIStateUpperReload(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override;

    Character* m_character;
};

}  // namespace VornQel
