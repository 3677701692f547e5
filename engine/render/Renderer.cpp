/*
 * Holds a renderer's materials in one of two states and computes its world box. While
 * m_ownsMaterials is false the list is m_shared; once true it is m_own, and the other list is kept
 * empty. The non-const Materials() moves from shared to own by copying, and setting shared
 * materials moves back. The single-material setters go through these functions, so the flag and
 * the lists change together.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::Describe(TypeDescriber<Renderer>& d) {
    // Material document paths separated by blanks.
    d.Custom(
        "materials",
        [](Renderer& r, std::string_view text, ValueContext&) -> std::string {
            // Collects into a local list first, so an unknown path leaves the renderer's materials
            // as they were.
            std::vector<std::shared_ptr<const Material>> list;
            for (auto path : SplitBlanks(text)) {
                auto m = Material::Load(path);
                if (!m) return "no material " + std::string(path);
                list.push_back(std::move(m));
            }
            r.SharedMaterials(std::move(list));
            return {};
        },
        [](const Renderer& src, Renderer& dst, const CloneMap&) {
            dst.SharedMaterials(src.SharedMaterials());
        });
    d.Custom(
        "boundsCenter",
        [](Renderer& r, std::string_view text, ValueContext&) -> std::string {
            return ParseValue(text, r.m_localBounds.center) ? std::string() : "expected \"x y z\"";
        },
        [](const Renderer& src, Renderer& dst, const CloneMap&) {
            dst.m_localBounds.center = src.m_localBounds.center;
        });
    d.Custom(
        "boundsSize",
        [](Renderer& r, std::string_view text, ValueContext&) -> std::string {
            Vector3 size;
            if (!ParseValue(text, size)) return "expected \"x y z\"";
            r.m_localBounds.extents = size * 0.5f;
            return {};
        },
        [](const Renderer& src, Renderer& dst, const CloneMap&) {
            dst.m_localBounds.extents = src.m_localBounds.extents;
        });
}

void Renderer::SharedMaterials(std::vector<std::shared_ptr<const Material>> materials) {
    m_shared = std::move(materials);
    m_own.clear();
    m_ownsMaterials = false;
}

std::vector<std::shared_ptr<const Material>> Renderer::SharedMaterials() const {
    if (!m_ownsMaterials) return m_shared;
    return {m_own.begin(), m_own.end()};
}

std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    if (!m_ownsMaterials) {
        m_own.clear();
        // A null entry stays null so that the indices keep matching.
        for (const auto& m : m_shared) m_own.push_back(m ? m->Copy() : nullptr);
        m_shared.clear();
        m_ownsMaterials = true;
    }
    return m_own;
}

void Renderer::Materials(std::vector<std::shared_ptr<Material>> materials) {
    m_own = std::move(materials);
    m_shared.clear();
    m_ownsMaterials = true;
}

std::shared_ptr<const Material> Renderer::GetSharedMaterial() const {
    if (m_ownsMaterials) return m_own.empty() ? nullptr : m_own.front();
    return m_shared.empty() ? nullptr : m_shared.front();
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    const auto& own = Materials();
    return own.empty() ? nullptr : own.front();
}

// Puts the renderer back in the shared state, with its other materials kept in the list; the next
// Materials() call copies them all again.
void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    auto list = SharedMaterials();
    if (list.empty())
        list.push_back(std::move(material));
    else
        list.front() = std::move(material);
    SharedMaterials(std::move(list));
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Materials() copies the shared list first, so the remaining entries become the renderer's own
    // too; the given material is used without a copy.
    auto list = Materials();
    if (list.empty())
        list.push_back(std::move(material));
    else
        list.front() = std::move(material);
    Materials(std::move(list));
}

Bounds Renderer::WorldBounds() const {
    const Transform& t = GetTransform();
    const Vector3 c = m_localBounds.center, e = m_localBounds.extents;
    Bounds world(t.TransformPoint(c), Vector3::Zero());
    // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 gives +x, -y, +z. All eight corners
    // are needed because rotation can make a different one outermost.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(c.x + (i & 1 ? e.x : -e.x), c.y + (i & 2 ? e.y : -e.y), c.z + (i & 4 ? e.z : -e.z));
        world.Encapsulate(t.TransformPoint(corner));
    }
    return world;
}

}  // namespace engine
