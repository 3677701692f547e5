// The enemy side of the HUD: the target panel with its name and bars, the boss bar that splits a large
// HP pool into coloured grooves with a draining trail, the boss icon, the elite attribute names, the
// arrows at the screen border towards enemies and the next objective, the pool of enemy over-head bars,
// and in arena battles the opponent's icons, bars, frames, names and both team bars.
#include <cmath>
#include <numbers>
#include <string>

#include "battle/Enemy.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/HudLookups.h"
#include "battle_ui/MinimapPane.h"
#include "battle_ui/UIControlManager.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/TeamData.h"
#include "data/UserData.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/Tween.h"

namespace VornQel {
namespace {

using Id = BattleUIEvent::UIControlID;
using Enemy = VornQel::Enemy;
using Hud::Entry;
using Hud::In;
using Hud::LabelIn;
using Hud::N;
using Hud::Show;

// Upper limit on enemies that can be marked at once: one arrow is created per possible target, and
// UpdateEnemyArrows cuts its count to the number of arrows.
constexpr int kArrows = 30;
constexpr float kArrowMargin = 20.0f;  // pixels kept from the screen's edges
constexpr float kTargetHold = 2.0f;    // seconds the panel stays after its target died
constexpr float kTrailDrain = 0.5f;    // boss bar trail, share per second
const engine::Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

// Bosses and elites are treated alike here. A null pointer, or an object that is not an Enemy,
// fails the cast and gives false, so callers may pass an unset target.
bool StrongEnemy(const QelActiveObject* obj) {
    const auto* enemy = dynamic_cast<const Enemy*>(obj);
    return enemy && (enemy->isBoss || enemy->eliteType != Enemy::EnemyEliteType::None);
}

// Without a battle or a camera the world point comes back unchanged, so the result is in pixels
// only while a camera exists.
engine::Vector3 ToScreen(const engine::Vector3& world) {
    GameBattle* battle = GameBattle::Instance();
    engine::Camera* camera = battle ? battle->GetCamera() : nullptr;
    return camera ? camera->WorldToScreenPoint(world) : world;
}

// Half the screen's diagonal in pixels, from whole halves.
float HalfDiagonal() {
    // The divisions are integer ones, matching the screen centre used in PlaceArrow. For 1920 x
    // 1080 this gives sqrt(960² + 540²), about 1101.
    const float w = static_cast<float>(engine::Screen::Width() / 2);
    const float h = static_cast<float>(engine::Screen::Height() / 2);
    return std::sqrt(w * w + h * h);
}

std::shared_ptr<TeamData> OpponentTeam() {
    auto target = DataCenter::User().PVP_SelectTarget();
    return target ? target->team : nullptr;
}

// Tells whether the chosen opponent fielded a hero at this site. The range test comes before the
// index, so a negative site, a short list or no selected opponent gives false. StartTargetWidget
// uses it to switch off widgets of empty sites.
bool OpponentSiteHasHero(int site) {
    auto team = OpponentTeam();
    return team && site >= 0 && site < static_cast<int>(team->teamSitesData.size()) &&
           team->teamSitesData[static_cast<std::size_t>(site)].playerData != nullptr;
}

// Finds the live opponent by the widget's offset from its leader id. The result can be null, and
// each caller in UpdateArenaWidget tests for that before using it.
Player* OpponentHero(int index) {
    GameBattle* battle = GameBattle::Instance();
    return battle ? PlayerOf(battle->GetComputerObjByIndex(index)) : nullptr;
}

float HpShare(const QelActiveObject& obj) {
    if (obj.Hp() < 1 || obj.hpMax <= 0) return 0.0f;
    return static_cast<float>(obj.Hp()) / static_cast<float>(obj.hpMax);
}

}  // namespace

// Picks the HP per groove so that the groove count stays readable over a wide range of pools. For
// example, 25000 HP uses grooves of 1000 and gives 25 of them, while 2000000 HP uses 100000 and
// gives 20. The result is never zero, which matters because it is used as a divisor.
int BattleUIEvent::GrooveSizeFor(int maxHp) {
    if (maxHp < 1000) return 300;
    if (maxHp < 30001) return 1000;
    if (maxHp < 300001) return 10000;
    if (maxHp <= 3000000) return 100000;
    return 1000000;
}

// Takes a newly hit object as the panel's target. The hold timer restarts before any test, so even
// a rejected target gives a dead one on the panel its full hold time again. Null and anything that
// is not of the enemy object type leave the current target in place.
void BattleUIEvent::SetTarget(QelActiveObject* target) {
    m_timer = 0.0f;
    auto* enemy = dynamic_cast<Enemy*>(target);
    if (!enemy || enemy->objectType != Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY) return;
    if (StrongEnemy(enemy)) {
        Show(Entry(m_sceneObjects, 0), false);
        Show(Entry(m_sceneObjects, 1), true);
        if (m_labelText) m_labelText->Text(enemy->enemyName);
    } else {
        Show(Entry(m_sceneObjects, 0), false);
        Show(Entry(m_sceneObjects, 1), false);
        // The boss stays the target against hits on normal enemies.
        if (StrongEnemy(m_target)) return;
    }
    m_target = enemy;
    // The groove size is worked out once per enemy id. It is static because the groove counter and
    // the boss bar are separate widgets that must divide by the same number.
    if (enemy->id == m_CharacterID) return;
    m_CharacterID = enemy->id;
    s_statics.hpPerGroove = GrooveSizeFor(enemy->hpMax);
}

// Finds the parts each target widget needs and keeps them in the shared members, whose meaning
// depends on controlId. Returns true when the id belongs to this group, false when it does not.
// UpdateTargetWidget relies on what is stored here.
bool BattleUIEvent::StartTargetWidget() {
    engine::SceneObject& self = GetObject();
    const int id = Id();
    const bool arena = DataCenter::State().isPVPMode();
    switch (controlId) {
        case Id::Panel_Target:
            m_sceneObjects = {engine::Ref<engine::SceneObject>(self.FindChild("HpBar/NormalHp")),
                              engine::Ref<engine::SceneObject>(self.FindChild("HpBar/BossHp")),
                              engine::Ref<engine::SceneObject>(self.FindChild("name"))};
            m_labelText = LabelIn(m_sceneObjects[2].Get());
            m_target = nullptr;
            self.SetActive(false);
            return true;
        case Id::Label_target_name:
        case Id::Label_target_hp_groove_num:
        case Id::Label_Elite_Attibute:
        case Id::PVP_MyName:
        case Id::PVP_TargetName:
            m_labelText = LabelIn(&self);
            if (Is(Id::PVP_MyName) || Is(Id::PVP_TargetName)) {
                // Arena names are written once here from the user data; nothing in the update path
                // of this group writes them again.
                auto record = Is(Id::PVP_MyName) ? DataCenter::User().PVP_myData()
                                                 : DataCenter::User().PVP_SelectTarget();
                if (m_labelText && record) m_labelText->Text(record->sName);
            }
            return true;
        case Id::Target_hp_bar_normal:
            m_slider = self.GetComponent<engine::ui::ProgressBar>();
            return true;
        case Id::Label_target_hp_bar: {
            engine::SceneObject* trail = self.FindChild("CursorBG");
            m_sprite = trail ? trail->GetComponent<engine::ui::Sprite>() : nullptr;
            // The trail sits between the two visible layers: UpdateBossBar puts the current groove
            // at depth 2 and the full groove beneath it at depth 0.
            if (m_sprite) m_sprite->Depth(1);
            m_widgets.clear();
            // One child is the trail, so the layers number one less than the children: with 6
            // children this looks up Foreground_0 to Foreground_4. A missing layer still adds an
            // empty entry, which keeps each index equal to the number in the layer's name.
            for (int i = 0; i + 2 <= self.GetTransform().ChildCount(); ++i) {
                engine::SceneObject* layer = self.FindChild("Foreground_" + std::to_string(i));
                m_widgets.emplace_back(layer ? layer->GetComponent<engine::ui::Sprite>() : nullptr);
            }
            return true;
        }
        case Id::ZombieIcon:
            m_sprite = self.GetComponent<engine::ui::Sprite>();
            return true;
        case Id::Panel_TargetIndicates: {
            m_sceneObjects.clear();
            if (engine::SceneObject* arrow = self.FindChild("indicate")) {
                // All arrows are made up front and start hidden, so updates only switch and move
                // them. The template's position and scale are copied after the new parent is set.
                for (int i = 0; i < kArrows; ++i) {
                    engine::SceneObject* copy = engine::Instantiate(*arrow);
                    copy->Name(arrow->Name());
                    copy->GetTransform().SetParent(&self.GetTransform(), false);
                    copy->GetTransform().LocalPosition(arrow->GetTransform().LocalPosition());
                    copy->GetTransform().LocalScale(arrow->GetTransform().LocalScale());
                    copy->SetActive(false);
                    m_sceneObjects.emplace_back(copy);
                }
                // The template may go only after the loop, since every copy reads its name and
                // transform. Removing it leaves just the copies under the panel.
                engine::DestroyImmediate(arrow);
            }
            // In the two arrow panels this field is the radius PlaceArrow uses. The team bars use
            // the same field for their full HP instead.
            m_fValueMax = HalfDiagonal();
            return true;
        }
        case Id::Panel_ProgressIndicates:
            m_fValueMax = HalfDiagonal();
            return true;
        case Id::EnemyHpBars:
            if (engine::SceneObject* bar = self.FindChild("HpBar")) {
                engine::Transform* parent = bar->GetTransform().Parent();
                // Makes one copy fewer than the pool size, because the original bar is hidden and
                // added as the last member. The copies must be made before that, while the
                // original still serves as the pattern.
                for (int i = 0; i + 1 < UIControlManager::kEnemyHpBars; ++i) {
                    engine::SceneObject* copy = engine::Instantiate(*bar);
                    copy->Name("HpBar");
                    copy->GetTransform().SetParent(parent, false);
                    copy->GetTransform().LocalPosition(bar->GetTransform().LocalPosition());
                    copy->SetActive(false);
                    UIControlManager::Instance()->AddEnemyHpBarToBuffer(copy);
                }
                bar->SetActive(false);
                UIControlManager::Instance()->AddEnemyHpBarToBuffer(bar);
            }
            return true;
        case Id::PVP_TargetPanel:
            if (!arena) self.SetActive(false);
            return true;
        default:
            break;
    }
    if (In(id, Id::PVP_Label_Target_icon_leader, Id::PVP_Label_Target_icon_teammate_4)) {
        m_sprite = self.GetComponent<engine::ui::Sprite>();
        return true;
    }
    if (In(id, Id::PVP_Label_Target_hp_bar_leader, Id::PVP_Label_Target_hp_bar_teammate_4)) {
        m_slider = self.GetComponent<engine::ui::ProgressBar>();
        // The site number is the distance from the leader's id, so the leader and teammate ids
        // must stay consecutive and in site order. The same holds for the other arena groups
        // below.
        if (!OpponentSiteHasHero(id - N(Id::PVP_Label_Target_hp_bar_leader))) self.SetActive(false);
        return true;
    }
    if (In(id, Id::PVP_Label_Target_clip_leader, Id::PVP_Label_Target_clip_teammate_4)) {
        m_labelText = LabelIn(&self);
        return true;
    }
    if (In(id, Id::PVP_Panel_Target_leader, Id::PVP_Panel_Target_teammate_4)) {
        if (!arena || !OpponentSiteHasHero(id - N(Id::PVP_Panel_Target_leader))) self.SetActive(false);
        return true;
    }
    if (In(id, Id::PVP_Rank_Frame_Target_Leader, Id::PVP_Rank_Frame_Target_Teammate4)) {
        // There are always four entries, empty where a child is missing, so that an index can be
        // compared directly with a hero's rank in UpdateArenaWidget.
        m_sceneObjects.assign(4, {});
        const int children = std::min(4, self.GetTransform().ChildCount());
        for (int i = 0; i < children; ++i)
            m_sceneObjects[static_cast<std::size_t>(i)] = self.FindChild("RankFrame" + std::to_string(i));
        return true;
    }
    if (Is(Id::PVP_MyTeamHpBar) || Is(Id::PVP_TargetTeamHpBar)) {
        m_slider = self.GetComponent<engine::ui::ProgressBar>();
        GameBattle* battle = GameBattle::Instance();
        // The full length of a team bar is the sum of the HP its members have at this moment. If
        // that sum is zero, UpdateArenaWidget later falls back to the sum of their hpMax.
        m_fValueMax = 0.0f;
        if (battle)
            for (QelActiveObject* obj :
                 Is(Id::PVP_MyTeamHpBar) ? battle->GetPlayerList() : battle->GetEnemyList())
                if (obj) m_fValueMax += static_cast<float>(obj->Hp());
        return true;
    }
    return false;
}

// Runs the per-frame work for the ids set up in StartTargetWidget and returns true when the id was
// handled. Without a battle it returns false for every id. Some widgets follow the hero's locked
// target, others the battle's UIVisableTarget, so the two can show different enemies.
bool BattleUIEvent::UpdateTargetWidget() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return false;
    const int id = Id();
    Player* hero = battle->GetPlayer();
    QelActiveObject* shown = battle->UIVisableTarget;
    switch (controlId) {
        case Id::Panel_Target:
            // The timer runs only while the target is dead, and SetTarget sets it back to zero.
            // The panel then goes off and drops its target after kTargetHold seconds.
            if (m_target && !m_target->Alive()) {
                m_timer += engine::Clock::DeltaTime();
                if (m_timer >= kTargetHold) {
                    GetObject().SetActive(false);
                    m_target = nullptr;
                }
            }
            return true;
        case Id::Label_target_name:
            m_target = hero ? hero->lockedTarget : nullptr;
            if (m_target && m_labelText) {
                const auto* enemy = dynamic_cast<const Enemy*>(m_target);
                m_labelText->Text(enemy ? enemy->enemyName : m_target->name);
            }
            return true;
        case Id::Target_hp_bar_normal:
            UpdateTargetBar();
            return true;
        case Id::Label_target_hp_groove_num:
            if (shown) {
                m_target = shown;
                // Counts whole grooves only: 25500 HP at 1000 per groove reads X25. Below one full
                // groove the label is blank.
                m_iValue = shown->Hp() / s_statics.hpPerGroove;
                if (m_labelText) m_labelText->Text(m_iValue >= 1 ? "X" + std::to_string(m_iValue) : "");
            }
            return true;
        case Id::Label_target_hp_bar:
            UpdateBossBar();
            return true;
        case Id::ZombieIcon:
            if (shown) {
                m_target = shown;
                const auto* enemy = dynamic_cast<const Enemy*>(shown);
                if (enemy && enemy->objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY &&
                    StrongEnemy(enemy) && enemy->id != m_CharacterID && m_sprite)
                    if (auto data = DataCenter::Conf().GetEnemyDataByType(enemy->enemyType))
                        m_sprite->SpriteName(data->iconFileName);
            }
            return true;
        case Id::Label_Elite_Attibute:
            if (shown) {
                m_target = shown;
                // The text is built only when another target appears, so the lookups do not run
                // each frame.
                if (shown->id != m_CharacterID) {
                    m_CharacterID = shown->id;
                    if (const auto* enemy = dynamic_cast<const Enemy*>(shown)) {
                        std::string text;
                        for (std::size_t i = 0; i < enemy->specialAttribute.size(); ++i) {
                            if (auto data =
                                    DataCenter::Conf().GetSpecialAttributeData(enemy->specialAttribute[i]))
                                text += data->name;
                            // The separator depends on the position in the list, not on whether
                            // data was found, so an attribute without data still leaves its place
                            // between two semicolons.
                            if (i + 1 < enemy->specialAttribute.size()) text += ";";
                        }
                        if (m_labelText) m_labelText->Text(text);
                    }
                }
            }
            return true;
        case Id::Panel_TargetIndicates:
            UpdateEnemyArrows();
            return true;
        case Id::Panel_ProgressIndicates:
            UpdateObjectiveArrow();
            return true;
        default:
            break;
    }
    // A single range test covers the arena widgets, so their ids must lie between these two. An id
    // in the range that UpdateArenaWidget has no branch for still counts as handled.
    if (id >= N(Id::PVP_Label_Target_icon_leader) && id <= N(Id::PVP_TargetName)) {
        UpdateArenaWidget();
        return true;
    }
    return Is(Id::EnemyHpBars) || Is(Id::PVP_TargetPanel);
}

// Moves the normal HP bar towards the locked target's share. A fall is animated, a rise is applied
// at once.
void BattleUIEvent::UpdateTargetBar() {
    GameBattle* battle = GameBattle::Instance();
    Player* hero = battle ? battle->GetPlayer() : nullptr;
    m_target = hero ? hero->lockedTarget : nullptr;
    if (!m_target || !m_slider) return;
    const float v =
        m_target->hpMax > 0 ? static_cast<float>(m_target->Hp()) / static_cast<float>(m_target->hpMax) : 0.0f;
    const float bar = m_slider->Value();
    if (bar > v) {
        // Keeps the largest gap seen, so the speed stays constant while the gap shrinks. From 1.0
        // to 0.6 the gap is 0.4 and the bar falls by 2.0 per second. A step that goes below the
        // share is corrected in the next frame by the other branch, which also clears the stored
        // gap.
        if (m_fDeltaValue < bar - v) m_fDeltaValue = bar - v;
        // The gap closes in 0.2 s.
        m_slider->Value(bar - m_fDeltaValue / 0.2f * engine::Clock::DeltaTime());
    } else if (bar != v) {
        m_slider->Value(v);
        m_fDeltaValue = 0.0f;
    }
}

// Draws a large HP pool as stacked grooves. With 25500 HP and grooves of 1000 there are 25 whole
// grooves and a top layer filled to 0.5. m_iValue is the groove count the trail has reached,
// m_iValueMax the real one, and m_iLastValue the HP handled last.
void BattleUIEvent::UpdateBossBar() {
    GameBattle* battle = GameBattle::Instance();
    QelActiveObject* shown = battle ? battle->UIVisableTarget : nullptr;
    if (!shown) return;
    m_target = shown;
    const int groove = std::max(1, s_statics.hpPerGroove);
    const int hp = shown->Hp();
    const int grooves = hp / groove;
    const int rest = hp % groove;
    const auto size = static_cast<float>(groove);
    m_iValueMax = grooves;
    // A different boss starts with the trail level with its bar, so damage done to the previous
    // one does not drain here.
    if (shown->id != m_CharacterID) {
        m_CharacterID = shown->id;
        m_iValue = grooves;
        if (m_sprite) m_sprite->FillAmount(static_cast<float>(rest) / size);
    } else if (hp != m_iLastValue) {
        if (m_iValue > grooves) {
            // A groove was lost: the trail shows the whole groove before it drains.
            m_iValue = grooves;
            // At zero HP within the same groove the trail is left where it is, so it goes on
            // draining from there. Otherwise it restarts at the share of hpLast: with hpLast 25500
            // and HP 25200 it runs from 0.5 down to 0.2.
            if (m_sprite) m_sprite->FillAmount(1.0f);
        } else if (hp != 0 && m_sprite) {
            m_sprite->FillAmount(static_cast<float>(shown->hpLast % groove) / size);
        }
        m_iLastValue = hp;
    }
    const int layers = static_cast<int>(m_widgets.size());
    // Fewer than two layers would make the modulo below divide by zero or leave no layer to index.
    if (layers < 2) return;
    int current = 0;
    int below = 0;
    if (grooves < layers) {
        current = grooves;
        below = std::max(0, grooves - 1);
    } else {
        // Layer 0 is kept for the last groove; layers 1 to L - 1 repeat for larger pools.
        const int m = grooves % (layers - 1);
        current = m + 1;
        below = m == 0 ? layers - 1 : m;
    }
    auto* tween = m_sprite ? m_sprite->GetObject().GetComponent<engine::ui::TweenColor>() : nullptr;
    for (int i = 0; i < layers; ++i) {
        // The cast needs no check because StartTargetWidget stores nothing but sprites in
        // m_widgets for this widget.
        engine::ui::Sprite* layer =
            static_cast<engine::ui::Sprite*>(m_widgets[static_cast<std::size_t>(i)].Get());
        if (!layer) continue;
        if (i == current || i == below) {
            Show(&layer->GetObject(), true);
            layer->Depth(2);
            if (tween) {
                engine::Color colour = layer->m_color;
                colour.a = 1.0f;
                tween->m_to = colour;
            }
            // The layer beneath is shown full, because it stands for a whole groove still to come.
            // In the last groove both indices are 0, so there is nothing beneath and the top layer
            // keeps depth 2.
            if (below != current && i == below) {
                layer->FillAmount(1.0f);
                layer->Depth(0);
            }
        } else {
            Show(&layer->GetObject(), false);
        }
    }
    auto* top = static_cast<engine::ui::Sprite*>(m_widgets[static_cast<std::size_t>(current)].Get());
    const float fill = static_cast<float>(rest) / size;
    if (top) top->FillAmount(fill);
    if (!m_sprite) return;
    // At this rate a full groove drains in two seconds, whatever its size in HP.
    const float drain = kTrailDrain * engine::Clock::DeltaTime();
    if (m_iValue > m_iValueMax) {
        // The groove size changed under the same boss: one groove per pass of the trail.
        m_sprite->FillAmount(std::max(0.0f, m_sprite->FillAmount() - drain));
        if (m_sprite->FillAmount() <= 0.0f) {
            m_sprite->FillAmount(1.0f);
            m_iValue -= 1;
        }
    } else if (m_sprite->FillAmount() > fill) {
        const float next = m_sprite->FillAmount() - drain;
        // The trail stops exactly at the bar's edge and the colour tween is switched off there; it
        // runs only while the trail is moving.
        if (next < fill) {
            m_sprite->FillAmount(fill);
            if (tween) tween->Enabled(false);
        } else {
            m_sprite->FillAmount(next);
            if (tween && !tween->Enabled()) tween->Enabled(true);
        }
    }
}

// Puts an arrow on the screen border in the direction from the camera's focus to a world point.
// The point is first set on a circle through the screen's corners, then clamped to the margins, so
// it ends on an edge in every direction. On 1920 x 1080 an angle of 0 gives x = 2061, clamped to
// 1900, and y = 540.
void BattleUIEvent::PlaceArrow(engine::SceneObject& arrow, const engine::Vector3& world) {
    GameBattle* battle = GameBattle::Instance();
    QelObject* focus = battle ? battle->m_cameraFocusOn : nullptr;
    const engine::Vector3 from =
        focus && focus->GetTransform() ? focus->GetTransform()->Position() : engine::Vector3{};
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // The direction is taken on the ground plane, with world x as screen right and world z as
    // screen up; height plays no part.
    const float angle = std::atan2(world.z - from.z, world.x - from.x);
    const float x =
        std::clamp(m_fValueMax * std::cos(angle) + static_cast<float>(engine::Screen::Width() / 2),
                   kArrowMargin, w - kArrowMargin);
    const float y =
        std::clamp(m_fValueMax * std::sin(angle) + static_cast<float>(engine::Screen::Height() / 2),
                   kArrowMargin, h - kArrowMargin);
    arrow.GetTransform().LocalPosition(Util::ScreenPointToUI({x, y, 0.0f}));
    float degrees = angle * 180.0f / std::numbers::pi_v<float>;
    // atan2 gives angles from -180 to 180, so straight down comes as -90 and is turned into 270.
    if (degrees < 0.0f) degrees += 360.0f;
    arrow.GetTransform().LocalEulerAngles({0.0f, 0.0f, degrees});
    Show(&arrow, true);
}

// Handles one target per call, with m_iValue as the cursor, which spreads the cost over frames:
// with 5 targets each arrow is refreshed on every fifth call. Arrow i belongs to entry i of the
// target list.
void BattleUIEvent::UpdateEnemyArrows() {
    GameBattle* battle = GameBattle::Instance();
    const std::vector<QelActiveObject*> targets =
        battle ? battle->GetTargetList(QelActiveObject::Clique::Player) : std::vector<QelActiveObject*>{};
    if (targets.empty()) {
        for (int i = 0; i <= m_iValue; ++i) Show(Entry(m_sceneObjects, static_cast<std::size_t>(i)), false);
        return;
    }
    const int count = std::min(static_cast<int>(targets.size()), static_cast<int>(m_sceneObjects.size()));
    if (count == 0) return;
    // The list can shrink between two calls in the middle of a pass, so the cursor is pulled back
    // before it is used as an index.
    if (m_iValue >= count) m_iValue = count - 1;
    engine::SceneObject* arrow = Entry(m_sceneObjects, static_cast<std::size_t>(m_iValue));
    QelActiveObject* target = targets[static_cast<std::size_t>(m_iValue)];
    if (arrow && target && target->GetTransform()) {
        const engine::Vector3 world = target->GetTransform()->Position();
        const engine::Rect inside(kArrowMargin, kArrowMargin,
                                  static_cast<float>(engine::Screen::Width()) - 2.0f * kArrowMargin,
                                  static_cast<float>(engine::Screen::Height()) - 2.0f * kArrowMargin);
        if (inside.Contains(ToScreen(world))) {
            Show(arrow, false);
        } else {
            PlaceArrow(*arrow, world);
        }
    }
    m_iValue += 1;
    if (m_iValue >= count) {
        // At the end of a pass the arrows that no longer have a target are hidden. If the last
        // pass had 8 and this one has 5, entries 5 to 7 go off.
        for (int i = count; i < m_iValueMax; ++i)
            Show(Entry(m_sceneObjects, static_cast<std::size_t>(i)), false);
        m_iValueMax = count;
        m_iValue = 0;
    }
}

void BattleUIEvent::UpdateObjectiveArrow() {
    engine::SceneObject* arrow = Entry(m_sceneObjects, 0);
    GameBattle* battle = GameBattle::Instance();
    if (!arrow || !battle) return;
    const engine::Vector3 world = MinimapPane::GetCurrentMainPointPosition();
    const engine::Rect inside(kArrowMargin, kArrowMargin,
                              static_cast<float>(engine::Screen::Width()) - kArrowMargin,
                              static_cast<float>(engine::Screen::Height()) - kArrowMargin);
    // While the main point is in process the arrow stays hidden, even when the point is off the
    // screen.
    if (inside.Contains(ToScreen(world)) || battle->bMainPointInProcess) {
        Show(arrow, false);
        return;
    }
    PlaceArrow(*arrow, world);
}

// Updates one arena widget, chosen by its id range. Icons and rank frames remember the hero's
// index in m_CharacterID and change only when another hero takes the place.
void BattleUIEvent::UpdateArenaWidget() {
    const int id = Id();
    engine::SceneObject& self = GetObject();
    if (In(id, Id::PVP_Label_Target_icon_leader, Id::PVP_Label_Target_icon_teammate_4)) {
        Player* opponent = OpponentHero(id - N(Id::PVP_Label_Target_icon_leader));
        if (opponent && opponent->heroIndex != m_CharacterID) {
            m_CharacterID = opponent->heroIndex;
            if (m_sprite) m_sprite->SpriteName(opponent->iconName);
        }
    } else if (In(id, Id::PVP_Label_Target_hp_bar_leader, Id::PVP_Label_Target_hp_bar_teammate_4)) {
        Player* opponent = OpponentHero(id - N(Id::PVP_Label_Target_hp_bar_leader));
        if (!opponent) return;
        if (m_slider) m_slider->Value(HpShare(*opponent));
        if (DataCenter::State().isPVPMode() && opponent->GetTransform()) {
            engine::Vector3 head = opponent->GetTransform()->Position();
            // The bar floats 2.5 units above the hero. For an unseen hero the large offset is
            // meant to carry it out of view without switching the widget off, so the update can
            // bring it back.
            head.y += opponent->Visible() ? 2.5f : 999.0f;
            const engine::Vector3 screen = ToScreen(head);
            // Screen points count from a corner, while the bar's local position counts from the
            // centre. On 1920 x 1080 the point (1000, 600) becomes (40, 60).
            self.GetTransform().LocalPosition({screen.x - static_cast<float>(engine::Screen::Width() / 2),
                                               screen.y - static_cast<float>(engine::Screen::Height() / 2),
                                               screen.z});
        }
    } else if (In(id, Id::PVP_Label_Target_clip_leader, Id::PVP_Label_Target_clip_teammate_4)) {
        Player* own = HeroOfSlot(id - N(Id::PVP_Label_Target_clip_leader), false);
        Weapon* weapon = own ? own->m_weapon : nullptr;
        engine::ui::Label* label = m_labelText.Get();
        if (!weapon || !label) return;
        if (weapon->attribute.clip == -1) {
            label->m_color = kGreen;
            label->Text("∞");
            self.GetTransform().LocalScale({2.0f, 3.0f, 1.0f});
            return;
        }
        // The infinity sign above is drawn with a stretched scale that would otherwise stay on the
        // label after a change of weapon.
        self.GetTransform().LocalScale({1.0f, 1.0f, 1.0f});
        if (weapon->bulletCount == 0) {
            // Blinks between nothing and a red "reload" every 0.25 s.
            m_timer += engine::Clock::DeltaTime();
            if (m_timer >= 0.25f) {
                m_timer = 0.0f;
                m_bVisible = !m_bVisible;
            }
            label->m_color = kRed;
            label->Text(m_bVisible ? "reload" : "");
            return;
        }
        label->m_color = kGreen;
        std::string text = "x";
        text += weapon->bulletCount == Weapon::kUnlimitedBullets ? "∞" : std::to_string(weapon->bulletCount);
        label->Text(text);
    } else if (In(id, Id::PVP_Rank_Frame_Target_Leader, Id::PVP_Rank_Frame_Target_Teammate4)) {
        Player* opponent = OpponentHero(id - N(Id::PVP_Rank_Frame_Target_Leader));
        if (!opponent || opponent->heroIndex == m_CharacterID) return;
        m_CharacterID = opponent->heroIndex;
        // Exactly the frame whose index equals the rank is shown; a rank outside the list hides
        // them all.
        for (std::size_t i = 0; i < m_sceneObjects.size(); ++i)
            Show(m_sceneObjects[i].Get(), static_cast<int>(i) == static_cast<int>(opponent->rank));
    } else if (Is(Id::PVP_MyTeamHpBar) || Is(Id::PVP_TargetTeamHpBar)) {
        GameBattle* battle = GameBattle::Instance();
        if (!battle || !m_slider) return;
        const std::vector<QelActiveObject*> list =
            Is(Id::PVP_MyTeamHpBar) ? battle->GetPlayerList() : battle->GetEnemyList();
        m_fValue = 0.0f;
        float full = 0.0f;
        for (QelActiveObject* obj : list)
            if (obj) {
                m_fValue += static_cast<float>(obj->Hp());
                full += static_cast<float>(obj->hpMax);
            }
        if (m_fValueMax == 0.0f) m_fValueMax = full;
        // A team with nothing to count shows an empty bar.
        const float target = m_fValueMax > 0.0f ? m_fValue / m_fValueMax : 0.0f;
        const float bar = m_slider->Value();
        if (bar > target) {
            // The step is proportional to the gap, so the bar slows as it gets closer. With a gap
            // of 0.4 it starts at 0.8 per second. A frame longer than half a second would
            // overshoot, which the next line catches.
            const float next = bar - engine::Clock::DeltaTime() * (bar - target) * 2.0f;
            m_slider->Value(next <= target ? target : next);
        } else {
            m_slider->Value(target);
        }
    }
}

}  // namespace VornQel
