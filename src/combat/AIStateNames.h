#pragma once
// The names under which heroes and enemies register their states, with the controller of each; code
// looks states up by these names.
#include <array>
#include <string_view>

#include "combat/AIState.h"

namespace VornQel {

struct AIStateName {
    std::string_view name;
    AIState::Controller controller;
};

class AIStateNames {
public:
    using C = AIState::Controller;

    // The common hero states, in registration order; "Avoid" only in arena battles. Each hero kind adds
    // "Skill", "SkillReady" and, when its skill walks to a target, "SkillFindTarget".
    static constexpr std::array<AIStateName, 24> kHero = {{
        {"Move", C::Player},        {"Idle", C::Player},       {"Shoot", C::Player},
        {"MoveShoot", C::Player},   {"Hurt", C::Player},       {"Death", C::Player},
        {"Repel", C::Player},       {"Shift", C::Player},      {"Reload", C::Player},
        {"LowerMove", C::Player},   {"FireReady", C::System},  {"AllyFollow", C::Player},
        {"FindSeat", C::Player},    {"UpperFire", C::Player},  {"SeriousInjury", C::Player},
        {"Stun", C::System},        {"Frozen", C::System},     {"UpperReload", C::System},
        {"AutoControl", C::Player}, {"SquadGuard", C::Player}, {"Stuck", C::Player},
        {"GuardPVP", C::Player},    {"Guard", C::Player},      {"Avoid", C::Player},
    }};

    // The common enemy states ("Chase" is the default, a new enemy starts in "Born"); each kind adds
    // "Melee", "Shoot" and "TimerSkill" with callbacks of its own.
    static constexpr std::array<std::string_view, 9> kEnemy = {"Idle", "Guard", "Chase", "Hurt",  "Repel",
                                                               "Born", "Death", "Stun",  "Frozen"};
    static constexpr std::array<std::string_view, 3> kEnemyKind = {"Melee", "Shoot", "TimerSkill"};
};

}  // namespace VornQel
