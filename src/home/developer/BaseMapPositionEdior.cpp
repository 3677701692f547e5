/*
 * Edits the home map's points by key and lists their positions in the debug GUI. Update runs one
 * action per frame for F1 to F5; F5 ties the points' buttons to BaseMapPointDrag, whose OnDrag
 * then shifts the target, and OnGUI draws what InfoLines collects. Keys and list both fetch the
 * map through MapInfo; without a map the keys do nothing and the list holds just the intro and its
 * two titles.
 */
#include "home/developer/BaseMapPositionEdior.h"

#include "data/DataCenter.h"
#include "engine/debug/Gui.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "home/UINewBaseManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

namespace {

// Null when there is no base manager, so callers have to test the result.
UtilUIBaseMapInfo* MapInfo() {
    UINewBaseManager* base = UINewBaseManager::Instance();
    return base ? base->UIBASEMAPINFO() : nullptr;
}

void MakeDraggable(engine::SceneObject* handle, engine::SceneObject* target) {
    if (!handle || !target) return;
    // An existing drag component is reused and only given the target again. A second one on the
    // same handle would move the point twice per drag.
    auto* drag = handle->GetComponent<BaseMapPointDrag>();
    if (!drag) drag = handle->AddComponent<BaseMapPointDrag>();
    drag->target = target;
}

// The child that a wave point's layout moves: "Elite" for a boss level, else "Normal".
engine::SceneObject* WaveBody(UtilUIBaseWavePointInfoData& point) {
    return point.GetObject().FindChild(point.BELITE() ? "Elite" : "Normal");
}

// The local position is the value that OnDrag changes.
std::string PointLine(const std::string& name, const engine::Transform& t) {
    return name + "'s position: " + UIUtil::VectorText(t.Position()) +
           ", local position: " + UIUtil::VectorText(t.LocalPosition());
}

}  // namespace

void BaseMapPointDrag::OnDrag(engine::Vector2 delta) {
    if (!target) return;
    engine::Transform& t = target->GetTransform();
    // The touch delta is in pixels and must be converted to the parent's space, since the local
    // position is measured there.
    t.LocalPosition(t.LocalPosition() + engine::ui::EventSystem::PixelDeltaIn(t.Parent(), delta));
}

void BaseMapPositionEdior::Awake() { DataCenter::Conf(); }

void BaseMapPositionEdior::Update() {
    using engine::Input;
    using engine::KeyCode;
    UtilUIBaseMapInfo* map = MapInfo();
    if (!map) return;
    if (Input::GetKeyUp(KeyCode::F1)) {
        map->SetStagePointsVisable(false);
        map->ClearWavePoints();
    } else if (Input::GetKeyUp(KeyCode::F2)) {
        // Ids count from 1: with four stage points present the new one gets 5.
        const int id = static_cast<int>(map->StagePoints().size()) + 1;
        map->CreateStagePoint(id, true, nullptr, nullptr, false, false, "", engine::Vector3(), "");
    } else if (Input::GetKeyUp(KeyCode::F3) || Input::GetKeyUp(KeyCode::F4)) {
        // F3 and F4 differ only in the boss argument, which is true when F4 was released.
        const int id = static_cast<int>(map->WavePoints().size()) + 1;
        map->CreateWavePoint(id, Input::GetKeyUp(KeyCode::F4), 1, nullptr, nullptr, false, false,
                             engine::Vector3(), -1, "");
    } else if (Input::GetKeyUp(KeyCode::F5)) {
        // This covers the points that exist at this moment. A stage point moves as a whole, a wave
        // point only by its "Elite" or "Normal" child.
        for (UtilUIBaseStagePointInfoData* point : map->StagePoints())
            if (auto* look = point->UI(); look && look->m_Btn)
                MakeDraggable(&look->m_Btn->GetObject(), &point->GetObject());
        for (UtilUIBaseWavePointInfoData* point : map->WavePoints())
            if (auto* look = point->UI(); look && look->m_Btn)
                MakeDraggable(&look->m_Btn->GetObject(), WaveBody(*point));
    }
}

std::vector<std::string> BaseMapPositionEdior::InfoLines() const {
    std::vector<std::string> lines{introMsg, "========Stages Info List========"};
    UtilUIBaseMapInfo* map = MapInfo();
    if (map)
        for (UtilUIBaseStagePointInfoData* point : map->StagePoints())
            lines.push_back(PointLine(point->GetObject().Name(), point->GetTransform()));
    lines.emplace_back("========Waves Info List========");
    if (map)
        for (UtilUIBaseWavePointInfoData* point : map->WavePoints())
            if (engine::SceneObject* body = WaveBody(*point))
                lines.push_back(PointLine(point->GetObject().Name(), body->GetTransform()));
    return lines;
}

void BaseMapPositionEdior::OnGUI() {
    using engine::debug::Gui;
    const engine::Color white(1, 1, 1, 1), red(1, 0, 0, 1);
    for (const std::string& line : InfoLines()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        const bool title = line.rfind("========", 0) == 0;
        if (line.rfind("========Waves", 0) == 0) Gui::Space(10.0f);
        Gui::SetColor(title ? red : white);
        Gui::Label(line);
        if (title) Gui::Space(3.0f);
    }
    // The last line may have been a red title, so the colour is put back for whatever is drawn
    // next.
    Gui::SetColor(white);
}

}  // namespace VornQel
