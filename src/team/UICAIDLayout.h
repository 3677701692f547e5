#pragma once
// The list operations shared by the two list layouts of the squad screens: each keeps its own ordered
// list of child objects (only what was inserted through these operations) and places them itself, so a
// screen can insert and remove entries at given places whatever the order of the children in the scene.
#include <vector>

#include "engine/core/SceneObject.h"

namespace VornQel {

class UICAIDLayout : public engine::Component {
public:
    bool repositionNow = false;
    bool mStarted = false;
    std::vector<engine::Ref<engine::SceneObject>> list;

    // Clamps the position to 0..count, inserts there and makes the child a child of the layout keeping
    // its local scale, position and rotation.
    void Insert(int position, engine::Transform* child, bool reposition);
    void Add(engine::Transform* child, bool reposition) { Insert(Count(), child, reposition); }
    // The children end up in array order from the position on; one layout at the end.
    void InsertRange(int position, bool reposition, const std::vector<engine::Transform*>* children);
    void AddRange(bool reposition, const std::vector<engine::Transform*>* children) {
        InsertRange(Count(), reposition, children);
    }
    // Nothing outside 0..count - 1; the object stays in the scene unless deleteObj.
    void Remove(int position, bool deleteObj, bool reposition);
    void Remove(engine::Transform* child, bool deleteObj, bool reposition);
    void Clear(bool deleteObj, bool reposition);
    // Lays out now; before the start only marks the layout as pending.
    void Reposition();
    int Count() const { return static_cast<int>(list.size()); }

protected:
    virtual void Layout() = 0;
};

}  // namespace VornQel
