// The widgets of the user's own heroes: skill buttons, icons, HP and over-head bars, clip indicators,
// hero panels, rank frames, hurt flashes, reload marks, the two mode buttons and two read-outs.
#include <cmath>
#include <string>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/Tutorial.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/HudLookups.h"
#include "battle_ui/UIControlManager.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Tween.h"

namespace VornQel {
namespace {

using Id = BattleUIEvent::UIControlID;
using Phase = Tutorial::TutorialPhaseState;
using Hud::In;
using Hud::N;
using Hud::Show;

// The inner call passes an object pointer and so picks Hud::Show, not this overload again. An
// empty reference becomes a null object.
void Show(const engine::Ref<engine::ui::Widget>& w, bool show) { Show(w ? &w->GetObject() : nullptr, show); }

// Passes null through, so the result of FindChild can be handed in without a test of its own.
engine::ui::Sprite* SpriteOf(engine::SceneObject* o) {
    return o ? o->GetComponent<engine::ui::Sprite>() : nullptr;
}

// The unlimited count is a marker value and must not reach the player as a number.
std::string BulletText(int count) { return count == Weapon::kUnlimitedBullets ? "∞" : std::to_string(count); }

// A world point as a local position of the HUD, through the battle camera.
engine::Vector3 WorldToHud(const engine::Vector3& world) {
    GameBattle* battle = GameBattle::Instance();
    engine::Camera* camera = battle ? battle->GetCamera() : nullptr;
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return Util::ScreenPointToUI(screen);
}

}  // namespace

// ---- Dispatch of the hero widgets ----

void BattleUIEvent::StartHeroWidget() {
    GameBattle* battle = GameBattle::Instance();
    // The ids of a family are consecutive, so an id minus the family's first id is the slot.
    // Label_player_hp_bar_teammate_2 is 8 and the leader's bar is 6, which gives slot 2.
    // Reordering or inserting ids inside a family would break this arithmetic in the start, update
    // and press code alike.
    const int id = Id();
    // Slots from this number on have no hero and their bars and panels are switched off. With
    // three heroes, slots 0 to 2 stay and 3 and 4 go; without a battle the number is 0 and all
    // five go.
    const int playerSide = battle ? static_cast<int>(battle->GetPlayerList().size()) : 0;
    engine::SceneObject& self = GetObject();
    if (Is(Id::BT_Skill)) {
        StartSkill();
    } else if (In(id, Id::Label_player_icon_leader, Id::Label_player_icon_teammate_4)) {
        m_sprite = self.GetComponent<engine::ui::Sprite>();
    } else if (In(id, Id::Label_player_hp_bar_leader, Id::Label_player_hp_bar_teammate_4) ||
               In(id, Id::Label_Player_HpBar_UpHead_Leader, Id::Label_Player_HpBar_UpHead_Teammate_4)) {
        // The over-head ids (406 to 410) all lie above the HUD bar ids (6 to 10), so one
        // comparison tells the two families apart: 408 - 406 and 8 - 6 both give slot 2.
        const int slot = id >= N(Id::Label_Player_HpBar_UpHead_Leader)
                             ? id - N(Id::Label_Player_HpBar_UpHead_Leader)
                             : id - N(Id::Label_player_hp_bar_leader);
        m_slider = self.GetComponent<engine::ui::ProgressBar>();
        m_widgets.clear();
        // Two entries are made even when a fill object is missing, because UpdateHpBar works only
        // with exactly two: entry 0 is the normal fill and entry 1 the low one.
        for (std::size_t i = 0; i < 2; ++i) {
            engine::SceneObject* fill = i < m_sceneObjects.size() ? m_sceneObjects[i].Get() : nullptr;
            m_widgets.emplace_back(SpriteOf(fill));
        }
        if (m_sceneObjects.size() > 1) Show(m_sceneObjects[1].Get(), false);
        if (slot >= playerSide) self.SetActive(false);
    } else if (In(id, Id::Label_player_clip_leader, Id::Label_player_clip_teammate_4)) {
        engine::SceneObject* number = self.FindChild("ClipNum");
        m_labelText = number ? number->GetComponent<engine::ui::Label>() : nullptr;
        // The list is replaced by the single clip light, which UpdateClip expects at index 0.
        m_sceneObjects = {engine::Ref<engine::SceneObject>(self.FindChild("ClipIconLight"))};
        Show(m_sceneObjects[0].Get(), false);
        m_sprite = SpriteOf(self.FindChild("ProgressClip/Foreground"));
        if (m_sprite) m_sprite->FillAmount(0.0f);
    } else if (In(id, Id::Panel_player_leader, Id::Panel_player_teammate_4)) {
        if (id - N(Id::Panel_player_leader) >= playerSide) self.SetActive(false);
        // All hero panels share one highlight object. In PVP mode it is not fetched, and
        // PressHeroWidget takes an empty list as having no highlight.
        if (!DataCenter::State().isPVPMode())
            if (engine::SceneObject* highlight =
                    UIControlManager::Instance()->GetControl(Id::Label_Select_Item))
                m_sceneObjects = {engine::Ref<engine::SceneObject>(highlight)};
    } else if (In(id, Id::Rank_Frame_Leader, Id::Rank_Frame_Teammate4)) {
        // The list index is the rank that UpdateRankFrame compares with. Four empty entries come
        // first, so a missing "RankFrame2" leaves a gap at index 2 and does not shift rank 3 down.
        m_sceneObjects.assign(4, {});
        const int children = std::min(4, self.GetTransform().ChildCount());
        for (int i = 0; i < children; ++i)
            m_sceneObjects[static_cast<std::size_t>(i)] = self.FindChild("RankFrame" + std::to_string(i));
    } else if (In(id, Id::HurtFlash_Frame_Leader, Id::HurtFlash_Frame_Teammate4)) {
        m_sprite = self.GetComponent<engine::ui::Sprite>();
        if (m_sprite) m_sprite->Alpha(0.0f);
    } else if (Is(Id::Panel_Reload_UpHead)) {
        m_sceneObjects.clear();
        // The order of the children matters: UpdateReloadMarks gives child k to entry k of the
        // battle's player side. The marks start hidden until a reload needs them.
        for (int i = 0; i < self.GetTransform().ChildCount(); ++i) {
            engine::SceneObject& mark = self.GetTransform().GetChild(i)->GetObject();
            m_sceneObjects.emplace_back(&mark);
            mark.SetActive(false);
        }
    } else if (Is(Id::Label_SkillCDTime)) {
        m_labelText = self.GetComponent<engine::ui::Label>();
    } else if (Is(Id::Label_Select_Item)) {
        self.SetActive(false);  // the hero panels' highlight, shown while a panel is held
    }
}

void BattleUIEvent::UpdateHeroWidget() {
    const int id = Id();
    if (Is(Id::BT_Skill)) {
        UpdateSkill();
    } else if (In(id, Id::Label_player_icon_leader, Id::Label_player_icon_teammate_4)) {
        Player* hero = HeroOfSlot(id - N(Id::Label_player_icon_leader), true);
        // The sprite is changed only when another hero moves into the slot. m_CharacterID starts
        // at -1, so the first hero with a real index sets the icon.
        if (hero && hero->heroIndex != m_CharacterID) {
            m_CharacterID = hero->heroIndex;
            if (m_sprite) m_sprite->SpriteName(hero->iconName);
        }
    } else if (In(id, Id::Label_player_hp_bar_leader, Id::Label_player_hp_bar_teammate_4)) {
        UpdateHpBar(false);
    } else if (In(id, Id::Label_Player_HpBar_UpHead_Leader, Id::Label_Player_HpBar_UpHead_Teammate_4)) {
        UpdateHpBar(true);
    } else if (In(id, Id::Label_player_clip_leader, Id::Label_player_clip_teammate_4)) {
        UpdateClip();
    } else if (In(id, Id::Rank_Frame_Leader, Id::Rank_Frame_Teammate4)) {
        UpdateRankFrame();
    } else if (In(id, Id::HurtFlash_Frame_Leader, Id::HurtFlash_Frame_Teammate4)) {
        UpdateHurtFlash();
    } else if (Is(Id::Panel_Reload_UpHead)) {
        UpdateReloadMarks();
    } else if (Is(Id::BT_SwitchToRPG) || Is(Id::BT_SwitchToSquad)) {
        UpdateModeButton();
    } else if (Is(Id::Label_Clip) || Is(Id::Label_SkillCDTime)) {
        UpdateReadOut();
    }
}

void BattleUIEvent::PressHeroWidget(bool isDown) {
    const int id = Id();
    GameBattle* battle = GameBattle::Instance();
    if (Is(Id::BT_Skill)) {
        if (isDown) PressSkill();  // the flags stay set until the release
    } else if (In(id, Id::Panel_player_teammate_1, Id::Panel_player_teammate_4)) {
        // Without permission to change the team member, neither the highlight nor the switch
        // happens, on press and release alike.
        if (!DataCenter::Save().m_bCanChangeTeamMember || !battle) return;
        engine::SceneObject* highlight = m_sceneObjects.empty() ? nullptr : m_sceneObjects[0].Get();
        if (isDown) {
            if (highlight) {
                // The highlight is shared by the panels, so it is moved to this one before it is
                // shown.
                highlight->GetTransform().Position(GetTransform().Position());
                highlight->SetActive(true);
            }
        } else {
            if (highlight) highlight->SetActive(false);
            // The switch waits for the release and counts teammates from 0:
            // Panel_player_teammate_3 is 19, and 19 - 17 gives index 2.
            battle->SetTeammateToCurrentControlPlayer(id - N(Id::Panel_player_teammate_1));
        }
    } else if ((Is(Id::BT_SwitchToRPG) || Is(Id::BT_SwitchToSquad)) && isDown) {
        PressModeButton();
    }
}

// ---- Skill buttons ----

void BattleUIEvent::ShowSkillFill(float fill) {
    // Entry 1 is the "Foreground" part found by StartSkill. The list holds plain widgets, and only
    // a sprite has a fill amount, hence the cast.
    if (m_widgets.size() > 1 && m_widgets[1])
        if (auto* s = dynamic_cast<engine::ui::Sprite*>(m_widgets[1].Get())) s->FillAmount(fill);
}

void BattleUIEvent::StartSkill() {
    engine::SceneObject& self = GetObject();
    m_color_dark = engine::Color(0.4f, 0.4f, 0.4f, 1.0f);
    m_color_light = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    m_widgets.clear();
    // The order is fixed, because the skill code uses the indexes: 0 the icon, 1 the cool-down
    // fill, 2 the background while the skill is out of use, 3 the glow when it is ready. A part
    // that is not found still takes its place as an empty entry, so the others keep their indexes.
    for (const char* part : {"skillIcon", "Foreground", "Background", "Background2"})
        m_widgets.emplace_back(SpriteOf(self.FindChild(part)));
    Player* hero = HeroOfSlot(SkillSlotOf(self.Name()), true);
    if (!hero) {
        engine::Log::Warning("###player is null" + self.Name());
        // m_CharacterID is left as it was, so UpdateSkill sees a change and sets the icon once the
        // slot has a hero.
        return;
    }
    GameBattle* battle = GameBattle::Instance();
    float fill = 0.0f;
    if (hero->GetSkillCDTime() > 0.0f || !hero->Alive()) {
        Show(m_widgets[2], true);
        Show(m_widgets[3], false);
        // The fill is the share of the cool-down still to run: 5 s left of 20 s gives 0.25, and it
        // shrinks towards 0.
        fill = hero->GetSkillCDTime() / hero->GetSkillTotalCDTime();
        engine::Log::Warning(std::to_string(fill) + " = " + std::to_string(hero->GetSkillCDTime()) + " / " +
                             std::to_string(hero->GetSkillTotalCDTime()));
    } else if (battle && battle->m_skillCommonalityCDTime > 0.0f) {
        if (m_widgets[0]) m_widgets[0]->m_color = m_color_dark;
        fill = battle->m_skillCommonalityCDTime / battle->m_skillCommonalityTotalCDTime;
    } else {
        Show(m_widgets[2], false);
        Show(m_widgets[3], true);
    }
    ShowSkillFill(fill);
    m_CharacterID = hero->heroIndex;
    // A cast of a null pointer gives null, so a missing icon part and a hero without skill data
    // both just leave the picture alone.
    if (auto* icon = dynamic_cast<engine::ui::Sprite*>(m_widgets[0].Get()); icon && hero->skillInfo)
        icon->SpriteName(hero->skillInfo->fileName);
}

void BattleUIEvent::UpdateSkill() {
    engine::SceneObject& self = GetObject();
    Player* hero = HeroOfSlot(SkillSlotOf(self.Name()), true);
    if (!hero) {
        engine::Log::Warning(std::string(Util::s_statics.squadMode ? "True" : "False") +
                             " ### player is null. " + self.Name());
        return;
    }
    // StartSkill makes four entries. A shorter list means it has not filled them, and the indexes
    // below would run past the end.
    if (m_widgets.size() < 4) return;
    if (hero->heroIndex != m_CharacterID) {
        m_CharacterID = hero->heroIndex;
        if (auto* icon = dynamic_cast<engine::ui::Sprite*>(m_widgets[0].Get()); icon && hero->skillInfo)
            icon->SpriteName(hero->skillInfo->fileName);
        // The fill still shows the previous hero's cool-down, so it is emptied when the new hero
        // has none running.
        if (!hero->SkillInCDTime()) ShowSkillFill(0.0f);
    }
    GameBattle* battle = GameBattle::Instance();
    // While the skill phase is None, the button is shown as out of use for every hero; with the
    // phase InProgress or Done, the hero's own state decides.
    const bool noLesson = Tutorial::Instance()->TutorialPahseSkill() == Phase::None;
    // The slot rule may fall back to a hero who changed sides. That hero's icon is shown, but the
    // clique test keeps the button marked as unusable.
    const bool unusable = !hero->Alive() || hero->clique != QelActiveObject::Clique::Player || noLesson;
    if (hero->GetSkillCDTime() > 0.0f || unusable) {
        // Cooling down, or out of use: full.
        Show(m_widgets[2], true);
        Show(m_widgets[3], false);
        // Being unusable goes before the cool-down: a dead hero with 3 s left of 12 s shows a full
        // 1.0, a living one 0.25.
        ShowSkillFill(unusable ? 1.0f : hero->GetSkillCDTime() / hero->GetSkillTotalCDTime());
    } else if (battle && battle->m_skillCommonalityCDTime > 0.0f) {
        // The shared cool-down of the squad.
        Show(m_widgets[2], true);
        Show(m_widgets[3], false);
        ShowSkillFill(battle->m_skillCommonalityCDTime / battle->m_skillCommonalityTotalCDTime);
    } else {
        // Ready: the glow comes on with its tween from the start.
        if (m_widgets[3] && !m_widgets[3]->GetObject().ActiveSelf()) {
            Show(m_widgets[3], true);
            if (auto* tween = m_widgets[3]->GetObject().GetComponent<engine::ui::TweenAlpha>()) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
        }
        ShowSkillFill(0.0f);
    }
}

// Holds its own checks because the button still receives presses while it is drawn as cooling
// down. The hero must be on the player's side, alive and out of cool-down, and the squad's shared
// cool-down must have run out; otherwise the press does nothing.
void BattleUIEvent::PressSkill() {
    Player* hero = HeroOfSlot(SkillSlotOf(GetObject().Name()), true);
    if (!hero) {
        engine::Log::Warning("###player is null" + GetObject().Name());
        return;
    }
    GameBattle* battle = GameBattle::Instance();
    const bool shared = battle && battle->m_skillCommonalityCDTime > 0.0f;
    if (hero->clique == QelActiveObject::Clique::Player && !hero->SkillInCDTime() && !shared && hero->Alive())
        hero->UseSkill(0);
}

// ---- Bars, clips, frames, flashes and marks ----

void BattleUIEvent::UpdateHpBar(bool overHead) {
    const int slot =
        Id() - (overHead ? N(Id::Label_Player_HpBar_UpHead_Leader) : N(Id::Label_player_hp_bar_leader));
    Player* hero = HeroOfSlot(slot, true);
    if (!hero) {
        // Without a hero the over-head bar has nothing to follow and is switched off, while the
        // bar in the HUD stays and keeps its last value.
        if (overHead) GetObject().SetActive(false);
        return;
    }
    if (m_slider && m_widgets.size() == 2) {
        // Low hp below 30 %: the low fill becomes the bar's foreground. Whole numbers, so that exactly
        // 30 % is not low through a rounding of 0.3.
        const bool low = 3LL * hero->hpMax > 10LL * hero->Hp();
        engine::ui::Widget* wanted = m_widgets[low ? 1 : 0].Get();
        engine::ui::Widget* other = m_widgets[low ? 0 : 1].Get();
        // The fills are swapped only when the wanted one is not yet the foreground, so crossing
        // the 30 % mark in either direction does the work once. If the wanted fill is missing, the
        // bar keeps the one it has.
        if (wanted && m_slider->Foreground() != wanted) {
            Show(&wanted->GetObject(), true);
            m_slider->Foreground(wanted);
            if (other) Show(&other->GetObject(), false);
        }
        // Hp of 0 or below draws an empty bar, so damage past zero gives no negative value.
        m_slider->Value(hero->Hp() < 1 ? 0.0f
                                       : static_cast<float>(hero->Hp()) / static_cast<float>(hero->hpMax));
    }
    if (!overHead || !hero->GetTransform()) return;
    engine::Vector3 head = hero->GetTransform()->Position();
    // A visible hero's bar sits 2.5 units above the position. For a hidden hero it is moved 999
    // units up and not switched off, so the widget stays active and comes back as soon as the hero
    // is visible again.
    head.y += hero->Visible() ? 2.5f : 999.0f;
    GetTransform().LocalPosition(WorldToHud(head));
}

// Reads the weapon afresh each frame, because the slot's hero or his weapon may have changed.
// Three cases follow in this order: a clip without limit, a reload under way, and a clip ready to
// fire.
void BattleUIEvent::UpdateClip() {
    Player* hero = HeroOfSlot(Id() - N(Id::Label_player_clip_leader), true);
    Weapon* weapon = hero ? hero->m_weapon : nullptr;
    if (!weapon) return;
    engine::SceneObject* light = m_sceneObjects.empty() ? nullptr : m_sceneObjects[0].Get();
    engine::ui::Label* label = m_labelText.Get();
    // Built in two steps: GCC 12 in Release warns about an overlap that cannot happen in "x" + text.
    std::string count = "x";
    count += BulletText(weapon->bulletCount);
    // A clip size of -1 means no limit. It is tested before NeedReload, so such a weapon shows the
    // infinity sign at double size whatever its bullet count is.
    if (weapon->attribute.clip == -1) {
        Show(light, true);
        if (label) {
            label->Text("∞");
            label->GetTransform().LocalScale({2.0f, 2.0f, 1.0f});
        }
    } else if (weapon->NeedReload()) {
        Show(light, false);
        if (m_sprite) m_sprite->FillAmount(weapon->GetReloadProgress());
        if (label) {
            label->Text(count);
            // The scale is set back each time, because the label may still have the double size
            // from a weapon without a clip limit.
            label->GetTransform().LocalScale({1.0f, 1.0f, 1.0f});
        }
    } else {
        Show(light, true);
        if (label) {
            label->Text(count);
            label->GetTransform().LocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

// Takes its hero by control, not through HeroOfSlot, so squad sites play no part: the leader's
// frame follows the controlled hero, and Rank_Frame_Teammate3 gives 30 - 28, teammate index 2. The
// rank is read only when the hero changes, so a new rank for the same hero would not be picked up.
void BattleUIEvent::UpdateRankFrame() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    Player* hero = Is(Id::Rank_Frame_Leader) ? battle->GetPlayer()
                                             : battle->GetTeammateByIndex(Id() - N(Id::Rank_Frame_Teammate1));
    if (!hero || hero->heroIndex == m_CharacterID) return;
    m_CharacterID = hero->heroIndex;
    // Only the frame whose index equals the rank is lit: rank 2 shows entry 2 and hides 0, 1 and
    // 3. A rank past the end of the list hides them all.
    for (std::size_t i = 0; i < m_sceneObjects.size(); ++i)
        Show(m_sceneObjects[i].Get(), static_cast<int>(i) == static_cast<int>(hero->rank));
}

// Pulses the frame while the hero's hurt timer runs. Here m_bVisible is the direction of the fade:
// true while alpha rises, false while it falls. Alpha moves 0.1 per frame, about ten frames from
// clear to full, while the timer counts down in seconds, so the pulse rate follows the frame rate
// and the length of the flash does not.
void BattleUIEvent::UpdateHurtFlash() {
    // There is no fallback to a hero who changed sides: an empty slot does not flash.
    Player* hero = HeroOfSlot(Id() - N(Id::HurtFlash_Frame_Leader), false);
    if (!hero || hero->UIHurtFlashTimer <= 0.0f || !m_sprite) return;
    float alpha = m_sprite->Alpha();
    if (m_bVisible) {
        alpha = std::min(1.0f, alpha + 0.1f);
        if (alpha >= 1.0f) m_bVisible = false;
    } else {
        alpha = std::max(0.0f, alpha - 0.1f);
        if (alpha <= 0.0f) m_bVisible = true;
    }
    m_sprite->Alpha(alpha);
    hero->UIHurtFlashTimer -= engine::Clock::DeltaTime();
    if (hero->UIHurtFlashTimer <= 0.0f) {
        hero->UIHurtFlashTimer = 0.0f;
        // The flash may end halfway through a pulse, so the frame is made clear here. The
        // direction is kept: if it was falling, the next flash spends its first frame turning
        // round at 0.
        m_sprite->Alpha(0.0f);
    }
}

void BattleUIEvent::UpdateReloadMarks() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    const std::vector<QelActiveObject*>& side = battle->PlayerSide();
    // Both lists bound the loop: heroes beyond the number of marks get none, and marks beyond the
    // number of heroes are not touched.
    for (std::size_t k = 0; k < side.size() && k < m_sceneObjects.size(); ++k) {
        Character* hero = side[k] ? side[k]->AsCharacter() : nullptr;
        engine::SceneObject* mark = m_sceneObjects[k].Get();
        const bool kind = hero && (hero->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER ||
                                   hero->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ALLY);
        if (!kind || !mark) continue;
        if (hero->m_weapon && hero->m_weapon->NeedReload() && hero->Alive()) {
            const engine::SceneObject* head = hero->m_effectPointUpHead.Get();
            // The hero's effect point above the head is preferred; without it, the mark is placed
            // from the hero's own position.
            const engine::Transform* at = head ? &head->GetTransform() : hero->GetTransform();
            if (!at) continue;
            engine::Vector3 p = at->Position();
            p.y += 1.0f;
            // The mark is moved before it is shown, so it does not appear for a moment where the
            // last reload left it.
            mark->GetTransform().LocalPosition(WorldToHud(p));
            Show(mark, true);
        } else {
            Show(mark, false);
        }
    }
}

// ---- Mode buttons ----

void BattleUIEvent::UpdateModeButton() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    const bool squad = DataCenter::Save().squadMode;
    const int count = battle->m_iCliquePlayerObjCount;
    // This method only hides a button; PressModeButton shows the next one. Both need at least two
    // objects on the player's side. With two or more, the RPG button stays while squad mode is on
    // and the squad button while it is off; with one, both go.
    const bool keep = Is(Id::BT_SwitchToRPG) ? count >= 2 && squad : count > 1 && !squad;
    if (!keep) GetObject().SetActive(false);
}

void BattleUIEvent::PressModeButton() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    DataSave& save = DataCenter::Save();
    const bool toSquad = Is(Id::BT_SwitchToSquad);
    const float now = static_cast<float>(engine::Clock::RealtimeSinceStartup());
    // A second press within 0.3 s of real time is ignored; a pause does not stop real time.
    if (now - battle->changeModeLimitTime <= 0.3f) return;
    // Going to squad mode needs the mode off and two living heroes; leaving it needs only the mode
    // on. A press refused here does not reach the time stamp below, so it does not delay the next
    // one.
    if (toSquad ? (save.squadMode || battle->GetPlayerAliveList().size() < 2) : !save.squadMode) return;
    battle->changeModeLimitTime = now;
    if (auto* sound = GetObject().GetComponent<engine::ui::PlaySound>()) sound->Play();
    GetObject().SetActive(false);
    // The first listed object is shown in place of this button, which has just switched itself
    // off.
    if (!m_sceneObjects.empty()) Show(m_sceneObjects[0].Get(), true);
    // The mode is written to the save as well as given to the battle, because UpdateModeButton and
    // the check above read it from the save.
    save.squadMode = toSquad;
    battle->SetSquadMode(toSquad);
    // Only the switch away from squad mode completes the lesson, matching OnPress, which lets only
    // BT_SwitchToRPG through in this phase.
    if (!toSquad && Tutorial::Instance()->TutorialPahseChangeMode() == Phase::InProgress)
        Tutorial::Instance()->TutorialPahseChangeMode(Phase::Done);
    // The button went inactive while still held, so the flags are cleared here and do not depend
    // on its release; the sticks get touches again at once.
    ClearButtonFlags();
}

// ---- Read-outs ----

void BattleUIEvent::UpdateReadOut() {
    GameBattle* battle = GameBattle::Instance();
    Player* hero = battle ? battle->GetPlayer() : nullptr;
    engine::ui::Label* label = m_labelText.Get();
    // Start code here fetches the label only for Label_SkillCDTime. Label_Clip relies on the
    // labelText parameter, and without a label the read-out does nothing.
    if (!hero || !label) return;
    if (Is(Id::Label_Clip)) {
        if (!hero->m_weapon) return;
        const int count = hero->m_weapon->bulletCount;
        label->Text(count == Weapon::kUnlimitedBullets ? "∞"
                                                       : "Clip:" + std::to_string(count) + "/" +
                                                             std::to_string(hero->m_weapon->attribute.clip));
    } else {
        // The cast cuts off the fraction: 4.9 s left reads "4s", and the last second reads "0s".
        label->Text("Skill CD Time:" + std::to_string(static_cast<int>(hero->GetSkillCDTime())) + "s");
    }
}

}  // namespace VornQel
