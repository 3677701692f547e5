#pragma once
// A list layout in equal cells: its entries fill lines of maxPerLine cells (one endless line for 0),
// left to right (Horizontal) or top to bottom (Vertical), from the layout's origin.
#include "team/UICAIDLayout.h"

namespace VornQel {

class UICAIDGrid : public UICAIDLayout {
    ENGINE_COMPONENT(UICAIDGrid)
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool hideInactive = true;

    static void Describe(engine::TypeDescriber<UICAIDGrid>& d);

protected:
    void Start() override;
    void Update() override;
    void Layout() override;
};

}  // namespace VornQel
