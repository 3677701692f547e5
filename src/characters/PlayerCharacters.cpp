// The dash, beam, projectile and ninja kinds: states, record, cool-down and automatic-use test. Their
// callbacks play the skill clip with the standard enter and exit until the skills' own effects come.
#include "characters/PlayerCharacters.h"

#include "characters/PlayerSkillTemplate.h"
#include "data/HeroSkill.h"

namespace VornQel {
namespace {

using C = AIState::Controller;
using CT = Player::CharacterType;
using Template = PlayerSkillTemplate;

}  // namespace

// Kind must be both the ending of the class name and a CharacterType value, since it is pasted
// into the one and looked up as the other. Initialize runs the common set-up first, then registers
// the callback, and reads the attack value last; a missing skillInfo or an empty value leaves the
// damage unchanged. The automatic-use test answers false while the skill is off, without asking
// the template.
#define QEL_HERO_TEMPLATE(Kind, Callback, Controller, Stop, Dash, Ready)                                    \
    void PlayerCharacter##Kind::Initialize(const engine::SceneObject& templ, const std::string& objectName, \
                                           const engine::Vector3& position,                                 \
                                           const engine::Quaternion& rotation, int layer) {                 \
        Player::Initialize(templ, objectName, position, rotation, layer);                                   \
        Template::SetUp(*this, [this](AIState::AIPhase phase) { Callback(phase); },                         \
                        {Controller, Stop, Dash, Ready});                                                   \
        if (auto atk = skillInfo ? skillInfo->GetATK() : std::nullopt)                                      \
            skillHitInfo->damage = MakeSection(atk->left, atk->right);                                      \
    }                                                                                                       \
    bool PlayerCharacter##Kind::CheckSkillConditions() {                                                    \
        return !SkillOff() && Template::CheckSkillConditions(*this, CT::Kind);                              \
    }

// The charge state runs the dash itself; its callback holds the hero's rage and ends the skill.
#define QEL_DASH_CALLBACK(Kind)                                       \
    void PlayerCharacter##Kind::OnSkillDash(AIState::AIPhase phase) { \
        if (phase == AIState::AIPhase::Enter) m_bRage = true;         \
        if (phase != AIState::AIPhase::Exit) return;                  \
        m_bRage = false;                                              \
        SkillEnd();                                                   \
    }
// For kinds with no step of their own: every phase goes straight to the template's standard
// handling.
#define QEL_STANDARD_CALLBACK(Kind, Callback) \
    void PlayerCharacter##Kind::Callback(AIState::AIPhase phase) { Template::Standard(*this, phase); }

// Each hero takes two lines, and both must name the same callback: the first registers it, the
// second defines it. QEL_DASH_CALLBACK has no callback argument because it defines OnSkillDash, so
// it fits only kinds registered with that name. Chris and Rock are the two that pass true for
// Dash; FireDragon and Zero are the two that pass false for Ready. The macros are undefined after
// the list, so a new kind has to be added above that point.
QEL_HERO_TEMPLATE(Chris, OnSkillDash, C::Player, 4.0f, true, true)
QEL_DASH_CALLBACK(Chris)
QEL_HERO_TEMPLATE(Rock, OnSkillDash, C::Player, 4.0f, true, true)
QEL_DASH_CALLBACK(Rock)
QEL_HERO_TEMPLATE(XJohnX, OnSkillChestLaser, C::Player, 8.0f, false, true)
QEL_STANDARD_CALLBACK(XJohnX, OnSkillChestLaser)
QEL_HERO_TEMPLATE(Claire, OnSkillVolley, C::System, 8.0f, false, true)
QEL_STANDARD_CALLBACK(Claire, OnSkillVolley)
QEL_HERO_TEMPLATE(Clint, OnSkillTwoGun, C::System, 0.0f, false, true)
QEL_STANDARD_CALLBACK(Clint, OnSkillTwoGun)
QEL_HERO_TEMPLATE(Shepard, OnSkillBlackhole, C::System, 8.0f, false, true)
QEL_STANDARD_CALLBACK(Shepard, OnSkillBlackhole)
QEL_HERO_TEMPLATE(FireDragon, OnSkillShadowKill, C::System, 7.0f, false, false)
QEL_STANDARD_CALLBACK(FireDragon, OnSkillShadowKill)
QEL_HERO_TEMPLATE(Zero, OnSkillSummonDragon, C::System, 0.0f, false, false)
QEL_STANDARD_CALLBACK(Zero, OnSkillSummonDragon)

#undef QEL_HERO_TEMPLATE
#undef QEL_DASH_CALLBACK
#undef QEL_STANDARD_CALLBACK

}  // namespace VornQel
