/*
 * Draws map points over a 3D scene by turning each mark's world position into a UI position, again
 * on every Update. A point component wraps its template's look objects in Awake, then Init stores
 * the state, picks one look by index, hides the others and binds the click callback. The overlay
 * clones the templates, calls Init on the clones and keeps them in two lists, which the Clear
 * methods empty by destroying the objects. Clicks and toggle changes go out through std::function
 * members, and an unbound one ends in a debug line. Most steps skip a missing object instead of
 * failing.
 */
#include "home/UtilUIBaseMapInfo.h"

#include "data/Util.h"
#include "engine/input/Input.h"
#include "engine/ui/Tween.h"
#include "home/SolidMapCameraControl.h"
#include "home/ZoomInfoScript.h"
#include "ui/UIUtil.h"

namespace VornQel {

// The handlers below call this only with nullptr, to get the debug line: their own events take
// arguments, so they invoke those directly.
void RunDelegate(const std::function<void()>& callback) {
    if (callback)
        callback();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

namespace {

// The UI point of a 3D mark as the map camera sees it.
bool MarkToUI(const engine::Ref<engine::SceneObject>& mark, engine::Vector3& ui) {
    // The camera is looked up on each call, so nothing here holds a pointer to a camera that has
    // gone.
    SolidMapCameraControl* camera = SolidMapCameraControl::s_statics.mInstance.Get();
    // On false the output is left untouched, and callers then keep the position they already had.
    if (!mark || !camera) return false;
    const engine::Vector3 viewport = camera->WorldToScreenViewPort(mark->GetTransform().Position());
    // The viewport point is a fraction of the screen, so it is multiplied by the size in pixels:
    // (0.5, 0.25) on a 1136 x 640 screen becomes (568, 160).
    const engine::Vector3 screen(viewport.x * static_cast<float>(engine::Screen::Width()),
                                 viewport.y * static_cast<float>(engine::Screen::Height()), 0);
    ui = Util::ScreenPointToUI(screen);
    return true;
}

// Climbs the given number of parents; 0 would give the object's own transform. A missing object or
// a chain that ends too early gives nullptr, which callers must test.
engine::Transform* Ancestor(const engine::Ref<engine::SceneObject>& go, int levels) {
    if (!go) return nullptr;
    engine::Transform* t = &go->GetTransform();
    for (int i = 0; i < levels && t; ++i) t = t->Parent();
    return t;
}

}  // namespace

// ---- Stage point ----

void UtilUIBaseStagePointInfoData::UtilUIBaseStagePointInfo::UpdateIcon(const std::string& spriteName) {
    // The sprite name has to be set first, because the pixel-perfect size is taken from the sprite
    // that is then current.
    if (engine::ui::Sprite* icon = m_icon.Get()) {
        icon->SpriteName(spriteName);
        icon->MakePixelPerfect();
    }
}

void UtilUIBaseStagePointInfoData::UtilUIBaseStagePointInfo::SetVisable(bool visible) {
    if (go) go->SetActive(visible);
}

void UtilUIBaseStagePointInfoData::UtilUIBaseStagePointInfo::UpdatePosition(const engine::Vector3& position) {
    // Moves the parent and not the look, so the look keeps its own offset inside that parent.
    if (engine::Transform* parent = Ancestor(go, 1)) parent->LocalPosition(position);
}

void UtilUIBaseStagePointInfoData::UtilUIBaseStagePointInfo::UpdatePositionSelf() {
    engine::Vector3 ui;
    // Without a mark or a camera the look stays where the last placement put it.
    if (MarkToUI(solidMapTrans, ui)) UpdatePosition(ui);
}

void UtilUIBaseStagePointInfoData::UtilUIBaseStagePointInfo::UpdateName(const std::string& text) {
    if (m_nameLabel) m_nameLabel->Text(text);
}

void UtilUIBaseStagePointInfoData::UtilUIBaseStagePointInfo::UpdateState(bool unlock, bool /*clear*/) {
    if (m_nameLabel) m_nameLabel->m_color = unlock ? engine::Color::White() : UIUtil::UIGrayColor;
    if (engine::ui::ImageButton* button = m_Btn.Get()) {
        const std::string sprite = unlock ? button->m_disabledSprite : button->m_normalSprite;
        button->m_hoverSprite = sprite;
        button->m_pressedSprite = sprite;
        // Off and on again, so that it shows its state anew.
        button->Enabled(false);
        button->Enabled(true);
    }
}

// Two separate tweens make up the effect: a scale tween on the "Sprite" child of the button's
// parent, and a position tween on the button itself. Either may be absent from a look, and the
// other is still switched.
void UtilUIBaseStagePointInfoData::UtilUIBaseStagePointInfo::SetEffectVisable(bool visible) {
    if (!m_Btn) return;
    if (engine::Transform* parent = m_Btn->GetTransform().Parent())
        if (engine::Transform* sprite = parent->Find("Sprite"))
            if (auto* scale = sprite->GetObject().GetComponent<engine::ui::TweenScale>())
                scale->Enabled(visible);
    if (auto* move = m_Btn->GetComponent<engine::ui::TweenPosition>()) move->Enabled(visible);
}

// Fills UIS in the order of looks, since uiState is used as an index into it. Init depends on this
// list: while it is empty, Init stores the state but shows nothing.
void UtilUIBaseStagePointInfoData::Awake() {
    UIS.clear();
    for (const auto& look : looks) {
        UtilUIBaseStagePointInfo info;
        info.go = look;
        if (look) {
            info.m_Btn = look->FindChild<engine::ui::ImageButton>("Button");
            info.m_nameLabel = look->FindChild<engine::ui::Label>("Name");
            info.m_icon = look->FindChild<engine::ui::Sprite>("Icon");
            // The handler reads StageBtnClickedEvent at the time of the click, so the callback can
            // be set or replaced after this binding.
            if (info.m_Btn) info.m_Btn->onClick.Add(this, [this] { HandleEvent_StageBtnClicked(); });
        }
        // An empty look is still pushed, otherwise the looks after it would move down one index
        // and no longer match uiState.
        UIS.push_back(std::move(info));
    }
}

UtilUIBaseStagePointInfoData::UtilUIBaseStagePointInfo* UtilUIBaseStagePointInfoData::UI() {
    // The sign is tested before the cast, as a negative state would turn into a huge index. A
    // template with fewer looks than the state needs gives nullptr.
    return uiState >= 0 && static_cast<std::size_t>(uiState) < UIS.size()
               ? &UIS[static_cast<std::size_t>(uiState)]
               : nullptr;
}

// The state must be stored before UI() is called, because UI() chooses the look from it.
void UtilUIBaseStagePointInfoData::Init(int pointId, bool unlock, engine::SceneObject* mark,
                                        std::function<void(UtilUIBaseStagePointInfoData&)> onClick,
                                        bool clear, bool current, const std::string& iconName,
                                        const engine::Vector3& position, const std::string& name) {
    bUnlock = unlock;
    id = pointId;
    bClear = clear;
    // Cleared outranks current: a point that is both gets 1, one that is only current gets 0, and
    // one that is neither gets 2.
    uiState = clear ? 1 : current ? 0 : 2;
    StageBtnClickedEvent = std::move(onClick);
    UtilUIBaseStagePointInfo* look = UI();
    if (look) look->UpdateIcon(iconName);
    // Every look receives the mark, but all are hidden first so that a look left active in the
    // template cannot show beside the chosen one.
    for (auto& each : UIS) {
        each.SetVisable(false);
        each.solidMapTrans = mark;
    }
    if (!look) return;
    look->UpdatePosition(position);
    // The given position is only the fallback: when the mark can be projected, its point replaces
    // it before the look becomes visible.
    look->UpdatePositionSelf();
    look->SetVisable(true);
    // An empty name falls back to the id, so point 7 reads "STAGE 7".
    look->UpdateName(name.empty() ? "STAGE " + std::to_string(id) : name);
}

void UtilUIBaseStagePointInfoData::Update() {
    // Only the chosen look is moved; the hidden ones keep their old place.
    if (UtilUIBaseStagePointInfo* look = UI()) look->UpdatePositionSelf();
}

void UtilUIBaseStagePointInfoData::HandleEvent_StageBtnClicked() {
    if (StageBtnClickedEvent)
        StageBtnClickedEvent(*this);
    else
        RunDelegate(nullptr);
}

// ---- Wave point ----

void UtilUIBaseWavePointInfoData::UtilUIBaseWavePointInfo::SetVisable(bool visible) {
    if (go) go->SetActive(visible);
}

void UtilUIBaseWavePointInfoData::UtilUIBaseWavePointInfo::UpdatePosition(const engine::Vector3& position,
                                                                          engine::Vector2 pictureSize) {
    // Each axis is scaled by itself and z passes through. With a picture of 2272 x 1280, the
    // position (568, 320) becomes 568 / 1136 * 2272 = 1136 and 320 / 640 * 1280 = 640.
    UpdatePosition(engine::Vector3(position.x / kReferenceWidth * pictureSize.x,
                                   position.y / kReferenceHeight * pictureSize.y, position.z));
}

void UtilUIBaseWavePointInfoData::UtilUIBaseWavePointInfo::UpdatePosition(const engine::Vector3& position) {
    // Two levels up here, against one for a stage point, so the wave template needs that extra
    // level between its root and the looks.
    if (engine::Transform* grandparent = Ancestor(go, 2)) grandparent->LocalPosition(position);
}

void UtilUIBaseWavePointInfoData::UtilUIBaseWavePointInfo::UpdatePositionSelf() {
    engine::Vector3 ui;
    if (MarkToUI(solidMapTrans, ui)) UpdatePosition(ui);
}

void UtilUIBaseWavePointInfoData::UtilUIBaseWavePointInfo::UpdateStars(int count) {
    if (!m_starsGO) return;
    // Zero and negative counts, such as the initial -1 of iStarsCount, hide the whole star object
    // and never reach ShowStars.
    if (count <= 0) {
        m_starsGO->SetActive(false);
        return;
    }
    m_starsGO->SetActive(true);
    UIUtil::ShowStars(m_starsGO->GetTransform(), count);
}

void UtilUIBaseWavePointInfoData::UtilUIBaseWavePointInfo::UpdateName(const std::string& text) {
    if (m_nameLabel) m_nameLabel->Text(text);
}

void UtilUIBaseWavePointInfoData::Awake() {
    // One builder serves both lists and keeps the order of the look objects, with an entry even
    // for an empty one, since uiState indexes the result.
    auto build = [this](const std::vector<engine::Ref<engine::SceneObject>>& objects,
                        std::vector<UtilUIBaseWavePointInfo>& out) {
        out.clear();
        for (const auto& look : objects) {
            UtilUIBaseWavePointInfo info;
            info.go = look;
            if (look) {
                info.m_Btn = look->FindChild<engine::ui::ImageButton>("Button");
                info.m_nameLabel = look->FindChild<engine::ui::Label>("Name");
                info.m_starsGO = look->FindChild("Stars");
                if (info.m_Btn) info.m_Btn->onClick.Add(this, [this] { HandleEvent_WaveBtnClicked(); });
            }
            out.push_back(std::move(info));
        }
    };
    build(eliteLooks, UISElite);
    build(normalLooks, UISNormal);
}

UtilUIBaseWavePointInfoData::UtilUIBaseWavePointInfo* UtilUIBaseWavePointInfoData::UI() {
    // The list depends on bElite, so that field must be set before the look is asked for.
    auto& looks = Looks();
    return uiState >= 0 && static_cast<std::size_t>(uiState) < looks.size()
               ? &looks[static_cast<std::size_t>(uiState)]
               : nullptr;
}

void UtilUIBaseWavePointInfoData::Init(int pointId, bool elite, int stars, engine::SceneObject* mark,
                                       std::function<void(UtilUIBaseWavePointInfoData&)> onClick,
                                       bool /*drift*/, bool current, const engine::Vector3& position,
                                       engine::Vector2 pictureSize, int depth) {
    bElite = elite;
    bCurrent = current;
    id = pointId;
    // Stars outrank current: 2 stars on the current level give 0, no stars on the current level
    // give 1, and anything else gives 2. The numbering differs from that of the stage points,
    // where 0 is the current one.
    uiState = stars > 0 ? 0 : current ? 1 : 2;
    iStarsCount = stars;
    WaveBtnClickedEvent = std::move(onClick);
    // Both lists are hidden, not just the one in use, because the template holds the elite and the
    // normal looks together.
    for (auto* list : {&UISElite, &UISNormal})
        for (auto& each : *list) {
            each.SetVisable(false);
            each.solidMapTrans = mark;
        }
    if (UtilUIBaseWavePointInfo* look = UI()) {
        look->SetVisable(true);
        // The scaled position comes first and the mark's projection overrides it where there is
        // one; the reverse order would leave the point off its mark until the next Update.
        look->UpdatePosition(position, pictureSize);
        look->UpdatePositionSelf();
        look->UpdateStars(iStarsCount);
    }
    AddEffectSlowyShow();
    // A depth of -1 stands for the point's id: id 12 with -1 gives depth 12, while id 12 with 5
    // gives 5. Points with different ids thus get different panel depths by default.
    SetPanelDepth(depth == -1 ? id : depth);
}

void UtilUIBaseWavePointInfoData::Update() {
    if (UtilUIBaseWavePointInfo* look = UI()) look->UpdatePositionSelf();
}

void UtilUIBaseWavePointInfoData::AddEffectSlowyShow() {
    engine::SceneObject& object = GetObject();
    // The old tween is removed at once, so that a repeated call does not leave two tweens driving
    // the same alpha.
    if (auto* old = object.GetComponent<engine::ui::TweenAlpha>()) engine::DestroyImmediate(old);
    auto* fade = object.AddComponent<engine::ui::TweenAlpha>();
    fade->m_from = 0;
    fade->m_to = 1;
    fade->m_duration = 1;
    fade->m_method = engine::ui::Tweener::Method::EaseInOut;
    fade->m_curve.keys = {{0, 0}, {1, 1}};
    // Alpha is set to 0 right here, so the point does not flash at full strength before the tween
    // takes its first step.
    fade->Value(0);
    fade->PlayForward();
}

void UtilUIBaseWavePointInfoData::SetPanelDepth(int depth) {
    if (panel) panel->Depth(depth);
}

// Changes the stored count and the stars on the current look, but not uiState: which look is shown
// is settled in Init alone.
void UtilUIBaseWavePointInfoData::STARS(int stars) {
    iStarsCount = stars;
    if (UtilUIBaseWavePointInfo* look = UI()) look->UpdateStars(stars);
}

void UtilUIBaseWavePointInfoData::HandleEvent_WaveBtnClicked() {
    if (WaveBtnClickedEvent)
        WaveBtnClickedEvent(*this);
    else
        RunDelegate(nullptr);
}

// ---- Map overlay ----

void UtilUIBaseMapInfo::Describe(engine::TypeDescriber<UtilUIBaseMapInfo>& d) {
    using M = UtilUIBaseMapInfo;
    // The strings are registered separately from the C++ names, so renaming a field does not
    // rename its parameter.
    d.Param("mapEventsParentTran", &M::mapEventsParentTran);
    d.Param("mapTexture", &M::mapTexture);
    d.Param("stagePointTemplate", &M::stagePointTemplate);
    d.Param("wavePointTemplate", &M::wavePointTemplate);
    d.Param("customsDifficultyParentGO", &M::customsDifficultyParentGO);
    d.Param("arrCustomsDifficulty", &M::arrCustomsDifficulty);
    d.Param("parentZoomInfoScript", &M::parentZoomInfoScript);
    d.Param("lsStagePointsTemplate", &M::lsStagePointsTemplate);
    d.Param("lsCustomPoints", &M::lsCustomPoints);
}

void UtilUIBaseMapInfo::Awake() {
    for (std::size_t i = 0; i < arrCustomsDifficulty.size(); ++i) {
        engine::ui::Toggle* toggle = arrCustomsDifficulty[i].Get();
        if (!toggle) continue;
        // Each handler captures its own copy of the index, which is the toggle's place in the
        // array and the number the events report.
        const int index = static_cast<int>(i);
        toggle->onChange.Add(this, [this, index] { HandleToggle(index); });
        // This child button takes the clicks on a locked difficulty;
        // SetCustomDifficultyTUnlockState shows it only while the toggle is locked.
        if (auto* locked = toggle->GetObject().FindChild<engine::ui::Button>("DisableClickMsg"))
            locked->onClick.Add(this, [this, index] { HandleDisableBtn(index); });
    }
}

void UtilUIBaseMapInfo::HandleToggle(int index) {
    // The index was captured in Awake and is not checked again, so the array must not get shorter
    // afterwards.
    engine::ui::Toggle* toggle = arrCustomsDifficulty[static_cast<std::size_t>(index)].Get();
    const bool on = toggle && toggle->Value();
    // Switching off is reported as well as switching on, so the receiver has to look at the second
    // argument.
    if (customsDifficultyToggleStateChangeEvent)
        customsDifficultyToggleStateChangeEvent(index, on);
    else
        RunDelegate(nullptr);
}

void UtilUIBaseMapInfo::HandleDisableBtn(int index) {
    if (customsDifficultyDisableBtnClickEvent)
        customsDifficultyDisableBtnClickEvent(index);
    else
        RunDelegate(nullptr);
}

// Both kinds of point are destroyed here, so whoever shows the map must create the points again
// after this call and not before it.
void UtilUIBaseMapInfo::ShowWorldMap() {
    SetCustomsDifficultyVisable(false);
    ClearStagePoints();
    ClearWavePoints();
    SetCustomPointVisable(1, true);
    if (SolidMapCameraControl* camera = SolidMapCameraControl::s_statics.mInstance.Get())
        camera->m_eMapType = SolidMapCameraControl::MapType::E_World;
}

// The counterpart of ShowWorldMap: the difficulty toggles appear and custom point 1 goes away. The
// area index is handed to the camera, and no points are created here.
void UtilUIBaseMapInfo::ShowAreaMap(int worldIndex) {
    SetCustomsDifficultyVisable(true);
    ClearStagePoints();
    ClearWavePoints();
    SetCustomPointVisable(1, false);
    if (SolidMapCameraControl* camera = SolidMapCameraControl::s_statics.mInstance.Get())
        camera->SetMapType(worldIndex);
}

engine::SceneObject* UtilUIBaseMapInfo::CreateStagePoint(
    int pointId, bool unlock, engine::SceneObject* mark,
    std::function<void(UtilUIBaseStagePointInfoData&)> onClick, bool clear, bool current,
    const std::string& iconName, const engine::Vector3& position, const std::string& name) {
    // On nullptr nothing was created and the click callback is dropped. Element 0 is the parent of
    // the stage points.
    if (!stagePointTemplate || mapEventsParentTran.empty() || !mapEventsParentTran[0]) return nullptr;
    engine::SceneObject* object = engine::Instantiate(*stagePointTemplate, mapEventsParentTran[0].Get());
    object->GetTransform().LocalScale(engine::Vector3::One());
    object->Name("Stage" + std::to_string(pointId));
    auto* point = object->GetComponent<UtilUIBaseStagePointInfoData>();
    // The template has to carry the component: only then is the clone set up and listed, and only
    // listed points are destroyed by ClearStagePoints.
    if (point) {
        point->Init(pointId, unlock, mark, std::move(onClick), clear, current, iconName, position, name);
        dictStagePoints.emplace_back(point);
    }
    return object;
}

engine::SceneObject* UtilUIBaseMapInfo::CreateWavePoint(
    int pointId, bool elite, int stars, engine::SceneObject* mark,
    std::function<void(UtilUIBaseWavePointInfoData&)> onClick, bool drift, bool current,
    const engine::Vector3& position, int depth, const std::string& /*name*/) {
    // Wave points hang under element 1, so at least two parents are needed.
    if (!wavePointTemplate || mapEventsParentTran.size() < 2 || !mapEventsParentTran[1]) return nullptr;
    engine::SceneObject* object = engine::Instantiate(*wavePointTemplate, mapEventsParentTran[1].Get());
    object->GetTransform().LocalScale(engine::Vector3::One());
    // The clone's root starts at the parent's origin; the visible placement is done by Init, on a
    // transform above the chosen look.
    object->GetTransform().LocalPosition(engine::Vector3());
    object->Name("Wave" + std::to_string(pointId));
    engine::Vector2 picture;
    // The picture's size is read for each new point, so a change of the widget's size affects
    // later points and not those already placed.
    if (mapTexture.size() > 1 && mapTexture[1])
        picture = engine::Vector2(static_cast<float>(mapTexture[1]->Width()),
                                  static_cast<float>(mapTexture[1]->Height()));
    auto* point = object->GetComponent<UtilUIBaseWavePointInfoData>();
    if (point) {
        point->Init(pointId, elite, stars, mark, std::move(onClick), drift, current, position, picture,
                    depth);
        dictWavePoints.emplace_back(point);
    }
    return object;
}

void UtilUIBaseMapInfo::ClearStagePoints() {
    // The list is taken out before anything is destroyed, so code that runs during the destruction
    // finds it empty. The clear() that follows matters because a moved-from vector has no
    // guaranteed content.
    auto points = std::move(dictStagePoints);
    dictStagePoints.clear();
    for (auto& point : points)
        if (point) engine::DestroyImmediate(&point->GetObject());
}

// Works as ClearStagePoints does: the whole object of each point goes, not only its component, and
// empty references are skipped.
void UtilUIBaseMapInfo::ClearWavePoints() {
    auto points = std::move(dictWavePoints);
    dictWavePoints.clear();
    for (auto& point : points)
        if (point) engine::DestroyImmediate(&point->GetObject());
}

// Returns plain pointers in creation order, leaving out points that are gone. They must not be
// kept past the next ClearStagePoints.
std::vector<UtilUIBaseStagePointInfoData*> UtilUIBaseMapInfo::StagePoints() const {
    std::vector<UtilUIBaseStagePointInfoData*> out;
    for (const auto& point : dictStagePoints)
        if (point) out.push_back(point.Get());
    return out;
}

std::vector<UtilUIBaseWavePointInfoData*> UtilUIBaseMapInfo::WavePoints() const {
    std::vector<UtilUIBaseWavePointInfoData*> out;
    for (const auto& point : dictWavePoints)
        if (point) out.push_back(point.Get());
    return out;
}

void UtilUIBaseMapInfo::SetCustomsDifficultyVisable(bool visible) {
    if (customsDifficultyParentGO) customsDifficultyParentGO->SetActive(visible);
}

void UtilUIBaseMapInfo::SetCustomsDifficultyChecked(int index, bool on) {
    // An index outside the array is ignored, so callers may pass a difficulty that the layout has
    // no toggle for.
    if (index < 0 || static_cast<std::size_t>(index) >= arrCustomsDifficulty.size()) return;
    if (engine::ui::Toggle* toggle = arrCustomsDifficulty[static_cast<std::size_t>(index)].Get())
        toggle->Value(on);
}

void UtilUIBaseMapInfo::SetCustomDifficultyTUnlockState(int levelMode) {
    for (std::size_t i = 0; i < arrCustomsDifficulty.size() && i < 3; ++i) {
        engine::ui::Toggle* toggle = arrCustomsDifficulty[i].Get();
        if (!toggle) continue;
        // levelMode is the highest open index: 0 opens only the first toggle and locks 1 and 2, 2
        // opens all three, and -1 locks all three.
        const bool locked = static_cast<int>(i) > levelMode;
        if (auto* button = toggle->GetComponent<engine::ui::ImageButton>()) button->IsEnabled(!locked);
        if (engine::SceneObject* message = toggle->GetObject().FindChild("DisableClickMsg"))
            message->SetActive(locked);
        if (locked)
            if (auto* label = toggle->GetObject().FindChild<engine::ui::Label>("Label"))
                label->m_color = UIUtil::UIGrayColor;
    }
}

void UtilUIBaseMapInfo::SetCustomPointVisable(int index, bool visible) {
    if (index >= 0 && static_cast<std::size_t>(index) < lsCustomPoints.size() && lsCustomPoints[index])
        lsCustomPoints[static_cast<std::size_t>(index)]->SetActive(visible);
}

void UtilUIBaseMapInfo::SetCustomPointsVisable(bool visible) {
    for (const auto& point : lsCustomPoints)
        if (point) point->SetActive(visible);
}

// Acts on the objects listed in the layout; the points made by CreateStagePoint are kept in
// dictStagePoints and are not touched.
void UtilUIBaseMapInfo::SetStagePointsVisable(bool visible) {
    for (const auto& point : lsStagePointsTemplate)
        if (point) point->SetActive(visible);
}

// The zoom is the same for the world and the area view; only the duration is passed on.
void UtilUIBaseMapInfo::ZoomIn(bool /*bWorld*/, float duration) {
    if (parentZoomInfoScript) parentZoomInfoScript->ZoomIn(duration);
}

void UtilUIBaseMapInfo::ZoomOut(bool /*bWorld*/, float duration) {
    if (parentZoomInfoScript) parentZoomInfoScript->ZoomOut(duration);
}

}  // namespace VornQel
