/*
 * Lays out a grid of anchors in front of an orthographic camera so that each cell covers a fixed
 * rectangle of the texture. Awake derives the grid and the camera's view from the texture size,
 * and Set, Remove and Clear then swap the holder under an anchor while the anchors stay in place.
 * GetUV projects an anchor back through the same camera, so it depends on Awake's setup. Render
 * switches the camera on, for one more picture or until further notice.
 */
#include "ui/IconRenderCamera.h"

#include "engine/render/Renderer.h"

namespace VornQel {
namespace {

constexpr const char* kHolderName = "anchor";

// Only the root can be forced. Children are visited with always false, so a node without a
// renderer keeps its layer, but the walk still goes on below it.
void TakeLayer(engine::SceneObject& object, int layer, bool always) {
    if (always || object.GetComponent<engine::Renderer>()) object.Layer(layer);
    for (engine::Transform* child : object.GetTransform().Children())
        TakeLayer(child->GetObject(), layer, false);
}

}  // namespace

void IconRenderCamera::Describe(engine::TypeDescriber<IconRenderCamera>& d) {
    d.Custom(
        "texture",
        [](IconRenderCamera& c, std::string_view text, engine::ValueContext&) -> std::string {
            // Empty text clears the texture and is no error; a failed load also leaves it null,
            // but returns a message.
            c.texture = text.empty() ? nullptr : engine::RenderTexture::Load(text);
            return text.empty() || c.texture ? std::string() : "no render texture " + std::string(text);
        },
        [](const IconRenderCamera& src, IconRenderCamera& dst, const engine::CloneMap&) {
            // A clone shares the same texture instead of getting its own.
            dst.texture = src.texture;
        });
    d.Param("iconSize", &IconRenderCamera::iconSize);
    d.Param("paddingX", &IconRenderCamera::paddingX);
    d.Param("paddingY", &IconRenderCamera::paddingY);
}

void IconRenderCamera::Awake() {
    camr = GetComponent<engine::Camera>();
    engine::SceneObject* gridObject = engine::SceneObject::Create("Grid", &GetObject());
    engine::ui::Grid* layout = gridObject->AddComponent<engine::ui::Grid>();
    grid = layout;
    // A texture too small for one cell (or none) gets no cells.
    const float texW = texture ? static_cast<float>(texture->m_width) : 0.0f;
    const float texH = texture ? static_cast<float>(texture->m_height) : 0.0f;
    const float cellW = iconSize.x + paddingX;
    const float cellH = iconSize.y + paddingY;
    // Rounded down, so a partial cell at the edge is left out; the test avoids dividing by zero. A
    // 256 x 256 texture with 62 pixel icons and a padding of 2 has a pitch of 64, which gives 4
    // columns, 4 rows and 16 anchors.
    const int columns = cellW > 0.0f ? static_cast<int>(texW / cellW) : 0;
    const int rows = cellH > 0.0f ? static_cast<int>(texH / cellH) : 0;
    layout->m_arrangement = engine::ui::Grid::Arrangement::Horizontal;
    layout->m_maxPerLine = columns;
    layout->m_cellWidth = cellW;
    layout->m_cellHeight = cellH;
    anchors.clear();
    for (int i = 0; i < rows * columns; ++i)
        anchors.emplace_back(engine::SceneObject::Create("Anchor" + std::to_string(i), gridObject));
    layout->Reposition();
    // One world unit per texture pixel.
    if (engine::Camera* camera = camr.Get(); camera && texH > 0.0f) {
        camera->m_orthographic = true;
        camera->Aspect(texW / texH);
        // Half the view's height, so texH units fill the picture from top to bottom and the aspect
        // makes it texW units wide.
        camera->m_orthographicSize = texH / 2.0f;
        camera->m_targetTexture = texture;
    }
    // Cell 0 in the top left corner of the texture.
    gridObject->GetTransform().LocalPosition({(cellW - texW) / 2.0f, (texH - cellH) / 2.0f, 0.0f});
}

// Looked up by name on each call, so no pointer goes stale when FreshHolder replaces the holder.
engine::SceneObject* IconRenderCamera::Holder(int index) const {
    if (!IndexIsVaild(index)) return nullptr;
    engine::SceneObject* anchor = anchors[static_cast<std::size_t>(index)].Get();
    if (!anchor) return nullptr;
    return anchor->FindChild(kHolderName);
}

// An invalid index reads as empty too, so check the index before relying on a true result.
bool IconRenderCamera::IsEmpty(int index) const {
    engine::SceneObject* holder = Holder(index);
    return !holder || holder->GetTransform().ChildCount() == 0;
}

int IconRenderCamera::GetEmptyIndex() const {
    for (int i = 0; i < AnchorNum(); ++i)
        if (IsEmpty(i)) return i;
    return -1;
}

// Does no range check: callers test the index first. The old holder goes together with the model
// under it.
engine::SceneObject* IconRenderCamera::FreshHolder(int index) {
    engine::SceneObject* anchor = anchors[static_cast<std::size_t>(index)].Get();
    if (!anchor) return nullptr;
    // At once, so that the cell reads as empty straight away.
    if (engine::SceneObject* old = Holder(index)) engine::DestroyImmediate(old);
    engine::SceneObject* holder = engine::SceneObject::Create(kHolderName, anchor);
    engine::Transform& t = holder->GetTransform();
    t.LocalPosition({});
    t.LocalRotation(engine::Quaternion::Identity());
    t.LocalScale(engine::Vector3::One());
    return holder;
}

// A null object just empties the cell. The object must not already be in this cell, because the
// old holder is destroyed with its contents before the object is attached.
void IconRenderCamera::Set(int index, engine::SceneObject* object) {
    if (!IndexIsVaild(index)) return;
    engine::SceneObject* holder = FreshHolder(index);
    if (!holder || !object) return;
    engine::Transform& t = object->GetTransform();
    // The local scale is kept, so the model's own scale sets its size in the icon.
    t.SetParent(&holder->GetTransform(), false);
    t.LocalPosition({});
    t.LocalRotation(engine::Quaternion::Identity());
    TakeLayer(*object, GetObject().Layer(), true);
}

engine::SceneObject* IconRenderCamera::Get(int index) const { return Holder(index); }

// On false, uv is left as it was.
bool IconRenderCamera::GetUV(int index, engine::Rect& uv) const {
    if (!IndexIsVaild(index) || !texture || !camr) return false;
    engine::SceneObject* anchor = anchors[static_cast<std::size_t>(index)].Get();
    if (!anchor) return false;
    const engine::Vector3 p = camr->WorldToScreenPoint(anchor->GetTransform().Position());
    const float texW = static_cast<float>(texture->m_width);
    const float texH = static_cast<float>(texture->m_height);
    // The anchor is the cell's centre, so half an icon is taken off, and the padding stays outside
    // the rectangle. In the 256 pixel example cell 0 is centred at (32, 224), giving x = 1/256, y
    // = 193/256 and a size of 62/256.
    uv = engine::Rect((p.x - iconSize.x / 2.0f) / texW, (p.y - iconSize.y / 2.0f) / texH, iconSize.x / texW,
                      iconSize.y / texH);
    return true;
}

void IconRenderCamera::Remove(int index) {
    if (IndexIsVaild(index)) FreshHolder(index);
}

// An index outside the range, such as -1, clears the whole grid.
void IconRenderCamera::Clear(int keepIndex) {
    for (int i = 0; i < AnchorNum(); ++i)
        if (i != keepIndex) Remove(i);
}

void IconRenderCamera::Render(bool autoClose) {
    if (engine::Camera* camera = camr.Get()) camera->Enabled(true);
    // Drops a switch-off still pending from an earlier call, which would otherwise end this one
    // too early.
    StopAllRoutines();
    if (autoClose) StartRoutine(SwitchOffNextFrame());
}

engine::Routine IconRenderCamera::SwitchOffNextFrame() {
    // Waits for the next picture rather than for the next frame, so that the call may come from any
    // step of a frame (or from between frames) and still leave exactly one more picture.
    engine::Ref<engine::Camera> camera = camr;
    // With 7 pictures rendered so far, the wait ends once the count reaches 8.
    const int target = camera ? camera->RenderedFrames() + 1 : 0;
    while (camera && camera->RenderedFrames() < target) co_await engine::NextFrame{};
    // The camera may have been destroyed during the wait.
    if (engine::Camera* c = camera.Get()) c->Enabled(false);
}

}  // namespace VornQel
