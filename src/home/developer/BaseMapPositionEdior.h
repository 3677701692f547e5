#pragma once
// The developer layout tool of the home map: keys clear and create stage and wave points and make them
// draggable, and the debug GUI lists every point's position, so the points can be laid out by hand.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace VornQel {

// Drags another object by the touch's movement (the button of a point moves the point).
class BaseMapPointDrag : public engine::Component {
    ENGINE_COMPONENT(BaseMapPointDrag)
public:
    engine::Ref<engine::SceneObject> target;

    void OnDrag(engine::Vector2 delta);

    static void Describe(engine::TypeDescriber<BaseMapPointDrag>& d) {
        d.Message("OnDrag", &BaseMapPointDrag::OnDrag);
    }
};

class BaseMapPositionEdior : public engine::Component {
    ENGINE_COMPONENT(BaseMapPositionEdior)
public:
    std::string introMsg =
        "Key F1 is clean all the point\nKey F2 is create the State Point\nKey F3 is create the Wave "
        "Point\nKey F4 "
        "is create the Wave Boss Point\nKey F5 is refresh all the point if it can't move\n";

    // The lines the GUI pass shows, in order.
    std::vector<std::string> InfoLines() const;

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace VornQel
