#pragma once
// The collision world's broadphase: a dynamic tree of boxes. Each leaf holds a box a little larger than
// its shape's (the margin), so a shape that moves a little stays inside its leaf and costs nothing; a
// shape that leaves its box is taken out and put back in, with a box stretched ahead along its last
// motion, so a steadily moving shape is put back only every few steps. The tree is kept balanced by
// rotations, so a query visits about log n nodes plus the leaves it meets. Insertions one at a time leave
// the tree looser than it could be and its nodes scattered in memory, so once as many leaves have been
// put in as the tree holds, Optimize builds it afresh: halves split at the median along the widest axis,
// each subtree's nodes side by side. Queries answer every leaf whose box may meet the query, in no
// particular order; callers test the exact shapes and sort.
//
// Each leaf also has kinds, bits of the caller's choosing, and each inner node the union of its leaves':
// a query with a kind mask passes by every subtree that holds none of the kinds asked for, so the
// leaves a caller would reject anyway cost nothing to walk past.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Geometry.h"

namespace engine::physics {

class Broadphase {
public:
    static constexpr float kMargin = 0.2f;
    // How many steps of its motion a moved leaf's box reaches ahead. Putting a leaf back costs far more
    // than the few more candidates a longer box brings, the fewer as queries pass by the kinds they do
    // not ask for: the battle's tracers cross a box in 32 steps.
    static constexpr float kAhead = 32.0f;
    // Longer moves are jumps, which stretch nothing.
    static constexpr float kMaxFollowed = 1.0f;

    // Optimize rebuilds no tree smaller than this: a small one is walked in the cache anyway.
    static constexpr int kRebuildFrom = 64;

    static constexpr std::uint64_t kAllKinds = ~std::uint64_t{0};

    // A new leaf for the box; the answer is the leaf's id (kept across rebuilds), `item` is handed back by
    // queries.
    int Insert(const Aabb& box, std::uint32_t item, std::uint64_t kinds = kAllKinds);
    void Remove(int leaf);
    // The leaf's shape now has this box, having moved by `motion`; false when it still lies inside the
    // leaf's box (and that box is not far too large for it).
    bool Move(int leaf, const Aabb& box, const Vector3& motion = Vector3::Zero());
    const Aabb& LeafBox(int leaf) const { return m_nodes[NodeOf(leaf)].box; }
    void SetKinds(int leaf, std::uint64_t kinds);
    std::uint64_t Kinds(int leaf) const { return m_nodes[NodeOf(leaf)].kinds; }
    void Clear();
    // Builds the tree afresh when as many leaves were put in (or back) since the last build as it holds;
    // true when it did.
    bool Optimize();
    int LeafCount() const { return m_leaves; }
    // The tree's height (0 for one leaf, -1 when empty), to see that it stays balanced.
    int Height() const { return m_root < 0 ? -1 : m_nodes[static_cast<std::size_t>(m_root)].height; }

    // Each query answers only leaves that have one of the kinds asked for.
    // Items of every leaf whose box overlaps (or touches) the box.
    void Query(const Aabb& box, std::vector<std::uint32_t>& out, std::uint64_t kinds = kAllKinds) const;
    // The same for every leaf but the given one, climbing from it: for a box by the leaf's own, the path
    // down to it need not be searched, and each level costs one test instead of two.
    void QueryAround(int leaf, const Aabb& box, std::vector<std::uint32_t>& out,
                     std::uint64_t kinds = kAllKinds) const;
    // Items of every leaf whose box, grown by radius, the ray (unit direction) meets within maxDistance.
    void QueryRay(const Vector3& origin, const Vector3& dir, float maxDistance, float radius,
                  std::vector<std::uint32_t>& out, std::uint64_t kinds = kAllKinds) const;

private:
    struct Node {
        Aabb box;
        int parent = -1;  // the next free node while free
        int child1 = -1;
        int child2 = -1;
        int height = -1;  // 0 for a leaf, -1 while free
        std::uint32_t item = 0;
        int leaf = -1;            // a leaf's id
        std::uint64_t kinds = 0;  // a leaf's own; an inner node's, the union of its children's

        bool IsLeaf() const { return child1 < 0; }
    };

    std::size_t NodeOf(int leaf) const {
        return static_cast<std::size_t>(m_leafNodes[static_cast<std::size_t>(leaf)]);
    }
    int Allocate();
    void Free(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    int Balance(int a);
    void Refit(int node, bool fresh);
    template <class Meets>
    void Walk(Meets meets, std::uint64_t kinds, std::vector<std::uint32_t>& out, int from) const;
    int Build(std::vector<Node>& built, int first, int last, int parent);

    std::vector<Node> m_nodes;
    int m_root = -1;
    int m_free = -1;
    int m_leaves = 0;
    // Leaf id to node; a free id holds the next free id, as -2 - id.
    std::vector<int> m_leafNodes;
    int m_freeLeaf = -1;
    // Leaves put in or back since the tree was last built.
    int m_inserted = 0;
    // The leaves being built into the new tree.
    struct Entry {
        float centre[3];
        int node;
    };
    std::vector<Entry> m_building;
    std::vector<Node> m_built;
    mutable std::vector<int> m_stack;
};

// Slab test of a ray (unit or not) against a box, within maxDistance; touching counts.
bool RayMeetsBox(const Vector3& origin, const Vector3& dir, float maxDistance, const Aabb& box);

}  // namespace engine::physics
