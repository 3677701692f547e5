#pragma once
// What makes an object visible, as data: its materials and its box. Nothing is drawn.
//
// Materials are shared until written: SharedMaterials() are the (possibly cached, shared) materials the
// renderer was given; the first call of Materials() or GetMaterial() replaces each of them by a copy of
// its own, so a change made through one renderer never reaches the other objects that share the original.
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTarget.h"

namespace engine {

class Renderer : public Component, public MaterialTarget {
    ENGINE_COMPONENT(Renderer)
public:
    // The object's box in its own space (scaled, rotated and moved by its transform for WorldBounds).
    Bounds m_localBounds = Bounds(Vector3::Zero(), Vector3::One());

    // What the renderer uses: the shared materials, or its own once it has them.
    std::vector<std::shared_ptr<const Material>> SharedMaterials() const;
    void SharedMaterials(std::vector<std::shared_ptr<const Material>> materials);
    // The renderer's own copies, made on the first call; changing them (or the list) changes only this
    // renderer.
    std::vector<std::shared_ptr<Material>>& Materials() override;
    // Sets the renderer's own list as given (no copies are made of these).
    void Materials(std::vector<std::shared_ptr<Material>> materials);

    // The first material: shared without a copy, or the renderer's own (copied on first use);
    // nullptr when the renderer has none.
    std::shared_ptr<const Material> GetSharedMaterial() const;
    std::shared_ptr<Material> GetMaterial();
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    void SetMaterial(std::shared_ptr<Material> material);

    // The axis-aligned box around the local bounds' corners in world space.
    Bounds WorldBounds() const;

    static void Describe(TypeDescriber<Renderer>& d);

private:
    std::vector<std::shared_ptr<const Material>> m_shared;
    std::vector<std::shared_ptr<Material>> m_own;
    bool m_ownsMaterials = false;
};

}  // namespace engine
