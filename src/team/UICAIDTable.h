#pragma once
// A list layout in cells sized to their contents: rows of `columns` entries (one row for 0), each column
// as wide and each row as high as the box around its entries, plus padding on each side; rows follow
// downwards or upwards. It can keep itself within the panel or scroll view above it.
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "team/UICAIDLayout.h"

namespace VornQel {

class UICAIDTable : public UICAIDLayout {
    ENGINE_COMPONENT(UICAIDTable)
public:
    enum class Direction { Down = 0, Up = 1 };
    using OnReposition = std::function<void()>;

    int columns = 0;
    Direction direction = Direction::Down;
    engine::Vector2 padding;
    bool hideInactive = true;  // kept for the scene; the layout places every listed entry
    bool keepWithinPanel = false;
    OnReposition onReposition;
    engine::Ref<engine::ui::Panel> mPanel;
    engine::Ref<engine::ui::ScrollView> mDrag;

    const std::vector<engine::Ref<engine::SceneObject>>& children() const { return list; }
    void RepositionVariableSize(const std::vector<engine::Ref<engine::SceneObject>>& entries);

    static void Describe(engine::TypeDescriber<UICAIDTable>& d);

protected:
    void Start() override;
    void LateUpdate() override;
    void Layout() override;

private:
    void KeepWithinPanel();
};

}  // namespace VornQel
