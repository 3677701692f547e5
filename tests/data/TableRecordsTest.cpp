// What the record readers share: records made in blocks or an arena.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableRecords.h"
#include "data/TableTestSupport.h"

namespace TableRecords = VornQel::TableRecords;

namespace {
class TableRecordsTest : public qeltest::TableTest {};
}  // namespace

TEST_F(TableRecordsTest, RecordsShareTheirBlockAndOutliveTheTable) {
    using Blocks = TableRecords::Blocks<std::string>;
    std::shared_ptr<std::string> first, last;
    // Weak pointers watch the blocks without keeping them alive, so expiry shows when the last
    // owner let go.
    std::weak_ptr<std::string> firstBlock, lastBlock;
    {
        // One record past a whole block: the last record sits in a block of its own.
        Blocks records(Blocks::kBlock + 1);
        std::vector<std::shared_ptr<std::string>> all;
        // The bound is inclusive, so the loop takes exactly the kBlock + 1 records asked for, and
        // the next call has to give null.
        for (std::size_t i = 0; i <= Blocks::kBlock; ++i) {
            all.push_back(records.Next());
            ASSERT_TRUE(all.back()) << i;
            EXPECT_TRUE(all.back()->empty()) << i;
            *all.back() = "record " + std::to_string(i);
        }
        EXPECT_FALSE(records.Next());
        EXPECT_EQ(all[1].get(), all[0].get() + 1);  // side by side
        first = all[0];
        last = all.back();
        // Watches record 1 while `first` holds record 0: record 1 can only stay alive below if the
        // two share ownership of their block.
        firstBlock = all[1];
        lastBlock = all.back();
    }
    // A record keeps its block, and only its own, once the table let go.
    EXPECT_FALSE(firstBlock.expired());
    EXPECT_EQ(*first, "record 0");
    EXPECT_EQ(*last, "record " + std::to_string(Blocks::kBlock));
    first.reset();
    EXPECT_TRUE(firstBlock.expired());
    EXPECT_FALSE(lastBlock.expired());
    EXPECT_FALSE(Blocks(0).Next());
}

TEST_F(TableRecordsTest, ArenaRecordsOfEveryTypeLiveAsLongAsAnyOfThemAndDieLastMadeFirst) {
    // Declared ahead of `kept` so that it outlives the records, whose destructors write to it
    // through `log`.
    std::vector<int> destroyed;
    struct Small {
        std::vector<int>* log = nullptr;
        int id = 0;
        // Silent until the test sets `log`; from then on each destruction appends its id, which
        // gives the order.
        ~Small() {
            if (log) log->push_back(id);
        }
    };
    struct alignas(16) Large {
        std::vector<int>* log = nullptr;
        int id = 0;
        char bytes[3000] = {};  // more than a chunk holds
        ~Large() {
            if (log) log->push_back(id);
        }
    };
    struct Throws {
        Throws() { throw std::runtime_error("no"); }
    };
    std::shared_ptr<Small> kept;
    std::weak_ptr<Small> watch;
    {
        TableRecords::Arena arena;
        // Pointers to void let one list own both record types; each still destroys its record as
        // the type it was made as.
        std::vector<std::shared_ptr<void>> made;
        for (int i = 0; i < 40; ++i) {
            // Large is made just before Small 20, so in reverse order its 1000 falls between 20
            // and 19.
            if (i == 20) {
                auto large = arena.Make<Large>();
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.get()) % 16, 0u);
                large->log = &destroyed;
                large->id = 1000;
                made.push_back(large);
                // A constructor that throws must pass its exception on and leave the arena usable,
                // as the Small made next shows.
                EXPECT_THROW(arena.Make<Throws>(), std::runtime_error);
            }
            auto small = arena.Make<Small>();
            EXPECT_EQ(small->id, 0);  // its initialisers ran
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small.get()) % alignof(std::max_align_t), 0u);
            small->log = &destroyed;
            small->id = i;
            made.push_back(small);
        }
        // The cast back is valid because the indexes below 20 hold only Small; Large sits at index
        // 20.
        kept = std::static_pointer_cast<Small>(made[3]);
        watch = kept;
    }
    // One record holds them all.
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(kept->id, 3);
    // Drops the last owner, so all 41 destructors run here, before `destroyed` is compared.
    kept.reset();
    EXPECT_TRUE(watch.expired());
    std::vector<int> expected;
    for (int i = 39; i >= 20; --i) expected.push_back(i);
    expected.push_back(1000);
    for (int i = 19; i >= 0; --i) expected.push_back(i);
    EXPECT_EQ(destroyed, expected);
}
