#pragma once
// A mesh kept as data: vertices, texture coordinates, vertex colours and triangle indices. Nothing is
// drawn; code that builds meshes (list cells, effect strips) and tests read these lists.
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
public:
    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<Vector2> m_uv;     // empty, or one per vertex
    std::vector<Color> m_colors;   // empty, or one per vertex
    std::vector<int> m_triangles;  // three vertex indices per triangle

    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    void Clear();
    // The box around the vertices; zero size at the origin for a mesh without vertices.
    Bounds GetBounds() const;
    // True when the per-vertex lists match the vertex count and every index names a vertex.
    bool IsValid() const;
};

}  // namespace engine
