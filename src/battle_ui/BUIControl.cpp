/*
 * Gives touch controls their hit test, their event post and their conversions from pixels. The
 * camera and the touch dispatcher are both looked up from the topmost parent, so a control must
 * already hang under its root when it registers or converts a point.
 */
#include "battle_ui/BUIControl.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace VornQel {
namespace {

const engine::SceneObject& TopOf(const engine::SceneObject& object) {
    const engine::SceneObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}

}  // namespace

bool BUIControl::PtInControl(const engine::Vector2& point) const {
    // The rectangle's corners in world space, from the top left round.
    const float w = size.x / 2.0f, h = size.y / 2.0f;
    const engine::Transform& t = GetTransform();
    const std::array<engine::Vector3, 4> corners = {
        t.TransformPoint({-w, h, 0.0f}), t.TransformPoint({w, h, 0.0f}), t.TransformPoint({w, -h, 0.0f}),
        t.TransformPoint({-w, -h, 0.0f})};
    // Crossings of the edges below the point.
    bool inside = false;
    // An odd number of edges below the point means inside. For a 200 by 100 rectangle centred on
    // the origin, (0, 0) has only the bottom edge below it, while (0, 80) has two and is outside.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector3& a = corners[i];
        const engine::Vector3& b = corners[(i + 1) % corners.size()];
        if (point.y < a.y && point.y < b.y) continue;
        // Leaving out an edge's right end keeps a corner shared by two edges from counting twice,
        // and puts the right side outside.
        if (point.x >= a.x && point.x >= b.x) continue;
        if (a.x == b.x) continue;  // a vertical edge never crosses
        const float s = (point.x - a.x) / (b.x - a.x);
        const float y = a.y + s * (b.y - a.y);
        if (y <= point.y && s >= 0.0f && s <= 1.0f) inside = !inside;
    }
    return inside;
}

void BUIControl::PostEvent(BUIControl* control, int eventType, float wparam, float lparam,
                           engine::Object* data) {
    (void)control;
    engine::SceneObject* target = invokeObject.Get();
    if (!target) {
        engine::Log::Warning("PostEvent: no object to invoke on " + GetObject().Name());
        return;
    }
    const engine::MessageArg args[] = {eventType, wparam, lparam, data};
    // The order of the arguments is the handler's signature; changing it breaks the configured
    // handlers.
    if (!target->CallHandler(componentName, invokeFunctionName, args)) {
        engine::Log::Warning("PostEvent: no handler on component " + componentName + " of " + target->Name());
        engine::Log::Warning("functionName:" + invokeFunctionName);
    }
}

engine::Vector2 BUIControl::ToUIUnits(engine::Vector2 pixels) {
    const int height = engine::Screen::Height();
    // Smaller screens are not scaled up: 1536 pixels of height halve a position, 600 leave it
    // unchanged.
    if (height <= 768) return pixels;
    const float scale = 768.0f / static_cast<float>(height);
    return {pixels.x * scale, pixels.y * scale};
}

engine::Vector2 BUIControl::ToUIWorld(engine::Vector2 pixels) const {
    const engine::Camera* camera = TopOf(GetObject()).GetComponentInChildren<engine::Camera>();
    if (!camera) return pixels;
    // The third component is the distance from the camera; the resulting depth is dropped because
    // the hit test is flat.
    const engine::Vector3 world = camera->ScreenToWorldPoint({pixels.x, pixels.y, camera->m_nearClipPlane});
    return {world.x, world.y};
}

void BUIControl::RegisterWithRoot() {
    if (auto* manager = TopOf(GetObject()).GetComponent<BUIHandleManager>()) manager->AddHandle(this, this);
}

}  // namespace VornQel
