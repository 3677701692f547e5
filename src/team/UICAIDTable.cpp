/*
 * Lays out the inherited list as a table whose columns and rows take their size from their
 * content. Layout measures and places the entries, then brings the result into view through the
 * scroll view or, without one, the panel, and finally reports through onReposition. Start must run
 * first, as it looks up the panel and the scroll view.
 */
#include "team/UICAIDTable.h"

#include <algorithm>

#include "engine/math/Bounds.h"
#include "engine/ui/Widget.h"

namespace VornQel {

void UICAIDTable::Describe(engine::TypeDescriber<UICAIDTable>& d) {
    d.Param("columns", &UICAIDTable::columns);
    d.Param("direction", &UICAIDTable::direction, {{"Down", Direction::Down}, {"Up", Direction::Up}});
    d.Param("padding", &UICAIDTable::padding);
    d.Param("hideInactive", &UICAIDTable::hideInactive);
    d.Param("repositionNow", &UICAIDTable::repositionNow);
    d.Param("keepWithinPanel", &UICAIDTable::keepWithinPanel);
}

void UICAIDTable::Start() {
    mStarted = true;
    // A layout asked for before the start is this one.
    repositionNow = false;
    // Without this option neither is looked up here, and Layout then leaves the table where it
    // stands.
    if (keepWithinPanel) {
        mPanel = engine::ui::Panel::Find(GetObject());
        mDrag = GetObject().GetComponentInParent<engine::ui::ScrollView>();
    }
    Layout();
}

// Serves a flag that was set directly: once started, Reposition lays out at once and does not
// touch it.
void UICAIDTable::LateUpdate() {
    if (!repositionNow) return;
    repositionNow = false;
    Layout();
}

void UICAIDTable::Layout() {
    // An empty list has nothing to place, but the view is still updated and the callback still
    // runs.
    if (!list.empty()) RepositionVariableSize(list);
    if (engine::ui::ScrollView* view = mDrag.Get()) {
        view->UpdateScrollbars();
        view->RestrictWithinBounds(true);
    } else if (mPanel) {
        KeepWithinPanel();
    }
    // Called last, so the listener sees the final positions.
    if (onReposition) onReposition();
}

void UICAIDTable::RepositionVariableSize(const std::vector<engine::Ref<engine::SceneObject>>& entries) {
    const int n = static_cast<int>(entries.size());
    // With columns at 0 all entries share one row. The minimum of 1 keeps an empty list from
    // dividing by zero below.
    const int cols = columns > 0 ? columns : std::max(n, 1);
    // Rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rowCount = (n + cols - 1) / cols;
    std::vector<engine::Bounds> cells(static_cast<std::size_t>(n));
    std::vector<engine::Bounds> colBounds(static_cast<std::size_t>(cols));
    std::vector<engine::Bounds> rowBounds(static_cast<std::size_t>(rowCount));
    // Each cell's box relative to its entry, scaled; the column and row boxes grow around them.
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* entry = entries[static_cast<std::size_t>(i)].Get();
        // A destroyed entry adds nothing to the sizes but still holds its cell, so the others do
        // not move up.
        if (!entry) continue;
        const engine::Transform& t = entry->GetTransform();
        engine::Bounds b = engine::ui::Widget::RelativeBounds(t, *entry);
        const engine::Vector3 s = t.LocalScale();
        const engine::Vector3 lo = b.Min(), hi = b.Max();
        b.SetMinMax(engine::Vector3(lo.x * s.x, lo.y * s.y, lo.z * s.z),
                    engine::Vector3(hi.x * s.x, hi.y * s.y, hi.z * s.z));
        cells[static_cast<std::size_t>(i)] = b;
        // All boxes must be gathered before anything is placed, because a later row can still
        // widen a column.
        colBounds[static_cast<std::size_t>(i % cols)].Encapsulate(b);
        rowBounds[static_cast<std::size_t>(i / cols)].Encapsulate(b);
    }
    // The entries placed cell by cell.
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* entry = entries[static_cast<std::size_t>(i)].Get();
        const engine::Bounds& b = cells[static_cast<std::size_t>(i)];
        const engine::Bounds& col = colBounds[static_cast<std::size_t>(i % cols)];
        const engine::Bounds& row = rowBounds[static_cast<std::size_t>(i / cols)];
        // Extents minus centre is minus the box's minimum, so b cancels out and x is xOffset -
        // col.Min().x + padding.x. Entries of one column therefore share the same x, and the
        // column's left edge sits one padding in from xOffset.
        const float x = xOffset + b.extents.x - b.center.x + (b.Min().x - col.Min().x + padding.x);
        // Centres the cell in its row when the direction is Down. With a row of 100, a cell of 60
        // and padding 5, rowFit is -20 - 5 = -25: the cell's top lies at -25 and its bottom at
        // -85, inside a row from -5 to -105.
        const float rowFit = (b.Max().y - b.Min().y - row.Max().y + row.Min().y) * 0.5f - padding.y;
        const float y = direction == Direction::Down ? -yOffset - b.extents.y - b.center.y + rowFit
                                                     : yOffset + b.extents.y - b.center.y + rowFit;
        if (entry) {
            engine::Transform& t = entry->GetTransform();
            t.LocalPosition(engine::Vector3(x, y, t.LocalPosition().z));
        }
        // The padding counts on both sides: a column 100 wide with padding 5 moves the next one by
        // 110.
        xOffset += col.Max().x - col.Min().x + 2.0f * padding.x;
        // The row ends after its last column; with columns at 0 this is never reached.
        if (columns > 0 && (i % cols) == cols - 1) {
            xOffset = 0.0f;
            yOffset += row.Size().y + 2.0f * padding.y;
        }
    }
}

void UICAIDTable::KeepWithinPanel() {
    engine::ui::Panel* panel = mPanel.Get();
    if (!panel) return;
    const engine::Transform& space = panel->GetObject().GetTransform();
    // Measured in the panel's space, the one the clip region is compared in.
    const engine::Bounds b = engine::ui::Widget::RelativeBounds(space, GetObject());
    const engine::Rect clip = panel->FinalClipRegion();
    // The offset that brings the box inside the region; a box larger than it keeps its left and top edge.
    const auto fit = [](float lo, float hi, float min, float max, bool keepMax) {
        // Horizontally the left edge wins and vertically the top, so the start of an oversized
        // list stays in view.
        if (hi - lo > max - min) return keepMax ? max - hi : min - lo;
        if (lo < min) return min - lo;
        if (hi > max) return max - hi;
        return 0.0f;
    };
    // For a region from -100 to 100, a box from 80 to 130 gets an offset of -30.
    const engine::Vector3 offset(fit(b.Min().x, b.Max().x, clip.XMin(), clip.XMax(), false),
                                 fit(b.Min().y, b.Max().y, clip.YMin(), clip.YMax(), true), 0.0f);
    engine::Transform& t = GetTransform();
    // The offset is in the panel's space, so it is turned by the panel's transform before it is
    // added to the position.
    t.Position(t.Position() + space.TransformDirection(offset));
}

}  // namespace VornQel
