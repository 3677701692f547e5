// The widget class's dispatch: registration, and the start, per-frame, press and click switches on the
// control id. The hero widgets live in BattleUIEventHero.cpp, the panels of the battle states in
// BattleUIEventPanels.cpp.
#include "battle_ui/BattleUIEvent.h"

#include <charconv>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/Tutorial.h"
#include "battle_ui/BUIHandleManager.h"
#include "battle_ui/UIControlManager.h"
#include "data/Util.h"

namespace VornQel {

using Id = BattleUIEvent::UIControlID;
using Phase = Tutorial::TutorialPhaseState;

void BattleUIEvent::Describe(engine::TypeDescriber<BattleUIEvent>& d) {
    d.Custom(
        "controlID",
        [](BattleUIEvent& e, std::string_view text, engine::ValueContext&) -> std::string {
            int id = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
            // The number must use up the whole text: "12" is read as 12, while "12a" stops at the
            // letter and is refused, as is an empty text.
            if (error != std::errc() || end != text.data() + text.size()) return "malformed control id";
            e.controlId = static_cast<UIControlID>(id);
            return {};
        },
        [](const BattleUIEvent& src, BattleUIEvent& dst, const engine::CloneMap&) {
            dst.controlId = src.controlId;
        });
    d.Param("labelText", &BattleUIEvent::m_labelText);
    d.Param("slider", &BattleUIEvent::m_slider);
    d.Param("sprite", &BattleUIEvent::m_sprite);
    d.Param("sceneObjects", &BattleUIEvent::m_sceneObjects);
    d.Message("OnPress", &BattleUIEvent::OnPress);
    d.Message("OnClick", &BattleUIEvent::OnClick);
    d.Message("Quit", &BattleUIEvent::Quit);
    d.Message("SetCameraView", &BattleUIEvent::SetCameraView);
}

// Registration happens at creation because start code looks other widgets up by id: the hero
// panels fetch Label_Select_Item that way.
void BattleUIEvent::Awake() { UIControlManager::Instance()->AddControl(Id(), &GetObject()); }

void BattleUIEvent::Start() {
    // Each hook answers false for an id it does not handle, so the first family that knows the id
    // ends the search and the hero widgets take what is left.
    if (StartPanel() || StartTargetWidget()) return;
    StartHeroWidget();
}

void BattleUIEvent::Update() {
    GameBattle* battle = GameBattle::Instance();
    if (battle && battle->GameState() == GameBattle::State::Game) {
        if (!UpdateTargetWidget()) UpdateHeroWidget();
    } else {
        UpdatePanel();
    }
}

// Needed where a button's work ends with the finger still down: BUIHandleManager stops at the
// first entry that is not Ended while its flag is set, so the sticks would wait for the release.
void BattleUIEvent::ClearButtonFlags() {
    s_statics.anyButtonDown = false;
    BUIHandleManager::s_statics.anyUIButtonDown = false;
}

void BattleUIEvent::OnPress(bool isDown) {
    s_statics.anyButtonDown = isDown;
    BUIHandleManager::s_statics.anyUIButtonDown = isDown;
    GameBattle* battle = GameBattle::Instance();
    if (!battle || battle->GameState() != GameBattle::State::Game) {
        PressPanel(isDown);
        return;
    }
    // The lock is tested after the flags are set, so they follow presses and releases even while
    // input is locked.
    if (GameBattle::s_statics.bInputLocked) return;
    // A running lesson lets only its own control act.
    Tutorial* tutorial = Tutorial::Instance();
    if (tutorial->TutorialInProgress()) {
        if (isDown && Is(Id::BT_Skill) && GetObject().Name() == "Skill" &&
            tutorial->TutorialPahseSkill() == Phase::InProgress) {
            // The phase is closed before the hero is checked, so the lesson ends even when the
            // skill cannot fire.
            tutorial->TutorialPahseSkill(Phase::Done);
            if (Player* hero = battle->GetPlayer(-1)) {
                if (!hero->SkillInCDTime() && battle->m_skillCommonalityCDTime <= 0.0f && hero->Alive())
                    hero->UseSkill(0);
            } else {
                GetObject().SetActive(false);
            }
            ClearButtonFlags();
            return;
        }
        // PressModeButton closes this phase itself, and only when the switch goes through; an
        // ignored press leaves the lesson waiting.
        if (isDown && Is(Id::BT_SwitchToRPG) && tutorial->TutorialPahseChangeMode() == Phase::InProgress) {
            PressModeButton();
            return;
        }
        // The lesson acts on the release. The press before it falls through to the clearing below,
        // so no highlight appears.
        if (!isDown && Is(Id::Panel_player_teammate_1) &&
            tutorial->TutorialPahseChangePlayer() == Phase::InProgress) {
            tutorial->TutorialPahseChangePlayer(Phase::Done);
            PressHeroWidget(false);
            return;
        }
        ClearButtonFlags();
        return;
    }
    PressHeroWidget(isDown);
}

void BattleUIEvent::OnClick() { ClickPanel(); }

// Outside squad mode slot 3 means teammate index 2; in squad mode it means squad site 3.
Player* BattleUIEvent::HeroOfSlot(int slot, bool fallback) {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return nullptr;
    Player* hero = nullptr;
    if (Util::s_statics.squadMode)
        hero = battle->GetPlayerBySquadSite(slot);
    else if (slot == 0)
        hero = battle->GetPlayer();
    else
        hero = battle->GetTeammateByIndex(slot - 1);
    if (!hero && fallback) {
        const std::vector<Player*> betrayed = battle->GetPlayerBetrayList();
        if (!betrayed.empty()) hero = betrayed.front();
    }
    return hero;
}

// The whole name is compared, so "Skill12" gives 0 and not 1. The plain "Skill" also gives 0,
// which is the leader's slot.
int BattleUIEvent::SkillSlotOf(const std::string& objectName) {
    for (int slot = 1; slot <= 4; ++slot)
        if (objectName == "Skill" + std::to_string(slot)) return slot;
    return 0;
}

}  // namespace VornQel
