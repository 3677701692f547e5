#pragma once
// Shared helpers of the old squad screen's panels (UITeamPlayerUpdateMsgBox, UITeamSkillUpdateMsgBox,
// UITeamAvatarInfo, UITeamDataInfo): each setter warns naming the missing widget and does nothing else.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel::OldTeamWidgets {

// The widget, or nullptr after the warning "<name> is null".
template <class T>
T* Need(const engine::Ref<T>& widget, const char* name) {
    if (T* w = widget.Get()) return w;
    engine::Log::Warning(std::string(name) + " is null");
    return nullptr;
}

inline void SetText(const engine::Ref<engine::ui::Label>& label, const char* name, const std::string& text) {
    if (engine::ui::Label* l = Need(label, name)) l->Text(text);
}

// Out of sight at local y 10000, or back at 0; x and z stay.
inline void MoveY(engine::Transform& t, float y) {
    engine::Vector3 p = t.LocalPosition();
    p.y = y;
    t.LocalPosition(p);
}

// The experience text own/total (general float form) and the share for the slider (0 without a total).
std::string ExpText(float expOwn, float expTotal);
float ExpShare(float expOwn, float expTotal);

}  // namespace VornQel::OldTeamWidgets
