/*
 * Builds and runs the scrolling strip of hero items. Init creates and binds the items and asks the
 * grid for a layout, whose callback aligns the chosen hero and makes the first visibility pass.
 * Later drags and springs end in HandleScrollViewDragFinishEvent, which finds the visible heroes,
 * creates missing models and reveals their items. lsSortOrder keeps the strip order,
 * dictPlayersInfo leads from hero index to entry and dictMapPlayerInfo from item object to hero
 * index; Init fills the three together and they must stay in step.
 */
#include "ui/UtilUIStandbyPlayersInfo.h"

#include <cmath>
#include <cstdlib>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/SpringPanel.h"
#include "sound/AudioTalkManager.h"
#include "ui/TeamTexts.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

// Showing and hiding both begin by removing the old halo, so a repeated show leaves one halo
// instead of stacking them. Hiding needs the same template as showing, because the halo is found
// by the template's name.
void UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(bool show, engine::SceneObject* model,
                                                               const engine::SceneObject* haloTemplate) {
    if (!model) {
        engine::Log::Error("go is null");
        return;
    }
    // A halo shown before goes first; a copy of the template carries its name with "(Clone)".
    if (haloTemplate) {
        if (engine::SceneObject* old = model->FindChild(haloTemplate->Name() + "(Clone)")) {
            // Destroyed at once, so the old halo is gone before a new one with the same name is
            // attached.
            engine::DestroyImmediate(old);
            if (show) UIUtil::PDebug("Create more effect go in model", "1");
        }
    }
    if (!show || !haloTemplate) return;
    engine::SceneObject* halo = engine::Instantiate(*haloTemplate, model);
    if (!halo) return;
    engine::Transform& t = halo->GetTransform();
    // The halo is a child of the model, so these values place it at the model's own origin, with
    // the model's rotation and scale.
    t.LocalScale(engine::Vector3::One());
    t.LocalPosition({});
    t.LocalRotation(engine::Quaternion::Identity());
}

// Rebuilds each renderer's material list from its first material, with an outline material behind
// it when shown. Calling it again is therefore stable: a list of base and outline becomes base and
// a new outline on show, and base alone on hide. Whatever stood after the first slot is dropped.
void UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(bool show, engine::SceneObject* model,
                                                                  float width) {
    if (!model) return;
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(false)) {
        std::vector<std::shared_ptr<engine::Material>>& own = renderer->Materials();
        if (own.empty()) continue;
        std::vector<std::shared_ptr<engine::Material>> list;
        list.reserve(2);
        list.push_back(own.front());
        if (show) {
            // The outline is made on a copy because changing the shader on the shared base
            // material would change the model's normal look as well.
            std::shared_ptr<engine::Material> outline = own.front()->Copy();
            outline->m_shader = "Brenik/Model/CartoonRendering";
            outline->SetColor("_OutlineColor", engine::Color(255.0f, 203.0f, 18.0f, 1.0f));
            outline->SetFloat("_Outline", width);
            list.push_back(std::move(outline));
        }
        // The new list goes in only after the last read from own, which refers to the renderer's
        // current list.
        renderer->Materials(std::move(list));
    }
}

}  // namespace VornQel

namespace VornQel {
namespace {

void MissingDelegate() { UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4"); }

}  // namespace

// Looks up the item's components once and keeps them. A null item, or one that lacks a component,
// leaves the reference empty, which is why users of an entry test ui, data and formationControl
// before use.
UtilUIStandbyPlayersInfo::PLAYERINFO::PLAYERINFO(engine::SceneObject* item, int listPosition)
    : go(item), indexOfList(listPosition) {
    if (!item) return;
    ui = item->GetComponent<UtilUIStandbyPlayerAppearance>();
    data = item->GetComponent<UtilUIStandbyPlayerAppearanceData>();
    formationControl = item->FindChild<UtilUIStandbyPlayerFormationControl>("Arrow");
}

void UtilUIStandbyPlayersInfo::Start() {
    if (engine::ui::ScrollBar* bar = scrollBar.Get())
        if (!bar->Enabled()) bar->Enabled(true);
}

// Without a grid the width is 0, which the callers treat as nothing to measure.
float UtilUIStandbyPlayersInfo::CellWidth() const { return grid ? grid->m_cellWidth : 0.0f; }

// The panel's object is what moves when the strip scrolls, so its local position serves as the
// scroll offset throughout this class.
engine::SceneObject* UtilUIStandbyPlayersInfo::PanelObject() const {
    engine::ui::ScrollView* view = scrollView.Get();
    engine::ui::Panel* panel = view ? view->GetPanel() : nullptr;
    return panel ? &panel->GetObject() : nullptr;
}

// ---- Building the strip ----

void UtilUIStandbyPlayersInfo::Init(const std::vector<std::shared_ptr<PlayerData>>& heroes, const TeamData&,
                                    int selectID) {
    AutoCreatByTemplate* maker = autoCreat.Get();
    engine::SceneObject* templ = maker ? maker->Template.Get() : nullptr;
    // The template's size is the grid's cell.
    float cellWidth = CellWidth();
    float cellHeight = grid ? grid->m_cellHeight : 0.0f;
    if (templ) {
        // The template is active only while it is being measured, and goes off again so that it
        // does not appear as an item itself.
        templ->SetActive(true);
        if (auto* widget = templ->GetComponent<engine::ui::Widget>()) {
            cellWidth = static_cast<float>(widget->Width());
            cellHeight = static_cast<float>(widget->Height());
        }
        templ->SetActive(false);
    }
    if (grid) {
        grid->m_cellWidth = cellWidth;
        grid->m_cellHeight = cellHeight;
    }
    // One item per hero, in the list's order; an item's name carries the hero's list position.
    for (std::size_t p = 0; p < heroes.size(); ++p) {
        const std::shared_ptr<PlayerData>& hero = heroes[p];
        // Null entries, repeated heroes and hidden heroes get no item, so a list position can
        // differ from a place in lsSortOrder. Heroes 5, 5 and 8 give items for list positions 0
        // and 2, while lsSortOrder holds 5 and 8 at places 0 and 1.
        if (!hero || dictPlayersInfo.count(hero->heroIndex) || hero->unlockNeedTeamLevel == kHiddenHeroLevel)
            continue;
        engine::SceneObject* item = maker ? maker->CreateCopy(static_cast<int>(p)) : nullptr;
        if (!item) continue;
        auto entry = std::make_shared<PLAYERINFO>(item, static_cast<int>(p));
        // The template was switched off above, so the copy is switched on explicitly.
        item->SetActive(true);
        lsSortOrder.push_back(hero->heroIndex);
        dictPlayersInfo[hero->heroIndex] = entry;
        dictMapPlayerInfo[item] = hero->heroIndex;
        if (UtilUIStandbyPlayerAppearanceData* data = entry->data.Get())
            data->Init(hero, DataCenter::Conf().GetHeroDataByIndex(hero->heroIndex));
        if (UtilUIStandbyPlayerAppearance* look = entry->ui.Get()) {
            // The item reports only its object; the handlers find the entry again through
            // dictMapPlayerInfo.
            look->ItemClickedEvent = [this](engine::SceneObject* o) {
                HandlePlayerAppearanceItemBtnClickedEvent(o);
            };
            look->UnlockBtnClickedEvent = [this](engine::SceneObject* o) {
                HandlePlayerAppearanceItemUnlockBtnClickedEvent(o);
            };
        }
        if (UtilUIStandbyPlayerFormationControl* handle = entry->formationControl.Get()) {
            handle->BlindFuntion(
                [this](engine::SceneObject* o, bool pressed) {
                    HandlePlayerFormationControlPressEvent(o, pressed);
                },
                [this](engine::SceneObject* o) { HandlePlayerFormationControlDragStartEvent(o); },
                [this](engine::SceneObject* o, engine::Vector2 d) {
                    HandlePlayerFormationControlDragMovedEvent(o, d);
                },
                [this](engine::SceneObject* o) { HandlePlayerFormationControlDragReleasedEvent(o); });
            // The handle's touch area is stretched to a full cell.
            if (auto* area = handle->GetObject().GetComponent<engine::ui::HitArea>())
                area->m_size = engine::Vector2(cellWidth, cellHeight);
        }
        // Comes after data->Init, since UpdateBaseUI returns without drawing when the entry has no
        // player data.
        UpdateBaseUI(hero->heroIndex, false);
    }
    // Laid out now; the first layout aligns the selected hero and shows the first icons.
    if (scrollView) scrollView->onDragFinished.Add(this, [this] { HandleScrollViewDragFinishEvent(); });
    // Has to be set before Reposition below, because InitOnGridFinished reads it to choose the
    // hero to align.
    needSelectStoreItemIndex = selectID;
    if (grid) {
        m_gridListening = grid.Get();
        m_gridCallback = grid->onReposition.Add(this, [this] { InitOnGridFinished(); });
    }
    UIDialogManager::ShowBusy(kInitBusyId, true);
    // Set before the layout is requested, so that ShowPlayersAppearanceItemUI finds it and takes
    // down the busy sign shown above, even if the layout reports back during the call.
    bInit = true;
    if (grid) grid->Reposition();
}

void UtilUIStandbyPlayersInfo::InitOnGridFinished() {
    PLAYERINFO* entry = GetPlayerInfoById(needSelectStoreItemIndex);
    engine::SceneObject* target = nullptr;
    if (entry && entry->data && entry->data->playData) {
        const int site = entry->data->playData->siteNum;
        // The site number is an index into the squad toggles. Site 2 lines the hero up with the
        // third toggle, while -1 fails the range test and leaves the strip where the layout put
        // it.
        if (site >= 0 && static_cast<std::size_t>(site) < m_teamPlayersToggle.size() &&
            m_teamPlayersToggle[static_cast<std::size_t>(site)])
            target = &m_teamPlayersToggle[static_cast<std::size_t>(site)]->GetObject();
    }
    if (target) SetPlayerInTheTargetGOCenterOfTheView(needSelectStoreItemIndex, target);
    // The first layout is the only one that should align and reveal, so the listener goes now. The
    // callback id belongs to the grid it was added to, hence the comparison before removal.
    if (m_gridListening && grid.Get() == m_gridListening) grid->onReposition.Remove(m_gridCallback);
    m_gridListening = nullptr;
    // Called directly because without a target no spring starts, and nothing else would reveal the
    // first items.
    HandleScrollViewDragFinishEvent();
}

UtilUIStandbyPlayersInfo::PLAYERINFO* UtilUIStandbyPlayersInfo::GetPlayerInfoById(int heroIndex) const {
    auto it = dictPlayersInfo.find(heroIndex);
    return it == dictPlayersInfo.end() ? nullptr : it->second.get();
}

// Resolves an item object in two steps, object to hero index and hero index to entry. An object
// that is not an item of this strip gives null.
UtilUIStandbyPlayersInfo::PLAYERINFO* UtilUIStandbyPlayersInfo::EntryOf(
    const engine::SceneObject* item) const {
    auto it = dictMapPlayerInfo.find(item);
    return it == dictMapPlayerInfo.end() ? nullptr : GetPlayerInfoById(it->second);
}

// ---- Aligning ----

void UtilUIStandbyPlayersInfo::SelectPlayerInTheCenterOfTheView(int heroIndex) {
    // Only noted here. The selection itself happens in the visibility pass that follows the
    // spring, once the hero is in view and its model has been requested.
    needSelectStoreItemIndex = heroIndex;
    PLAYERINFO* entry = GetPlayerInfoById(heroIndex);
    const int site = entry && entry->data && entry->data->playData ? entry->data->playData->siteNum : -1;
    engine::SceneObject* target = nullptr;
    if (site >= 0 && static_cast<std::size_t>(site) < m_teamPlayersToggle.size() &&
        m_teamPlayersToggle[static_cast<std::size_t>(site)])
        target = &m_teamPlayersToggle[static_cast<std::size_t>(site)]->GetObject();
    // A hero without a site has nothing to line up with.
    if (target) SetPlayerInTheTargetGOCenterOfTheView(heroIndex, target);
}

// Moves the panel to a position along the axes on which the view scrolls; the other axis keeps its
// present value. The end of the spring is handled like the end of a drag, so the newly visible
// items get their models.
void UtilUIStandbyPlayersInfo::SpringTo(engine::Vector3 position) {
    engine::SceneObject* panelObject = PanelObject();
    engine::ui::ScrollView* view = scrollView.Get();
    if (!panelObject || !view) return;
    const engine::Vector3 current = panelObject->GetTransform().LocalPosition();
    const bool horizontal = view->m_movement != engine::ui::ScrollView::Movement::Vertical;
    const bool vertical = view->m_movement != engine::ui::ScrollView::Movement::Horizontal;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (engine::ui::SpringPanel* spring =
            engine::ui::SpringPanel::Begin(*panelObject, position, kSpringStrength))
        spring->onFinished = [this] { HandleScrollViewDragFinishEvent(); };
}

// Lines the item up with a target elsewhere on the screen, such as a squad toggle, by its x
// position alone. It needs a panel that clips; otherwise nothing moves.
void UtilUIStandbyPlayersInfo::SetPlayerInTheTargetGOCenterOfTheView(int heroIndex,
                                                                     engine::SceneObject* target) {
    engine::Log::Warning("SetPlayerInTheTargetGOCenterOfTheView " + std::to_string(heroIndex));
    PLAYERINFO* entry = GetPlayerInfoById(heroIndex);
    engine::ui::ScrollView* view = scrollView.Get();
    engine::ui::Panel* panel = view ? view->GetPanel() : nullptr;
    if (!entry || !entry->go || !panel || panel->m_clipping != engine::ui::Panel::Clipping::Clip || !target)
        return;
    engine::Transform& panelTransform = panel->GetTransform();
    // The negated position of the item inside the panel is the scroll offset that brings the item
    // to the origin.
    const engine::Vector3 offset =
        panelTransform.InverseTransformPoint(entry->go->GetTransform().Position()) * -1.0f;
    engine::ui::Root* root = GetObject().GetComponentInParent<engine::ui::Root>();
    const engine::Vector3 world = target->GetTransform().Position();
    const engine::Vector3 t = root ? root->GetTransform().InverseTransformPoint(world) : world;
    // Adding the target's x moves the item from the origin to the target. An item at 900 in the
    // panel and a target at 200 give -900 + 200 = -700, and at that offset the item appears at
    // 200.
    const engine::Vector3 position(offset.x + t.x, offset.y, offset.z);
    engine::Log::Warning("SetPlayerInTheTargetGOCenterOfTheView " + UIUtil::VectorText(offset) + "," +
                         UIUtil::VectorText(t) + "|" + UIUtil::VectorText(position));
    SpringTo(position);
}

// Centres an item, except near the ends of the list, where the strip stops with its first or last
// item at the screen edge so that no empty space shows.
void UtilUIStandbyPlayersInfo::SetPlayerInTheCenterOfTheView(int heroIndex, const std::vector<int>& list) {
    PLAYERINFO* entry = GetPlayerInfoById(heroIndex);
    engine::ui::ScrollView* view = scrollView.Get();
    engine::ui::Panel* panel = view ? view->GetPanel() : nullptr;
    if (!entry || !entry->go || !panel || panel->m_clipping != engine::ui::Panel::Clipping::Clip ||
        list.empty())
        return;
    const float itemWidth =
        entry->ui && entry->ui->m_widget ? static_cast<float>(entry->ui->m_widget->Width()) : CellWidth();
    if (itemWidth <= 0.0f) return;
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    // Number of items that reach from the screen's edge to its middle, rounded up. A screen of
    // 1000 and items of 300 give 500 / 300 = 1.67, so d is 2.
    const int d = static_cast<int>(std::ceil(screenWidth * 0.5f / itemWidth));
    auto localOf = [](int hero, const UtilUIStandbyPlayersInfo& self) {
        PLAYERINFO* e = self.GetPlayerInfoById(hero);
        return e && e->go ? e->go->GetTransform().LocalPosition() : engine::Vector3{};
    };
    const float shift = screenWidth * 0.5f - itemWidth * 0.5f;
    engine::Vector3 position = entry->go->GetTransform().LocalPosition() * -1.0f;
    // With d at 2 this holds for list position 0 only. The first item is placed at the origin and
    // then moved left by shift, here 500 - 150 = 350, which brings its left edge to the screen's
    // edge.
    if (entry->indexOfList + 1 < d) {
        position = localOf(list.front(), *this) * -1.0f;
        position.x -= shift;
        // An x this far away makes the next visibility pass see a large movement, so it is not
        // skipped as a strip at rest.
        lastScrollViewPosition = {99999.0f, 999.0f, 999.0f};
    } else if (static_cast<int>(list.size()) - d < entry->indexOfList + 1) {
        // The mirror case: with ten heroes and d at 2, list positions 8 and 9 satisfy 10 - 2 <
        // position + 1, and the last item is moved right by shift instead.
        position = localOf(list.back(), *this) * -1.0f;
        position.x += shift;
        lastScrollViewPosition = {99999.0f, 999.0f, 999.0f};
    }
    SpringTo(position);
}

// ---- Visibility and models ----

void UtilUIStandbyPlayersInfo::HandleScrollViewDragFinishEvent() {
    engine::SceneObject* panelObject = PanelObject();
    if (!panelObject) return;
    const engine::Vector3 now = panelObject->GetTransform().LocalPosition();
    // Only x counts. If the strip has hardly moved since the last pass, the visible set is taken
    // as unchanged and the work below is skipped.
    if (std::fabs(now.x - lastScrollViewPosition.x) <= kRestDistance) return;
    lastScrollViewPosition = now;
    lsVisablPlayersAppearance = CheckIsVisablPlayersAppearance();
    bool made = false;
    // Loops over a copy, so the loop stays valid even if the member list is replaced by something
    // called inside it.
    for (int hero : std::vector<int>(lsVisablPlayersAppearance)) {
        PLAYERINFO* entry = GetPlayerInfoById(hero);
        if (!entry) continue;
        // The call stands left of the || so that it runs for every hero without a model; the other
        // way round, the first success would stop further models from being created.
        if (!entry->data || !entry->data->MODELGO()) made = CreatePlayersModel(hero, hero) || made;
        // Selection follows model creation on purpose. SelectPlayer records the hero even without
        // a model and ignores a second call for the same hero, so an earlier call would leave the
        // halo and outline out.
        if (hero == needSelectStoreItemIndex) SelectPlayer(hero);
    }
    if (!made) {
        // With no new model there is nothing to wait for, and the items are revealed at once.
        ShowPlayersAppearanceItemUI();
        return;
    }
    UIDialogManager::ShowBusy(kModelBusyId, true);
    // New models get some time before their icons are shown. The busy sign stays up until the
    // delayed call takes it down.
    Invoke([this] { ShowPlayersAppearanceItemUI(); }, kModelDelaySeconds, "ShowPlayersAppearanceItemUI");
}

// Turns the scroll offset into the range of cells on the screen and returns the hero indexes found
// there in strip order. The result is empty without a panel or a cell width.
std::vector<int> UtilUIStandbyPlayersInfo::CheckIsVisablPlayersAppearance() const {
    std::vector<int> visible;
    engine::SceneObject* panelObject = PanelObject();
    const float cell = CellWidth();
    if (!panelObject || cell <= 0.0f) return visible;
    const float x = panelObject->GetTransform().LocalPosition().x;
    // scrollView needs no test of its own here, since PanelObject returns null without it.
    const float w = scrollView->ViewRect().width;
    // The offset goes negative as the strip moves left. With x at -650, cells of 300 and a view of
    // 1000, first is 650 / 300 = 2 and end is 1650 / 300 = 5, plus 1, so cells 2 to 5 count,
    // including those cut by an edge.
    const int first = x > 0.0f ? 0 : static_cast<int>(std::fabs(x) / cell);
    const int end = static_cast<int>((std::fabs(x) + w) / cell) + 1;
    UIUtil::PDebug("{" + std::to_string(first) + "," + std::to_string(end) + ")", "1-4");
    // The range can run past the last hero and is cut to the list: with four heroes, cells 2 to 5
    // yield only places 2 and 3.
    for (int i = first; i < end; ++i)
        if (i >= 0 && static_cast<std::size_t>(i) < lsSortOrder.size())
            visible.push_back(lsSortOrder[static_cast<std::size_t>(i)]);
    return visible;
}

// Registers the hero's model under a slot and stores the resulting object in the item's data. The
// return value tells the caller whether there is a model to wait for. The caller passes the hero
// index as slot, and ShowPlayersAppearanceItemUI relies on that when it asks GetTexUV for the same
// number.
bool UtilUIStandbyPlayersInfo::CreatePlayersModel(int slot, int heroIndex) {
    PLAYERINFO* entry = GetPlayerInfoById(heroIndex);
    UITeamModelManager* models = m_modelManagerScript.Get();
    // A hero without a record has no model to show, and nothing to wait for.
    if (!entry || !entry->data || !entry->data->HEROCONF() || !models) return false;
    const UtilUIStandbyPlayerAppearanceData& data = *entry->data;
    models->AddModelInfo_Force(slot, data.NAME(), data.MODELFILENAME(), data.CHARACTERTYPE(),
                               data.WEAPONTYPE(), Defined::RANK_TYPE::WHITE, true, 10.0f);
    entry->data->MODELGO(models->GetModel(slot));
    return models->dictModelInfos.contains(slot);
}

// Reveals the items of the latest visible list. It may run after a delay, so it reads the member
// as it stands then, not the list that was current when the call was scheduled.
void UtilUIStandbyPlayersInfo::ShowPlayersAppearanceItemUI() {
    for (int hero : lsVisablPlayersAppearance) {
        PLAYERINFO* entry = GetPlayerInfoById(hero);
        if (!entry || !entry->ui) continue;
        entry->ui->SetItemVisable(true);
        // The UV rectangle picks this hero's part of the models' texture for the icon.
        if (m_modelManagerScript) entry->ui->UpdateIconUV(m_modelManagerScript->GetTexUV(hero));
        entry->ui->HideDefaultModelIcon();
    }
    UIDialogManager::ShowBusy(kModelBusyId, false);
    // The sign raised by Init is taken down once, by the first reveal; later passes only clear the
    // model sign.
    if (bInit) {
        UIDialogManager::ShowBusy(kInitBusyId, false);
        bInit = false;
    }
}

// ---- Selecting and drawing ----

void UtilUIStandbyPlayersInfo::SelectPlayer(int heroIndex) {
    // Choosing the selected hero again does nothing, so its voice and animation do not restart.
    if (heroIndex == nowSelectStoreItemIndex) return;
    if (PLAYERINFO* old = GetPlayerInfoById(nowSelectStoreItemIndex))
        if (old->data && old->data->MODELGO()) {
            // The effects come off the old model before the index changes, as
            // nowSelectStoreItemIndex is the only record of which model carries them.
            SetPlayerModelHaloEffectVisable(false, old->data->MODELGO(), selectPlayerEffectPrefab.Get());
            SetPlayerModelOutLineEffectVisable(false, old->data->MODELGO(), kOutlineWidth);
        }
    // Both indexes move together, so a later visibility pass does not return to a hero that was
    // wanted earlier.
    needSelectStoreItemIndex = nowSelectStoreItemIndex = heroIndex;
    PLAYERINFO* entry = GetPlayerInfoById(heroIndex);
    engine::SceneObject* model = entry && entry->data ? entry->data->MODELGO() : nullptr;
    // The hero counts as selected even without a model; only the effects, voice and animation are
    // left out.
    if (!model) return;
    SetPlayerModelHaloEffectVisable(true, model, selectPlayerEffectPrefab.Get());
    SetPlayerModelOutLineEffectVisable(true, model, kOutlineWidth);
    if (auto* talk = model->GetComponentInChildren<AudioTalkManager>()) talk->PlaySelect();
    if (auto* anim = model->GetComponentInChildren<UITeamModelAnimationManager>()) anim->PlayShowAnim(false);
}

// Redraws an item from its player data. Passing hide makes the item transparent at the end, while
// false leaves its visibility as it was and does not reveal it.
void UtilUIStandbyPlayersInfo::UpdateBaseUI(int heroIndex, bool hide) {
    PLAYERINFO* entry = GetPlayerInfoById(heroIndex);
    if (!entry || !entry->data || !entry->data->playData || !entry->ui) return;
    const PlayerData& hero = *entry->data->playData;
    UtilUIStandbyPlayerAppearance& look = *entry->ui;
    engine::Log::Warning(std::to_string(heroIndex) + " , " + TeamText::StateName(hero.state) +
                         ",UNLOCKLEVEL " + std::to_string(hero.unlockNeedTeamLevel) + ",INACTIVEMONEY " +
                         std::to_string(hero.unlockCost));
    // A siteNum of -1 means that the hero is not in the squad.
    look.SetInTeamTagVisable(hero.siteNum != -1);
    look.UpdatePlayerAppearanceState(hero.state);
    look.UpdateInActiveCostIcon(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(hero.costType));
    look.UpdateInActiveCost(TeamText::Grouped(hero.unlockCost));
    look.UpdateCombat(TeamText::Grouped(hero.combat));
    // Tested before the general case, which would otherwise print this special value as a level. A
    // level of 0 matches neither branch and leaves the label's text alone.
    if (hero.unlockNeedTeamLevel == kComingSoonLevel)
        look.UpdateUnlockedLevel("coming soon");
    else if (hero.unlockNeedTeamLevel > 0)
        look.UpdateUnlockedLevel("UNLOCK AT TEAM LEVEL " + std::to_string(hero.unlockNeedTeamLevel));
    if (hide) look.SetItemVisable(false);
}

void UtilUIStandbyPlayersInfo::UpdateAllStandbyPlayersUI() {
    for (int hero : lsSortOrder) UpdateBaseUI(hero, false);
}

// ---- Events of the items ----

void UtilUIStandbyPlayersInfo::BlindFunction(std::function<void(PLAYERINFO&, bool)> press,
                                             std::function<void(PLAYERINFO&)> start,
                                             std::function<void(engine::SceneObject*, engine::Vector2)> move,
                                             std::function<void(engine::SceneObject*)> release) {
    FormationControlPressTouchEvent = std::move(press);
    FormationControlDropStartTouchEvent = std::move(start);
    FormationControlDropMovedTouchEvent = std::move(move);
    FormationControlDropReleasedTouchEvent = std::move(release);
}

void UtilUIStandbyPlayersInfo::HandlePlayerAppearanceItemBtnClickedEvent(engine::SceneObject* item) {
    PLAYERINFO* entry = EntryOf(item);
    if (!entry) return;
    // The index operator would insert a missing key, but EntryOf has just shown that the item is
    // in the map. Selection comes first, so the listener already sees the new hero as selected.
    SelectPlayer(dictMapPlayerInfo[item]);
    if (ItemClickedEvent)
        ItemClickedEvent(*entry);
    else
        MissingDelegate();
}

void UtilUIStandbyPlayersInfo::HandlePlayerAppearanceItemUnlockBtnClickedEvent(engine::SceneObject* item) {
    PLAYERINFO* entry = EntryOf(item);
    if (!entry) return;
    if (ItemUnlockClickedEvent)
        ItemUnlockClickedEvent(*entry);
    else
        MissingDelegate();
}

void UtilUIStandbyPlayersInfo::HandlePlayerFormationControlPressEvent(engine::SceneObject* item,
                                                                      bool pressed) {
    PLAYERINFO* entry = EntryOf(item);
    if (!entry) return;
    if (FormationControlPressTouchEvent)
        FormationControlPressTouchEvent(*entry, pressed);
    else
        MissingDelegate();
}

void UtilUIStandbyPlayersInfo::HandlePlayerFormationControlDragStartEvent(engine::SceneObject* item) {
    // Starting a drag counts as a click too: the hero is selected and ItemClickedEvent fires
    // before the drag start is reported. The entry is looked up only afterwards, so it reflects
    // whatever the click listener did.
    HandlePlayerAppearanceItemBtnClickedEvent(item);
    PLAYERINFO* entry = EntryOf(item);
    if (!entry) return;
    if (FormationControlDropStartTouchEvent)
        FormationControlDropStartTouchEvent(*entry);
    else
        MissingDelegate();
}

// The object is whatever lies under the finger, not necessarily an item of this strip, so it is
// passed on without an entry lookup. The release handler below does the same with the drop
// surface.
void UtilUIStandbyPlayersInfo::HandlePlayerFormationControlDragMovedEvent(engine::SceneObject* object,
                                                                          engine::Vector2 delta) {
    if (FormationControlDropMovedTouchEvent)
        FormationControlDropMovedTouchEvent(object, delta);
    else
        MissingDelegate();
}

void UtilUIStandbyPlayersInfo::HandlePlayerFormationControlDragReleasedEvent(engine::SceneObject* object) {
    if (FormationControlDropReleasedTouchEvent)
        FormationControlDropReleasedTouchEvent(object);
    else
        MissingDelegate();
}

void UtilUIStandbyPlayersInfo::Describe(engine::TypeDescriber<UtilUIStandbyPlayersInfo>& d) {
    d.Param("m_modelManagerScript", &UtilUIStandbyPlayersInfo::m_modelManagerScript);
    d.Param("scrollView", &UtilUIStandbyPlayersInfo::scrollView);
    d.Param("grid", &UtilUIStandbyPlayersInfo::grid);
    d.Param("scrollBar", &UtilUIStandbyPlayersInfo::scrollBar);
    d.Param("autoCreat", &UtilUIStandbyPlayersInfo::autoCreat);
    d.Param("selectPlayerEffectPrefab", &UtilUIStandbyPlayersInfo::selectPlayerEffectPrefab);
    d.Param("m_teamPlayersToggle", &UtilUIStandbyPlayersInfo::m_teamPlayersToggle);
    // Both methods are also called directly within this class; the messages make them reachable by
    // name as well.
    d.Message("HandleScrollViewDragFinishEvent", &UtilUIStandbyPlayersInfo::HandleScrollViewDragFinishEvent);
    d.Message("ShowPlayersAppearanceItemUI", &UtilUIStandbyPlayersInfo::ShowPlayersAppearanceItemUI);
}

}  // namespace VornQel
