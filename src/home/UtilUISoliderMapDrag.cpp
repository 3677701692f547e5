/*
 * Turns drags on this surface into calls on the shared map camera: moves pan it, and a release
 * asks it to pull back. Without a camera instance the drag has no effect on the map.
 */
#include "home/UtilUISoliderMapDrag.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "home/SolidMapCameraControl.h"
#include "ui/UIUtil.h"

namespace VornQel {

// The base move is not called here.
void UtilUISoliderMapDrag::OnDragDropMove(const engine::Vector3& delta) {
    if (SolidMapCameraControl* camera = SolidMapCameraControl::s_statics.mInstance.Get())
        camera->MoveCamera(delta.x, delta.y, delta.z);
}

void UtilUISoliderMapDrag::OnDragDropRelease(engine::SceneObject* surface) {
    // The base release runs first and does not depend on a camera being there.
    engine::ui::DragDropItem::OnDragDropRelease(surface);
    // The name must match the message registered in Describe.
    if (SolidMapCameraControl* camera = SolidMapCameraControl::s_statics.mInstance.Get())
        camera->ExploreCamera(&GetObject(), "OnExploreFinished");
}

void UtilUISoliderMapDrag::OnDoubleClick() {
    const engine::Vector2 touch = engine::ui::EventSystem::CurrentTouchPosition();
    const engine::Vector3 screen(touch.x, touch.y, 0);
    SolidMapCameraControl* camera = SolidMapCameraControl::s_statics.mInstance.Get();
    // Without a camera the log shows a default vector as the map position.
    const engine::Vector3 world = camera ? camera->ScreenToWorldPosition(screen) : engine::Vector3();
    engine::Log::Warning(UIUtil::VectorText(screen) + " | " + UIUtil::VectorText(world));
}

}  // namespace VornQel
