#pragma once
// Live 3D models as flat UI icons: one orthographic camera renders into one texture divided into a grid
// of cells; each cell's anchor holds at most one model (under a holder named "anchor"), and a UI texture
// widget shows a cell by using the cell's rectangle of the texture as its texture coordinates. Cell 0 is
// the top left one; cells run row by row.
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Layout.h"

namespace VornQel {

class IconRenderCamera : public engine::Component {
    ENGINE_COMPONENT(IconRenderCamera)
public:
    std::shared_ptr<engine::RenderTexture> texture;
    engine::Vector2 iconSize;  // texture pixels
    float paddingX = 2.0f;
    float paddingY = 2.0f;
    engine::Ref<engine::Camera> camr;
    engine::Ref<engine::ui::Grid> grid;
    std::vector<engine::Ref<engine::SceneObject>> anchors;  // list index = cell index

    const std::shared_ptr<engine::RenderTexture>& Texture() const { return texture; }
    int AnchorNum() const { return static_cast<int>(anchors.size()); }
    bool IndexIsVaild(int index) const { return index >= 0 && index < AnchorNum(); }
    // For a valid index: the anchor has no holder, or the holder has no child.
    bool IsEmpty(int index) const;
    // The lowest empty cell, or -1.
    int GetEmptyIndex() const;
    // The cell gets a fresh holder with the object as its only child; the object and everything under it
    // that renders take the camera's layer. Nothing for an invalid index.
    void Set(int index, engine::SceneObject* object);
    // The cell's holder; nullptr for an invalid index or a cell without holder.
    engine::SceneObject* Get(int index) const;
    // The cell's texture rectangle, normalised; false for an invalid index.
    bool GetUV(int index, engine::Rect& uv) const;
    // Destroys the holder with its model and leaves a fresh empty one.
    void Remove(int index);
    // Clears every cell but that one.
    void Clear(int keepIndex);
    // Switches the camera on; with autoClose it goes off again after exactly one more picture.
    void Render(bool autoClose);

    static void Describe(engine::TypeDescriber<IconRenderCamera>& d);

protected:
    void Awake() override;

private:
    engine::SceneObject* Holder(int index) const;
    engine::SceneObject* FreshHolder(int index);
    engine::Routine SwitchOffNextFrame();
};

}  // namespace VornQel
