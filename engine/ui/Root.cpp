/*
 * Scales each root so that its active height in units always spans two world units, whatever the
 * screen's size. Roots enter a shared list on waking, and UpdateAll goes through it to follow
 * screen changes.
 */
#include "engine/ui/Root.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine::ui {
namespace {

std::vector<Ref<Root>>& Known() {
    // The list does not drop a destroyed root by itself; its entry turns empty and is erased on
    // the next List or UpdateAll.
    static std::vector<Ref<Root>> roots;
    return roots;
}

bool IsMobile() { return Input::Platform() == "Android" || Input::Platform() == "IPhonePlayer"; }

}  // namespace

void Root::Awake() {
    Known().emplace_back(this);
    UpdateScale();
}

int Root::ActiveHeight() const {
    const bool fixed =
        m_scalingStyle == Scaling::FixedSize || (m_scalingStyle == Scaling::FixedSizeOnMobiles && IsMobile());
    const int height =
        fixed ? m_manualHeight : Math::Clamp(Screen::Height(), m_minimumHeight, m_maximumHeight);
    // At least 1, as UpdateScale divides by it.
    return std::max(1, height);
}

// Units per screen pixel: an active height of 720 on a screen 1440 pixels high gives 0.5.
float Root::PixelSizeAdjustment() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(std::max(1, Screen::Height()));
}

void Root::UpdateScale() {
    // An active height of 1000 gives a scale of 0.002.
    const float s = 2.0f / static_cast<float>(ActiveHeight());
    GetTransform().LocalScale(Vector3(s, s, s));
}

float Root::GetPixelSizeAdjustment(const SceneObject& object) {
    const Root* root = object.GetComponentInParent<Root>();
    return root ? root->PixelSizeAdjustment() : 1.0f;
}

std::vector<Root*> Root::List() {
    std::erase_if(Known(), [](const Ref<Root>& r) { return !r; });
    std::vector<Root*> out;
    for (const auto& r : Known()) out.push_back(r.Get());
    return out;
}

void Root::UpdateAll() {
    // Every frame: over the kept list itself (a scale change makes no root), without a copy.
    std::erase_if(Known(), [](const Ref<Root>& r) { return !r; });
    for (const auto& r : Known())
        if (r->IsActiveAndEnabled()) r->UpdateScale();
}

void Root::Reset() { Known().clear(); }

}  // namespace engine::ui
