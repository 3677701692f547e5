#pragma once
// Child layouts: a grid of equal cells and a table whose rows and columns fit their children's widgets.
// Both place the object's direct children (the inactive ones skipped unless hideInactive is off) in
// sibling order, or by name when sorted, when they start and whenever Reposition is called.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

// Cells of cellWidth x cellHeight from the grid's origin, rightwards and downwards. Horizontal fills rows
// of maxPerLine cells (0: one row), Vertical fills columns of maxPerLine cells (0: one column).
class Grid : public Component {
    ENGINE_COMPONENT(Grid)
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    Arrangement m_arrangement = Arrangement::Horizontal;
    float m_cellWidth = 200.0f;
    float m_cellHeight = 200.0f;
    int m_maxPerLine = 0;
    bool m_sorted = false;
    bool m_hideInactive = true;
    Event<> onReposition;

    void Reposition();
    // The children placed, in placing order.
    std::vector<Transform*> GetChildList() const;

    static void Describe(TypeDescriber<Grid>& d);

protected:
    void Start() override { Reposition(); }
};

// Rows of `columns` children (0: one row), each cell as large as the largest widget box of its column and
// row plus padding on every side; children are moved so that their box's top left meets the cell's.
class Table : public Component {
    ENGINE_COMPONENT(Table)
public:
    enum class Direction { Down = 0, Up = 1 };

    int m_columns = 0;
    Direction m_direction = Direction::Down;
    Vector2 m_padding;
    bool m_sorted = false;
    bool m_hideInactive = true;
    Event<> onReposition;

    void Reposition();
    std::vector<Transform*> GetChildList() const;

    static void Describe(TypeDescriber<Table>& d);

protected:
    void Start() override { Reposition(); }
};

}  // namespace engine::ui
