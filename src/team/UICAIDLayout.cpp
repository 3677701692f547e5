/*
 * Edits the ordered list that the derived layouts place. Each operation changes the list first and
 * then, if asked, calls Reposition, so a caller making several changes can pass false until the
 * last one.
 */
#include "team/UICAIDLayout.h"

#include <algorithm>

namespace VornQel {

void UICAIDLayout::Insert(int position, engine::Transform* child, bool reposition) {
    if (!child) return;
    position = std::clamp(position, 0, Count());
    list.insert(list.begin() + position, engine::Ref<engine::SceneObject>(&child->GetObject()));
    child->SetParent(&GetTransform(), false);
    if (reposition) Reposition();
}

void UICAIDLayout::InsertRange(int position, bool reposition,
                               const std::vector<engine::Transform*>* children) {
    if (!children) return;
    // Inserting backwards at one fixed position keeps the order: A, B, C put at 1 go in as C, B,
    // A, each pushing the former one back.
    for (auto it = children->rbegin(); it != children->rend(); ++it) Insert(position, *it, false);
    if (reposition) Reposition();
}

void UICAIDLayout::Remove(int position, bool deleteObj, bool reposition) {
    if (position < 0 || position >= Count()) return;
    // Fetched before the erase, after which this position holds the next entry.
    engine::SceneObject* object = list[static_cast<std::size_t>(position)].Get();
    list.erase(list.begin() + position);
    if (deleteObj && object) engine::Destroy(object);
    if (reposition) Reposition();
}

void UICAIDLayout::Remove(engine::Transform* child, bool deleteObj, bool reposition) {
    if (!child) return;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == &child->GetObject()) {
            Remove(static_cast<int>(i), deleteObj, reposition);
            // Ends at the first match, since the list has just changed under the loop.
            return;
        }
}

void UICAIDLayout::Clear(bool deleteObj, bool reposition) {
    if (deleteObj)
        for (const auto& entry : list)
            if (entry) engine::Destroy(entry.Get());
    list.clear();
    if (reposition) Reposition();
}

void UICAIDLayout::Reposition() {
    // The derived class's Start sets mStarted, clears the flag and does the pending layout.
    if (!mStarted) {
        repositionNow = true;
        return;
    }
    Layout();
}

}  // namespace VornQel
