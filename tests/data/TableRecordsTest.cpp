// What the record readers share: records made in blocks or an arena, ranges read in place.
#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableRecords.h"
#include "data/TableTestSupport.h"

using qeltest::ErrorOf;
using VornQel::TableReader::Attributes;
using VornQel::TableReader::Document;
namespace TableRecords = VornQel::TableRecords;

namespace {
class TableRecordsTest : public qeltest::TableTest {};

// The bits of a number, so that the two reads must agree exactly, sign of zero included.
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }
}  // namespace

TEST_F(TableRecordsTest, RangesReadInPlaceAsTheGeneralReadReadsThem) {
    // Between the bars: the common forms and every way out of them (signs, blanks, exponents, too many
    // digits, pieces missing or empty, text after the bounds, whole numbers past 32 bits), and at the
    // end two of eight digits, which a division would round twice.
    const std::string all =
        "1-2|0.5-1.25|100-120|0-0.5|1-2-9|1-2-|1-2-x|1234567-1|12345678-1|1.234567-7|1.2345678-1|"
        "0.0000001-1|3.-4|.5-1|1-.5|1-2.|3 - 4|+3-4|3-+4|-1-2|1--2|1-|-|12||1e1-2|1-2e1|1x-2|"
        "1-2x|1,5-2|999999999-1|1234567890-1|4294967297-1|2147483648-0|007-08|91095.845-1|"
        "1-485.08491";
    static constexpr std::string_view kNames[] = {"v"};
    struct Restore {
        ~Restore() { Document::s_statics.scanNarrowForm = true; }
    } restore;
    for (const bool scanned : {true, false}) {
        Document::s_statics.scanNarrowForm = scanned;
        for (std::size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 1) {
            bar = all.find('|', from);
            const std::string text = all.substr(from, bar == std::string::npos ? bar : bar - from);
            Document doc;
            VornQel::TableReader::Parse(doc, "<r v=\"" + text + "\"/>", "test");
            ASSERT_EQ(doc.Scanned(), scanned) << text;
            const auto read = [&](auto range) {
                // Each read on an element of its own, as the readers read a value once.
                const Attributes a(doc.Root(), kNames);
                return range(a);
            };
            std::string expected, actual;
            const std::string generalFloat = ErrorOf([&] {
                const auto v = read([](const Attributes& a) { return a.FloatRange("v"); });
                expected = std::to_string(Bits(v.left)) + " " + std::to_string(Bits(v.right));
            });
            const std::string quickFloat = ErrorOf([&] {
                const auto v = read([](const Attributes& a) { return TableRecords::FloatRange(a, "v"); });
                actual = std::to_string(Bits(v.left)) + " " + std::to_string(Bits(v.right));
            });
            EXPECT_EQ(quickFloat, generalFloat) << text;
            EXPECT_EQ(actual, expected) << text;

            expected.clear();
            actual.clear();
            const std::string generalInt = ErrorOf([&] {
                const auto v = read([](const Attributes& a) { return a.IntRange("v"); });
                expected = std::to_string(v.left) + " " + std::to_string(v.right);
            });
            const std::string quickInt = ErrorOf([&] {
                const auto v = read([](const Attributes& a) { return TableRecords::IntRange(a, "v"); });
                actual = std::to_string(v.left) + " " + std::to_string(v.right);
            });
            EXPECT_EQ(quickInt, generalInt) << text;
            EXPECT_EQ(actual, expected) << text;
        }
    }
}

TEST_F(TableRecordsTest, RecordsShareTheirBlockAndOutliveTheTable) {
    using Blocks = TableRecords::Blocks<std::string>;
    std::shared_ptr<std::string> first, last;
    std::weak_ptr<std::string> firstBlock, lastBlock;
    {
        // One record past a whole block: the last record sits in a block of its own.
        Blocks records(Blocks::kBlock + 1);
        std::vector<std::shared_ptr<std::string>> all;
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
    std::vector<int> destroyed;
    struct Small {
        std::vector<int>* log = nullptr;
        int id = 0;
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
        std::vector<std::shared_ptr<void>> made;
        for (int i = 0; i < 40; ++i) {
            if (i == 20) {
                auto large = arena.Make<Large>();
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.get()) % 16, 0u);
                large->log = &destroyed;
                large->id = 1000;
                made.push_back(large);
                EXPECT_THROW(arena.Make<Throws>(), std::runtime_error);
            }
            auto small = arena.Make<Small>();
            EXPECT_EQ(small->id, 0);  // its initialisers ran
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small.get()) % alignof(std::max_align_t), 0u);
            small->log = &destroyed;
            small->id = i;
            made.push_back(small);
        }
        kept = std::static_pointer_cast<Small>(made[3]);
        watch = kept;
    }
    // One record holds them all.
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(kept->id, 3);
    kept.reset();
    EXPECT_TRUE(watch.expired());
    std::vector<int> expected;
    for (int i = 39; i >= 20; --i) expected.push_back(i);
    expected.push_back(1000);
    for (int i = 19; i >= 0; --i) expected.push_back(i);
    EXPECT_EQ(destroyed, expected);
}
