#pragma once
// A tiled floor piece: at start of play it builds a grid mesh of cellCountX x cellCountY unit cells that
// all show one frame of the texture, mirrored from each cell to its neighbours so the seams match.
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace VornQel {

class GameBuildingCell : public engine::Component {
    ENGINE_COMPONENT(GameBuildingCell)
public:
    std::shared_ptr<const engine::Material> material;
    engine::Vector2 textureSize;  // pixels
    engine::Rect textureFrame;    // pixels, y counted down from the top of the texture
    int cellCountX = 0;
    int cellCountY = 0;

    // The built floor, kept as data in place of a mesh filter: nothing is drawn headless.
    std::shared_ptr<engine::Mesh> m_mesh;

    void Start() override;
    // Builds the mesh from the fields (what Start does).
    std::shared_ptr<engine::Mesh> BuildMesh() const;

    static void Describe(engine::TypeDescriber<GameBuildingCell>& d);
};

}  // namespace VornQel
