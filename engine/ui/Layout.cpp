/*
 * Both layouts collect their children through one helper, compute a local position for each, and
 * then announce the result through onReposition. The grid needs only a running cell index, because
 * its cells have a fixed size. The table takes two passes: it first measures every child's widgets
 * to find the column widths and row heights, then places the children by those sizes. In both, a
 * child's z is kept.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// Returns a separate list, so sorting leaves the sibling order in the scene alone. The sort is
// stable: children with equal names stay in sibling order.
std::vector<Transform*> Children(const Transform& parent, bool hideInactive, bool sorted) {
    std::vector<Transform*> list;
    for (Transform* t : parent.Children())
        if (!hideInactive || t->GetObject().ActiveSelf()) list.push_back(t);
    if (sorted)
        std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
            return a->GetObject().Name() < b->GetObject().Name();
        });
    return list;
}

}  // namespace

// ---- Grid ----

void Grid::Describe(TypeDescriber<Grid>& d) {
    d.Param("arrangement", &Grid::m_arrangement,
            {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}});
    d.Param("cellWidth", &Grid::m_cellWidth);
    d.Param("cellHeight", &Grid::m_cellHeight);
    d.Param("maxPerLine", &Grid::m_maxPerLine);
    d.Param("sorted", &Grid::m_sorted);
    d.Param("hideInactive", &Grid::m_hideInactive);
}

std::vector<Transform*> Grid::GetChildList() const {
    return Children(GetTransform(), m_hideInactive, m_sorted);
}

void Grid::Reposition() {
    int x = 0, y = 0;  // cell column and row
    for (Transform* t : GetChildList()) {
        const float z = t->LocalPosition().z;
        t->LocalPosition(
            Vector3(m_cellWidth * static_cast<float>(x), -m_cellHeight * static_cast<float>(y), z));
        if (m_arrangement == Arrangement::Horizontal) {
            // The index is raised before the limit is tested, so with a maxPerLine of 0 it just
            // keeps growing along one line. With 3 per line and 200 x 200 cells, the fourth child
            // gets column 0, row 1 and lands at (0, -200).
            if (++x >= m_maxPerLine && m_maxPerLine > 0) {
                x = 0;
                ++y;
            }
        } else if (++y >= m_maxPerLine && m_maxPerLine > 0) {
            y = 0;
            ++x;
        }
    }
    InvokeCopy(onReposition);
}

// ---- Table ----

void Table::Describe(TypeDescriber<Table>& d) {
    d.Param("columns", &Table::m_columns);
    d.Param("direction", &Table::m_direction, {{"Down", Direction::Down}, {"Up", Direction::Up}});
    d.Param("padding", &Table::m_padding);
    d.Param("sorted", &Table::m_sorted);
    d.Param("hideInactive", &Table::m_hideInactive);
}

std::vector<Transform*> Table::GetChildList() const {
    return Children(GetTransform(), m_hideInactive, m_sorted);
}

void Table::Reposition() {
    const std::vector<Transform*> children = GetChildList();
    const int n = static_cast<int>(children.size());
    // Without a column count all children share one row; at least one column is kept so that the
    // divisions below never divide by zero when there are no children.
    const int columns = m_columns > 0 ? m_columns : std::max(n, 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, the last holding one child.
    const int rows = (n + columns - 1) / columns;
    // Each child's widget box in the table's space, relative to the child's own position.
    std::vector<Bounds> boxes;
    std::vector<float> widths(static_cast<std::size_t>(columns), 0.0f),
        heights(static_cast<std::size_t>(rows), 0.0f);
    for (int i = 0; i < n; ++i) {
        Transform* t = children[static_cast<std::size_t>(i)];
        Bounds b = Widget::RelativeBounds(GetTransform(), t->GetObject());
        // Taking out the child's current position leaves only the box's offset from its pivot. The
        // result then does not depend on where the child stood, and repeated calls give the same
        // layout.
        b.center = b.center - t->LocalPosition();
        boxes.push_back(b);
        auto& w = widths[static_cast<std::size_t>(i % columns)];
        auto& h = heights[static_cast<std::size_t>(i / columns)];
        w = std::max(w, b.Size().x);
        h = std::max(h, b.Size().y);
    }
    float y = 0.0f;
    for (int row = 0; row < rows; ++row) {
        float x = 0.0f;
        for (int column = 0; column < columns; ++column) {
            const int i = row * columns + column;
            // Only the last row can run short of children.
            if (i >= n) break;
            Transform* t = children[static_cast<std::size_t>(i)];
            const Bounds& b = boxes[static_cast<std::size_t>(i)];
            const float left = x + m_padding.x;
            const Vector3 p = t->LocalPosition();
            // Solves for the position that puts the box's edge at the padded cell edge. In the
            // first cell, with padding 5 and a box whose Min().x is -50 and Max().y is 20, Down
            // gives x = 5 + 50 = 55 and y = -5 - 20 = -25, so the box's top is at -5. Up aligns
            // the bottom edge instead, and later rows go above the first.
            if (m_direction == Direction::Down)
                t->LocalPosition(Vector3(left - b.Min().x, -(y + m_padding.y) - b.Max().y, p.z));
            else
                t->LocalPosition(Vector3(left - b.Min().x, y + m_padding.y - b.Min().y, p.z));
            // Padding counts on both sides of a cell, so neighbouring columns are two paddings
            // apart.
            x += widths[static_cast<std::size_t>(column)] + m_padding.x * 2.0f;
        }
        y += heights[static_cast<std::size_t>(row)] + m_padding.y * 2.0f;
    }
    InvokeCopy(onReposition);
}

}  // namespace engine::ui
