/*
 * Places the entries of the inherited list in equal cells. Layout runs once at Start, at once for
 * a later Reposition, and on the next Update when repositionNow was set directly.
 */
#include "team/UICAIDGrid.h"

#include "engine/ui/ScrollView.h"

namespace VornQel {

void UICAIDGrid::Describe(engine::TypeDescriber<UICAIDGrid>& d) {
    d.Param("arrangement", &UICAIDGrid::arrangement,
            {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}});
    d.Param("maxPerLine", &UICAIDGrid::maxPerLine);
    d.Param("cellWidth", &UICAIDGrid::cellWidth);
    d.Param("cellHeight", &UICAIDGrid::cellHeight);
    d.Param("repositionNow", &UICAIDGrid::repositionNow);
    d.Param("hideInactive", &UICAIDGrid::hideInactive);
}

void UICAIDGrid::Start() {
    mStarted = true;
    // A layout asked for before the start is this one.
    repositionNow = false;
    Layout();
}

void UICAIDGrid::Update() {
    if (!repositionNow) return;
    // Cleared first, so a request made during Layout is kept for the next frame.
    repositionNow = false;
    Layout();
}

// Here x counts cells along a line and y counts lines. With maxPerLine 3 and cells of 200, the
// sixth entry has x 2 and y 1: (400, -200) when horizontal, (200, -400) when vertical.
void UICAIDGrid::Layout() {
    int x = 0;
    int y = 0;
    for (const auto& entry : list) {
        engine::SceneObject* object = entry.Get();
        // A skipped entry uses no cell, so the later ones close the gap.
        if (!object || (hideInactive && !object->ActiveInHierarchy())) continue;
        engine::Transform& t = object->GetTransform();
        const float z = t.LocalPosition().z;
        // The cell of the counters.
        if (arrangement == Arrangement::Horizontal)
            t.LocalPosition(
                engine::Vector3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z));
        else
            t.LocalPosition(
                engine::Vector3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z));
        // The next cell, or the next line.
        if (maxPerLine > 0 && x + 1 >= maxPerLine) {
            x = 0;
            ++y;
        } else {
            ++x;
        }
    }
    // Comes last because the scroll bars depend on where the entries now are.
    if (auto* view = GetObject().GetComponentInParent<engine::ui::ScrollView>()) view->UpdateScrollbars();
}

}  // namespace VornQel
