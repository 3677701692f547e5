// Short lists held in place: the values read the same whether in place or spilled to the heap, through
// every copy, move and assignment between the two states.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/InlineList.h"

using engine::InlineList;

namespace {

using List = InlineList<int, 4>;

List Made(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 10);
    return List(values);
}

bool InPlace(const List& list) {
    const auto* self = reinterpret_cast<const char*>(&list);
    const auto* at = reinterpret_cast<const char*>(list.data());
    return at >= self && at < self + sizeof(List);
}

}  // namespace

TEST(InlineList, ReadsLikeAVectorInPlaceAndSpilled) {
    for (int count : {0, 1, 4, 5, 33}) {
        SCOPED_TRACE(count);
        const List list = Made(count);
        std::vector<int> expected(static_cast<std::size_t>(count));
        std::iota(expected.begin(), expected.end(), 10);
        EXPECT_EQ(list.size(), expected.size());
        EXPECT_EQ(list.empty(), count == 0);
        EXPECT_EQ(list, expected);
        EXPECT_EQ(std::vector<int>(list.begin(), list.end()), expected);
        const std::span<const int> span = list;
        EXPECT_EQ(span.size(), expected.size());
        EXPECT_EQ(InPlace(list), count <= 4);
        if (count != 0) {
            EXPECT_EQ(list.front(), 10);
            EXPECT_EQ(list.back(), 10 + count - 1);
            EXPECT_EQ(list.at(static_cast<std::size_t>(count - 1)), list.back());
        }
        EXPECT_THROW((void)list.at(static_cast<std::size_t>(count)), std::out_of_range);
    }
    List list{1, 2, 3};
    list[1] = 7;
    EXPECT_EQ(list, (List{1, 7, 3}));
    EXPECT_FALSE(list == (List{1, 7}));
    list.clear();
    EXPECT_TRUE(list.empty());
}

TEST(InlineList, CopiesMovesAndAssignsBetweenInPlaceAndSpilled) {
    // Every pair of states: empty, in place, full in place, spilled, spilled longer.
    const int counts[] = {0, 2, 4, 5, 9};
    for (int from : counts) {
        for (int to : counts) {
            SCOPED_TRACE(std::to_string(from) + " into " + std::to_string(to));
            const List source = Made(from);

            List copied = Made(to);
            copied = source;
            EXPECT_EQ(copied, source);
            EXPECT_EQ(InPlace(copied), from <= 4);

            List moved = Made(to);
            List taken = Made(from);
            moved = std::move(taken);
            EXPECT_EQ(moved, source);
            EXPECT_TRUE(taken.empty());  // NOLINT: a moved-from list is empty
            taken = Made(to);            // and usable again
            EXPECT_EQ(taken, Made(to));

            List assigned = Made(to);
            assigned.assign(source.begin(), source.end());
            EXPECT_EQ(assigned, source);
            if (from <= 4) {
                std::array<int, 4> values{};
                std::copy(source.begin(), source.end(), values.begin());
                List whole = Made(to);
                whole.assign(values, source.size());
                EXPECT_EQ(whole, source);
                EXPECT_TRUE(InPlace(whole));
            }
        }
        const List source = Made(from);
        List copy(source);
        EXPECT_EQ(copy, source);
        List moved(std::move(copy));
        EXPECT_EQ(moved, source);
        EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from list is empty
    }
}

TEST(InlineList, AssignsFromItselfInEveryState) {
    for (int count : {0, 3, 4, 6}) {
        SCOPED_TRACE(count);
        List list = Made(count);
        const List original = list;
        List& self = list;
        list = self;
        EXPECT_EQ(list, original);
        list = std::move(self);
        EXPECT_EQ(list, original);
        list.assign(list.begin(), list.end());
        EXPECT_EQ(list, original);
        if (count > 1) {
            // A part of itself, spilled or not, into either state.
            list.assign(list.begin() + 1, list.end());
            EXPECT_EQ(list, std::vector<int>(original.begin() + 1, original.end()));
        }
    }
    // A spilled list shrinking to a part of its own heap values that fits in place.
    List list = Made(9);
    list.assign(list.begin() + 6, list.end());
    EXPECT_EQ(list, (List{16, 17, 18}));
    EXPECT_TRUE(InPlace(list));
}
