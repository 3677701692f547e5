/*
 * Reads a floor piece's settings from text and turns them into a grid mesh when play starts. The
 * described fields must be filled before Start, which hands the material to the renderer and
 * stores the mesh built from the counts and the frame; later changes to them need another build.
 */
#include "battle/GameBuildingCell.h"

#include "engine/render/Renderer.h"

namespace VornQel {

void GameBuildingCell::Describe(engine::TypeDescriber<GameBuildingCell>& d) {
    d.Custom(
        "material",
        [](GameBuildingCell& c, std::string_view text, engine::ValueContext&) -> std::string {
            // An empty returned string means success; a failed load leaves the material null and
            // reports the name.
            c.material = engine::Material::Load(text);
            return c.material ? std::string() : "no material " + std::string(text);
        },
        [](const GameBuildingCell& src, GameBuildingCell& dst, const engine::CloneMap&) {
            dst.material = src.material;
        });
    d.Param("textureSize", &GameBuildingCell::textureSize);
    // "x y width height" in pixels.
    d.Custom(
        "textureFrame",
        [](GameBuildingCell& c, std::string_view text, engine::ValueContext&) -> std::string {
            float f[4];
            if (!engine::ParseFloats(text, f, 4)) return "expected x y width height";
            c.textureFrame = engine::Rect(f[0], f[1], f[2], f[3]);
            return {};
        },
        [](const GameBuildingCell& src, GameBuildingCell& dst, const engine::CloneMap&) {
            dst.textureFrame = src.textureFrame;
        });
    d.Param("cellCountX", &GameBuildingCell::cellCountX);
    d.Param("cellCountY", &GameBuildingCell::cellCountY);
}

void GameBuildingCell::Start() {
    // The renderer draws the floor's material; the mesh is the component's own.
    if (auto* renderer = GetObject().GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(material);
    m_mesh = BuildMesh();
}

std::shared_ptr<engine::Mesh> GameBuildingCell::BuildMesh() const {
    auto mesh = std::make_shared<engine::Mesh>();
    // A zero or negative count gives an empty mesh, never null.
    if (cellCountX <= 0 || cellCountY <= 0) return mesh;
    // The frame's corners; a texture without a size keeps the whole unit square.
    const float width = textureSize.x > 0.0f ? textureSize.x : 1.0f;
    const float height = textureSize.y > 0.0f ? textureSize.y : 1.0f;
    // Pixel y counts down while v counts up, hence the flip. For a 256 x 128 texture and frame "64
    // 32 64 32", u runs from 0.25 to 0.5 and v from 0.5 to 0.75.
    const float uLow = textureFrame.XMin() / width;
    const float uHigh = textureFrame.XMax() / width;
    const float vLow = 1.0f - textureFrame.YMax() / height;
    const float vHigh = 1.0f - textureFrame.YMin() / height;
    // Indexed by the parity of row, then column, so neighbouring cells share vertices and mirror
    // the frame.
    const engine::Vector2 corner[2][2] = {{{uLow, vLow}, {uHigh, vLow}}, {{uLow, vHigh}, {uHigh, vHigh}}};
    // One vertex per grid point, row by row.
    const int columns = cellCountX + 1;
    for (int i = 0; i <= cellCountY; ++i)
        for (int j = 0; j <= cellCountX; ++j) {
            mesh->m_vertices.emplace_back(static_cast<float>(j), 0.0f, static_cast<float>(i));
            mesh->m_uv.push_back(corner[i % 2][j % 2]);
            mesh->m_colors.emplace_back(1.0f, 1.0f, 1.0f, 1.0f);
        }
    // Two triangles per cell.
    for (int i = 0; i < cellCountY; ++i)
        for (int k = 0; k < cellCountX; ++k) {
            // Here a is the cell's corner in the next row and b the one in its own. With two
            // columns of cells, cell 1 of row 0 has a = 4 and b = 1, giving triangles 4, 5, 2 and
            // 4, 2, 1.
            const int a = k + (i + 1) * columns;
            const int b = k + i * columns;
            mesh->m_triangles.insert(mesh->m_triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    return mesh;
}

}  // namespace VornQel
