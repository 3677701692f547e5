#pragma once
// The hero's reload, entered by the hero's own update when its weapon is empty. The reload clip plays
// once at the speed that makes it last the weapon's reload time (its animation speed is the length of
// the hero's reload clip); the legs go on under "LowerMove" or "AllyFollow"; a finished reload fills
// the magazine and goes on to "FireReady".
#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateReload : public AIState {
public:
    AIStateReload(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    QelActiveObject* target = nullptr;  // not read
    Character* m_character;

private:
    void KeepUpWithController();
};

}  // namespace VornQel
