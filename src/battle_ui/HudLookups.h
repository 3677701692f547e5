#pragma once
// The look-ups the HUD's widgets share: an object shown or hidden only when that changes it, the entry
// of a widget list by index, the first label at or below an object, and the number of a control id.
#include <cstddef>
#include <string_view>
#include <vector>

#include "battle_ui/BattleUIEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel::Hud {

inline void Show(engine::SceneObject* o, bool show) {
    if (o && o->ActiveSelf() != show) o->SetActive(show);
}

// nullptr past the end.
inline engine::SceneObject* Entry(const std::vector<engine::Ref<engine::SceneObject>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

// The label on the object, else the first among its descendants.
inline engine::ui::Label* LabelIn(engine::SceneObject* o) {
    if (!o) return nullptr;
    if (auto* label = o->GetComponent<engine::ui::Label>()) return label;
    for (int i = 0; i < o->GetTransform().ChildCount(); ++i)
        if (auto* label = LabelIn(&o->GetTransform().GetChild(i)->GetObject())) return label;
    return nullptr;
}

inline int N(BattleUIEvent::UIControlID id) { return static_cast<int>(id); }
// Whether the id lies in that run of ids.
inline bool In(int id, BattleUIEvent::UIControlID first, BattleUIEvent::UIControlID last) {
    return id >= N(first) && id <= N(last);
}

}  // namespace VornQel::Hud
