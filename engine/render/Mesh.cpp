/*
 * Empties a mesh's lists, computes its box and checks that the lists fit together.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    m_vertices.clear();
    m_uv.clear();
    m_colors.clear();
    m_triangles.clear();
}

Bounds Mesh::GetBounds() const {
    if (m_vertices.empty()) return Bounds();
    // Starting from the first vertex keeps the origin out of a box that does not contain it.
    Bounds b(m_vertices.front(), Vector3::Zero());
    for (const Vector3& v : m_vertices) b.Encapsulate(v);
    return b;
}

bool Mesh::IsValid() const {
    const std::size_t n = m_vertices.size();
    if ((!m_uv.empty() && m_uv.size() != n) || (!m_colors.empty() && m_colors.size() != n)) return false;
    if (m_triangles.size() % 3 != 0) return false;
    for (int i : m_triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= n) return false;
    return true;
}

}  // namespace engine
