#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics {
namespace {

// Half the surface of the box: the cost of a node is how likely a query is to enter it.
float Area(const Aabb& b) {
    Vector3 d = b.max - b.min;
    return d.x * d.y + d.y * d.z + d.z * d.x;
}

// Aabb::Merged without the calls out to Vector3: the tree's maintenance merges boxes in its inner loops.
Aabb Union(const Aabb& a, const Aabb& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

bool SameBox(const Aabb& a, const Aabb& b) {
    return a.min.x == b.min.x && a.min.y == b.min.y && a.min.z == b.min.z && a.max.x == b.max.x &&
           a.max.y == b.max.y && a.max.z == b.max.z;
}

bool Contains(const Aabb& outer, const Aabb& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
           inner.max.x <= outer.max.x && inner.max.y <= outer.max.y && inner.max.z <= outer.max.z;
}

// Wider than b by more than slack along some axis.
bool Wider(const Aabb& a, const Aabb& b, float slack) {
    return a.max.x - a.min.x > b.max.x - b.min.x + slack || a.max.y - a.min.y > b.max.y - b.min.y + slack ||
           a.max.z - a.min.z > b.max.z - b.min.z + slack;
}

}  // namespace

namespace {

// The slab test of one ray against many boxes: the ray's inverse direction is taken once.
struct Slabs {
    float origin[3];
    float inv[3];
    bool parallel[3];
    float maxDistance;

    Slabs(const Vector3& o, const Vector3& d, float reach) : origin{o.x, o.y, o.z}, maxDistance(reach) {
        const float ds[3] = {d.x, d.y, d.z};
        for (int i = 0; i < 3; ++i) {
            parallel[i] = std::fabs(ds[i]) < 1e-12f;
            inv[i] = parallel[i] ? 0.0f : 1.0f / ds[i];
        }
    }
    // The box grown by `grow` on every side.
    bool Meets(const Aabb& box, float grow) const {
        float tmin = 0.0f, tmax = maxDistance;
        const float lo[3] = {box.min.x - grow, box.min.y - grow, box.min.z - grow};
        const float hi[3] = {box.max.x + grow, box.max.y + grow, box.max.z + grow};
        for (int i = 0; i < 3; ++i) {
            if (parallel[i]) {
                if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
                continue;
            }
            float t1 = (lo[i] - origin[i]) * inv[i], t2 = (hi[i] - origin[i]) * inv[i];
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        return true;
    }
};

}  // namespace

bool RayMeetsBox(const Vector3& o, const Vector3& d, float maxDistance, const Aabb& box) {
    return Slabs(o, d, maxDistance).Meets(box, 0.0f);
}

int Broadphase::Allocate() {
    if (m_free < 0) {
        m_nodes.emplace_back();
        return static_cast<int>(m_nodes.size()) - 1;
    }
    int n = m_free;
    m_free = m_nodes[static_cast<std::size_t>(n)].parent;
    m_nodes[static_cast<std::size_t>(n)] = Node{};
    return n;
}

void Broadphase::Free(int node) {
    Node& n = m_nodes[static_cast<std::size_t>(node)];
    n = Node{};
    n.parent = m_free;
    m_free = node;
}

void Broadphase::Clear() {
    m_nodes.clear();
    m_root = -1;
    m_free = -1;
    m_leaves = 0;
    m_leafNodes.clear();
    m_freeLeaf = -1;
    m_inserted = 0;
}

int Broadphase::Insert(const Aabb& box, std::uint32_t item, std::uint64_t kinds) {
    int id;
    if (m_freeLeaf >= 0) {
        id = m_freeLeaf;
        m_freeLeaf = -2 - m_leafNodes[static_cast<std::size_t>(id)];
    } else {
        id = static_cast<int>(m_leafNodes.size());
        m_leafNodes.push_back(-1);
    }
    int leaf = Allocate();
    m_leafNodes[static_cast<std::size_t>(id)] = leaf;
    Node& n = m_nodes[static_cast<std::size_t>(leaf)];
    n.box = box.Grown(kMargin);
    n.item = item;
    n.kinds = kinds;
    n.height = 0;
    n.leaf = id;
    InsertLeaf(leaf);
    ++m_leaves;
    return id;
}

void Broadphase::Remove(int id) {
    int leaf = static_cast<int>(NodeOf(id));
    RemoveLeaf(leaf);
    Free(leaf);
    m_leafNodes[static_cast<std::size_t>(id)] = -2 - m_freeLeaf;
    m_freeLeaf = id;
    --m_leaves;
}

bool Broadphase::Move(int id, const Aabb& box, const Vector3& motion) {
    const int leaf = static_cast<int>(NodeOf(id));
    Aabb fat = box.Grown(kMargin);
    // A jump (or a first placement) is no motion to follow.
    Vector3 ahead = motion.SqrMagnitude() <= kMaxFollowed * kMaxFollowed ? motion * kAhead : Vector3::Zero();
    (ahead.x < 0.0f ? fat.min.x : fat.max.x) += ahead.x;
    (ahead.y < 0.0f ? fat.min.y : fat.max.y) += ahead.y;
    (ahead.z < 0.0f ? fat.min.z : fat.max.z) += ahead.z;
    const Aabb& current = m_nodes[static_cast<std::size_t>(leaf)].box;
    // Still inside, and the leaf's box not far larger than a fresh one would be (after a fast stretch).
    // Its size is what counts, not where it lies: a steadily moving shape crosses a box of a fresh box's
    // size, which trails behind it more with each step.
    if (Contains(current, box) && !Wider(current, fat, 4.0f * kMargin)) return false;
    RemoveLeaf(leaf);
    m_nodes[static_cast<std::size_t>(leaf)].box = fat;
    InsertLeaf(leaf);
    return true;
}

void Broadphase::SetKinds(int id, std::uint64_t kinds) {
    int index = static_cast<int>(NodeOf(id));
    if (m_nodes[static_cast<std::size_t>(index)].kinds == kinds) return;
    m_nodes[static_cast<std::size_t>(index)].kinds = kinds;
    // Up to the first node whose union stays as it was.
    for (index = m_nodes[static_cast<std::size_t>(index)].parent; index >= 0;) {
        Node& n = m_nodes[static_cast<std::size_t>(index)];
        const std::uint64_t joined = m_nodes[static_cast<std::size_t>(n.child1)].kinds |
                                     m_nodes[static_cast<std::size_t>(n.child2)].kinds;
        if (joined == n.kinds) return;
        n.kinds = joined;
        index = n.parent;
    }
}

void Broadphase::InsertLeaf(int leaf) {
    auto node = [this](int i) -> Node& { return m_nodes[static_cast<std::size_t>(i)]; };
    ++m_inserted;
    if (m_root < 0) {
        m_root = leaf;
        node(leaf).parent = -1;
        return;
    }
    // The best sibling: walk down where the cost of adding the leaf grows least.
    Aabb leafBox = node(leaf).box;
    int index = m_root;
    while (!node(index).IsLeaf()) {
        int c1 = node(index).child1, c2 = node(index).child2;
        float area = Area(node(index).box);
        float combined = Area(Union(node(index).box, leafBox));
        float cost = 2.0f * combined;
        float inherit = 2.0f * (combined - area);
        auto descend = [&](int c) {
            float merged = Area(Union(leafBox, node(c).box));
            return node(c).IsLeaf() ? merged + inherit : merged - Area(node(c).box) + inherit;
        };
        float cost1 = descend(c1), cost2 = descend(c2);
        if (cost < cost1 && cost < cost2) break;
        index = cost1 < cost2 ? c1 : c2;
    }
    // A new parent for the sibling and the leaf.
    int sibling = index;
    int oldParent = node(sibling).parent;
    int newParent = Allocate();
    node(newParent).parent = oldParent;
    node(newParent).box = Union(leafBox, node(sibling).box);
    node(newParent).kinds = node(leaf).kinds | node(sibling).kinds;
    node(newParent).height = node(sibling).height + 1;
    node(newParent).child1 = sibling;
    node(newParent).child2 = leaf;
    node(sibling).parent = newParent;
    node(leaf).parent = newParent;
    if (oldParent >= 0) {
        if (node(oldParent).child1 == sibling)
            node(oldParent).child1 = newParent;
        else
            node(oldParent).child2 = newParent;
    } else {
        m_root = newParent;
    }
    // Boxes and heights up to the root, balancing on the way.
    Refit(newParent, true);
}

void Broadphase::RemoveLeaf(int leaf) {
    auto node = [this](int i) -> Node& { return m_nodes[static_cast<std::size_t>(i)]; };
    if (leaf == m_root) {
        m_root = -1;
        return;
    }
    int parent = node(leaf).parent;
    int grandParent = node(parent).parent;
    int sibling = node(parent).child1 == leaf ? node(parent).child2 : node(parent).child1;
    if (grandParent < 0) {
        m_root = sibling;
        node(sibling).parent = -1;
        Free(parent);
        return;
    }
    if (node(grandParent).child1 == parent)
        node(grandParent).child1 = sibling;
    else
        node(grandParent).child2 = sibling;
    node(sibling).parent = grandParent;
    Free(parent);
    Refit(grandParent, false);
}

// Boxes and heights from the node up to the root, balancing on the way. Above a node that stays as it
// was (no rotation, same box and height), nothing changes either, so the walk ends there; a new parent
// (`fresh`) is not such a node, whatever it holds.
void Broadphase::Refit(int index, bool fresh) {
    auto node = [this](int i) -> Node& { return m_nodes[static_cast<std::size_t>(i)]; };
    for (; index >= 0; index = node(index).parent, fresh = false) {
        const int balanced = Balance(index);
        Node& n = node(balanced);
        const Node& n1 = node(n.child1);
        const Node& n2 = node(n.child2);
        const int height = 1 + std::max(n1.height, n2.height);
        const Aabb box = Union(n1.box, n2.box);
        const std::uint64_t kinds = n1.kinds | n2.kinds;
        if (!fresh && balanced == index && height == n.height && kinds == n.kinds && SameBox(box, n.box))
            return;
        n.height = height;
        n.box = box;
        n.kinds = kinds;
        index = balanced;
    }
}

// A rotation when one child of a is more than one level taller than the other; the answer is the node
// now in a's place.
int Broadphase::Balance(int iA) {
    auto node = [this](int i) -> Node& { return m_nodes[static_cast<std::size_t>(i)]; };
    Node& A = node(iA);
    if (A.IsLeaf() || A.height < 2) return iA;
    int iB = A.child1, iC = A.child2;
    int balance = node(iC).height - node(iB).height;
    if (balance > 1 || balance < -1) {
        // The taller child rises into a's place; a takes its shorter grandchild.
        bool rightTaller = balance > 1;
        int iUp = rightTaller ? iC : iB;
        int iStay = rightTaller ? iB : iC;
        Node& U = node(iUp);
        int iF = U.child1, iG = U.child2;
        U.child1 = iA;
        U.parent = A.parent;
        A.parent = iUp;
        if (U.parent >= 0) {
            if (node(U.parent).child1 == iA)
                node(U.parent).child1 = iUp;
            else
                node(U.parent).child2 = iUp;
        } else {
            m_root = iUp;
        }
        int iTall = node(iF).height > node(iG).height ? iF : iG;
        int iShort = iTall == iF ? iG : iF;
        U.child2 = iTall;
        if (rightTaller)
            A.child2 = iShort;
        else
            A.child1 = iShort;
        node(iShort).parent = iA;
        A.box = Union(node(iStay).box, node(iShort).box);
        U.box = Union(A.box, node(iTall).box);
        A.kinds = node(iStay).kinds | node(iShort).kinds;
        U.kinds = A.kinds | node(iTall).kinds;
        A.height = 1 + std::max(node(iStay).height, node(iShort).height);
        U.height = 1 + std::max(A.height, node(iTall).height);
        return iUp;
    }
    return iA;
}

bool Broadphase::Optimize() {
    if (m_leaves < kRebuildFrom || m_inserted < m_leaves) return false;
    m_building.clear();
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        const Node& n = m_nodes[i];
        if (n.height != 0) continue;
        // Twice the centre, which orders the same.
        m_building.push_back(
            {{n.box.min.x + n.box.max.x, n.box.min.y + n.box.max.y, n.box.min.z + n.box.max.z},
             static_cast<int>(i)});
    }
    // Built into the nodes of the build before, whose room is kept: a rebuild allocates nothing.
    m_built.clear();
    m_built.reserve(2 * m_building.size() - 1);
    Build(m_built, 0, static_cast<int>(m_building.size()), -1);
    std::swap(m_nodes, m_built);
    m_root = 0;
    m_free = -1;
    m_inserted = 0;
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].IsLeaf()) m_leafNodes[static_cast<std::size_t>(m_nodes[i].leaf)] = static_cast<int>(i);
    return true;
}

// The subtree of the leaves m_building[first, last), its root first and each child's subtree after it;
// the answer is the root's index in `built`.
int Broadphase::Build(std::vector<Node>& built, int first, int last, int parent) {
    const int index = static_cast<int>(built.size());
    if (last - first == 1) {
        built.push_back(m_nodes[static_cast<std::size_t>(m_building[static_cast<std::size_t>(first)].node)]);
        built.back().parent = parent;
        return index;
    }
    built.emplace_back();
    const auto begin = m_building.begin() + first, end = m_building.begin() + last;
    float lo[3] = {begin->centre[0], begin->centre[1], begin->centre[2]}, hi[3] = {lo[0], lo[1], lo[2]};
    for (auto it = begin; it != end; ++it)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], it->centre[k]);
            hi[k] = std::max(hi[k], it->centre[k]);
        }
    const float dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
    const int axis = dx >= dy && dx >= dz ? 0 : (dy >= dz ? 1 : 2);
    const int middle = first + (last - first) / 2;
    // Ties go by node index, so the same tree always builds the same way.
    std::nth_element(begin, m_building.begin() + middle, end, [axis](const Entry& a, const Entry& b) {
        return a.centre[axis] < b.centre[axis] || (a.centre[axis] == b.centre[axis] && a.node < b.node);
    });
    const int c1 = Build(built, first, middle, index);
    const int c2 = Build(built, middle, last, index);
    Node& n = built[static_cast<std::size_t>(index)];
    const Node& n1 = built[static_cast<std::size_t>(c1)];
    const Node& n2 = built[static_cast<std::size_t>(c2)];
    n.parent = parent;
    n.child1 = c1;
    n.child2 = c2;
    n.height = 1 + std::max(n1.height, n2.height);
    n.box = Union(n1.box, n2.box);
    n.kinds = n1.kinds | n2.kinds;
    return index;
}

template <class Meets>
void Broadphase::Walk(Meets meets, std::uint64_t kinds, std::vector<std::uint32_t>& out, int from) const {
    if (from < 0) return;
    if (const Node& n = m_nodes[static_cast<std::size_t>(from)]; !(n.kinds & kinds) || !meets(n.box)) return;
    // A walk that stacks both children of a node holds at most one node per level and one more.
    const std::size_t room = static_cast<std::size_t>(Height()) + 2;
    if (m_stack.size() < room) m_stack.resize(room);
    int* const stack = m_stack.data();
    std::size_t top = 0;
    stack[top++] = from;
    // Every node on the stack meets the query; its children are tested before they are stacked.
    while (top > 0) {
        const Node& n = m_nodes[static_cast<std::size_t>(stack[--top])];
        if (n.IsLeaf()) {
            out.push_back(n.item);
            continue;
        }
        for (int c : {n.child1, n.child2}) {
            const Node& child = m_nodes[static_cast<std::size_t>(c)];
            if (!(child.kinds & kinds) || !meets(child.box)) continue;
            // Its children are tested once it is taken off the stack: their loads start now.
            if (!child.IsLeaf()) {
                __builtin_prefetch(&m_nodes[static_cast<std::size_t>(child.child1)]);
                __builtin_prefetch(&m_nodes[static_cast<std::size_t>(child.child2)]);
            }
            stack[top++] = c;
        }
    }
}

void Broadphase::Query(const Aabb& box, std::vector<std::uint32_t>& out, std::uint64_t kinds) const {
    Walk([&](const Aabb& b) { return b.Overlaps(box); }, kinds, out, m_root);
}

void Broadphase::QueryAround(int leaf, const Aabb& box, std::vector<std::uint32_t>& out,
                             std::uint64_t kinds) const {
    auto meets = [&](const Aabb& b) { return b.Overlaps(box); };
    // Every other leaf lies below exactly one sibling of the nodes on the way up.
    for (int n = static_cast<int>(NodeOf(leaf));;) {
        const int parent = m_nodes[static_cast<std::size_t>(n)].parent;
        if (parent < 0) return;
        const Node& p = m_nodes[static_cast<std::size_t>(parent)];
        Walk(meets, kinds, out, p.child1 == n ? p.child2 : p.child1);
        n = parent;
    }
}

void Broadphase::QueryRay(const Vector3& origin, const Vector3& dir, float maxDistance, float radius,
                          std::vector<std::uint32_t>& out, std::uint64_t kinds) const {
    const Slabs slabs(origin, dir, maxDistance);
    Walk([&](const Aabb& b) { return slabs.Meets(b, radius); }, kinds, out, m_root);
}

}  // namespace engine::physics
