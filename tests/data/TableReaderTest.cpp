// The reading rules every table loader shares.
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"

using qeltest::ErrorOf;
using qeltest::Nested;
using VornQel::DataConf;
using VornQel::TableLoadError;
using VornQel::TableReader::kMaxDepth;

namespace {
class TableReaderTest : public qeltest::TableTest {};

// The bits of a number, so that two reads must agree exactly, sign of zero included.
std::uint32_t RangeBits(float v) { return std::bit_cast<std::uint32_t>(v); }
}  // namespace

TEST_F(TableReaderTest, DocumentsNestAtMostTheDepthLimit) {
    const std::string item = "<Stuff index=\"1\" stuffType=\"4\" rank=\"0\" cost=\"1\"/>";
    struct Case {
        int depth;  // of the item, the root element being level 1
        bool loads;
    };
    // Far past the limit the parser and the walks must still return, not exhaust the stack.
    const Case cases[] = {{kMaxDepth, true}, {kMaxDepth + 1, false}, {100000, false}};
    for (const Case& c : cases) {
        // A new object for each case, so neither a found item nor the value of radarIndex can be
        // left over from the case before.
        DataConf conf;
        // The root and the item take two of the levels, so depth - 2 shelves go between them: 254
        // for the limit of 256.
        const std::string doc = "<Stuffs>" + Nested("Shelf", c.depth - 2, item) + "</Stuffs>";
        if (c.loads) {
            EXPECT_NO_THROW(conf.LoadStuffData(doc)) << c.depth;
            EXPECT_TRUE(conf.GetStuffDataByIndex(1)) << c.depth;  // found at the deepest level
            continue;
        }
        // Caught by hand rather than with EXPECT_THROW, because the message is checked too: it has
        // to name the table and the limit.
        try {
            conf.LoadStuffData(doc);
            ADD_FAILURE() << c.depth << " levels loaded";
        } catch (const TableLoadError& e) {
            EXPECT_STREQ(e.what(), "item table: the document nests elements deeper than 256 levels");
        }
        EXPECT_EQ(conf.radarIndex, -1) << c.depth;
    }
}

TEST_F(TableReaderTest, RecordsComeFromTheRootElementOnly) {
    // What follows the root element is not its content, whatever it holds.
    const std::string doc =
        "<Stuffs><Stuff index=\"1\" stuffType=\"0\" rank=\"0\" cost=\"1\"/></Stuffs>"
        "<Stuffs><Stuff index=\"2\" stuffType=\"0\" rank=\"0\" cost=\"1\"/></Stuffs>";
    DataConf conf;
    // pugixml accepts several elements at the top level, so parsing does not refuse this text. The
    // loader itself has to stay inside the first one.
    conf.LoadStuffData(doc);
    EXPECT_TRUE(conf.GetStuffDataByIndex(1));
    EXPECT_FALSE(conf.GetStuffDataByIndex(2));
}

namespace {

using VornQel::TableReader::Attributes;
namespace TableReader = VornQel::TableReader;

// A record of one attribute "v" holding `text`, read through Attributes, and the opening of the error
// lines about it.
struct OneValue {
    static constexpr std::string_view kNames[] = {"v"};
    explicit OneValue(const std::string& text)
        : r(Root(doc, text)), a(r, kNames), quoted("<r> attribute \"v\": \"" + text + "\" ") {}
    // Static, because it runs while the members are still being initialised. The text goes into
    // the attribute unescaped, so it must not hold a double quote or a "<", and an "&" could be
    // read as a reference.
    static pugi::xml_node Root(pugi::xml_document& doc, const std::string& text) {
        TableReader::Parse(doc, "<r v=\"" + text + "\"/>", "test");
        return doc.document_element();
    }
    // Members are initialised in the order of their declaration: `r` is a node inside `doc`, and
    // `a` reads from `r`. Moving `doc` below either of them would parse into an object that does
    // not exist yet.
    pugi::xml_document doc;
    pugi::xml_node r;
    const Attributes a;
    const std::string quoted;
};

}  // namespace

TEST_F(TableReaderTest, AttributesReadWhatTheLookupsByNameRead) {
    // Both the scan and the general document: out of the list's order, a repeated name, an empty value,
    // a name outside the list.
    struct Restore {
        // The switch is shared by all documents. Resetting it in a destructor also covers the
        // early return of a failed ASSERT, which would otherwise leave later tests on the general
        // parser.
        ~Restore() { TableReader::Document::s_statics.scanNarrowForm = true; }
    } restore;
    for (const bool scan : {true, false}) {
        TableReader::Document::s_statics.scanNarrowForm = scan;
        TableReader::Document doc;
        TableReader::Parse(doc, R"(<r b="2.5" a="1" a="9" d="" e="x" f="7"/>)", "test");
        // Confirms which of the two parsers read the text; without it both rounds could run the
        // same one and still pass.
        ASSERT_EQ(doc.Scanned(), scan);
        const TableReader::Node r = doc.Root();
        static constexpr std::string_view kNames[] = {"a", "b", "c", "d"};
        const Attributes a(r, kNames);
        EXPECT_EQ(a.Int("a"), 1) << scan;  // the first of a repeated name, as the lookup by name
        EXPECT_EQ(a.Int("a"), TableReader::Int(r, "a"));
        EXPECT_EQ(a.Float("b"), 2.5f);
        EXPECT_FALSE(a.Has("c"));
        // An absent attribute and an empty one both read as the empty text. Only Has tells them
        // apart, as "c" and "d" show.
        EXPECT_EQ(a.Text("c"), "");
        EXPECT_TRUE(a.Has("d"));
        EXPECT_EQ(a.Text("e"), "x");
        // The list of names does not limit what can be read: "f" is not in it and is still found.
        EXPECT_EQ(a.Int("f"), 7);
        EXPECT_EQ(a.Text("b"), "2.5");  // read again, after the others
        // Absent, empty and not a number: three ways for a whole number to fail, and each must
        // give the same message as the lookup by name.
        for (const char* name : {"c", "d", "e"}) {
            const std::string error = ErrorOf([&] { a.Int(name); });
            EXPECT_FALSE(error.empty()) << name;
            EXPECT_EQ(error, ErrorOf([&] { TableReader::Int(r, name); })) << name;
        }
        EXPECT_EQ(ErrorOf([&] { a.Float("c"); }), "<r> attribute \"c\": \"\" is not a number");
    }
}

TEST_F(TableReaderTest, ARepeatedNameReadsItsFirstValueInAnyReadingOrder) {
    // Reads in the document's order, which the scan's reads follow, with the repeat later, earlier and
    // on an element of more attributes than the scan tells apart.
    std::string many = "<r";
    std::vector<std::string> manyNames;
    for (int i = 0; i < 40; ++i) {
        manyNames.push_back("n" + std::to_string(i));
        many += " " + manyNames.back() + "=\"" + std::to_string(i) + "\"";
    }
    // The repeat comes after 40 other attributes and carries a different value, so a reader that
    // lost track of the first "n0" would answer 99 instead of 0.
    many += " n0=\"99\"/>";
    manyNames.push_back("n0");
    struct Case {
        std::string text;
        std::vector<std::string> reads;
        std::vector<std::string> values;
    };
    // Reading "b" first in the second case moves past both "a" attributes, so the next read has to
    // go back and must stop at a="1", not at the nearer a="3". In the third case "b" comes first,
    // and two reads of "a" in a row must not step on to the repeat.
    const std::vector<Case> cases = {
        {R"(<r a="1" b="2" a="3"/>)", {"a", "b", "a"}, {"1", "2", "1"}},
        {R"(<r a="1" a="3" b="2"/>)", {"b", "a", "a"}, {"2", "1", "1"}},
        {R"(<r b="2" a="1" a="3"/>)", {"b", "a", "a"}, {"2", "1", "1"}},
        {R"(<r abcdefghij="1" abcdefghij="2"/>)", {"abcdefghij", "abcdefghij"}, {"1", "1"}},
        // Reads that skip an attribute the record does not keep, with the repeat before and after.
        {R"(<r a="1" x="0" b="2" a="3"/>)", {"a", "b", "a"}, {"1", "2", "1"}},
        {R"(<r a="1" b="2" x="0" a="3"/>)", {"a", "b", "a"}, {"1", "2", "1"}},
        {R"(<r x="0" a="1" a="3"/>)", {"a", "a"}, {"1", "1"}},
        {many, manyNames,
         [] {
             std::vector<std::string> v;
             // The values 0 to 39 in order, then 0 once more for the second read of "n0".
             for (int i = 0; i < 40; ++i) v.push_back(std::to_string(i));
             v.push_back("0");
             return v;
         }()},
    };
    for (const Case& c : cases) {
        TableReader::Document doc;
        TableReader::Parse(doc, c.text, "test");
        // The cases are about the scan's own reading order, so a document that fell back to the
        // general parser would prove nothing.
        ASSERT_TRUE(doc.Scanned()) << c.text;
        // The views point into the strings of `c.reads`, which outlive the reader. A name that is
        // read twice also stands in this list twice, and that must not change the answer.
        std::vector<std::string_view> names(c.reads.begin(), c.reads.end());
        const Attributes a(doc.Root(), names);
        std::vector<std::string> values;
        for (const std::string& name : c.reads) values.emplace_back(a.Text(name));
        EXPECT_EQ(values, c.values) << c.text;
    }
}

TEST_F(TableReaderTest, NumbersReadAsTheStrictParsersRead) {
    struct Case {
        const char* text;
        bool isFloat;
        float asFloat;
        bool isInt;
        std::int32_t asInt;
        // There is no separate expected value for this type: when it is true, the result is
        // compared with `asInt`, so `asInt` must be filled in as well.
        bool isUInt16;
    };
    // Rounding is no error but leaving the range is: 16777217 is 2^24 + 1, which no float holds,
    // and reads as the nearest one, while 1e39 is refused instead of becoming infinity. "1."
    // counts as a float only, and 65536 as a whole number but not as a 16-bit one. Blanks around a
    // number and a leading plus are accepted.
    const Case cases[] = {
        {"12", true, 12.0f, true, 12, true},
        {"-7", true, -7.0f, true, -7, false},
        {"0.1", true, 0.1f, false, 0, false},
        {"-0.75", true, -0.75f, false, 0, false},
        {"1234567", true, 1234567.0f, true, 1234567, false},
        {"0.1234567", true, 0.1234567f, false, 0, false},
        {"16777217", true, 16777217.0f, true, 16777217, false},
        {"3.4028235e38", true, 3.4028235e38f, false, 0, false},
        {"1e3", true, 1000.0f, false, 0, false},
        {" 8\t", true, 8.0f, true, 8, true},
        {"+9", true, 9.0f, true, 9, true},
        {"65535", true, 65535.0f, true, 65535, true},
        {"65536", true, 65536.0f, true, 65536, false},
        {"2147483647", true, 2147483647.0f, true, 2147483647, false},
        {"-2147483648", true, -2147483648.0f, true, -2147483647 - 1, false},
        {"2147483648", true, 2147483648.0f, false, 0, false},
        {"1.", true, 1.0f, false, 0, false},
        {"", false, 0, false, 0, false},
        {"-", false, 0, false, 0, false},
        {"1.5.2", false, 0, false, 0, false},
        {"1-2", false, 0, false, 0, false},
        {"inf", false, 0, false, 0, false},
        {"nan", false, 0, false, 0, false},
        {"1e39", false, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        const OneValue one(c.text);
        const pugi::xml_node& r = one.r;
        const Attributes& a = one.a;
        const std::string& quoted = one.quoted;
        // Each value is read through Attributes and by name, so the two ways cannot drift apart.
        if (c.isFloat) {
            EXPECT_EQ(a.Float("v"), c.asFloat) << c.text;
            EXPECT_EQ(TableReader::Float(r, "v"), c.asFloat) << c.text;
        } else {
            EXPECT_EQ(ErrorOf([&] { a.Float("v"); }), quoted + "is not a number") << c.text;
        }
        if (c.isInt)
            EXPECT_EQ(a.Int("v"), c.asInt) << c.text;
        else
            EXPECT_EQ(ErrorOf([&] { a.Int("v"); }), quoted + "is not a whole number") << c.text;
        if (c.isUInt16)
            EXPECT_EQ(a.UInt16("v"), c.asInt) << c.text;
        else
            EXPECT_EQ(ErrorOf([&] { a.UInt16("v"); }), quoted + "is not a number from 0 to 65535") << c.text;
    }
}

TEST_F(TableReaderTest, ShortDecimalsRoundAsFromCharsRounds) {
    // The short decimals a table writes take a quicker path than from_chars; both must give the same
    // float for every one of them, the halfway cases included.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(next() % 7);
        // `point` is the number of digits after the decimal point and is always less than
        // `digits`, so at least one digit stands before it. With 5 digits and point 2, the dot
        // goes in before the digit d = 3, as in "123.45".
        const int point = static_cast<int>(next() % static_cast<std::uint32_t>(digits));
        std::string text = (next() % 4 == 0) ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == digits - point && point > 0) text += '.';
            text += static_cast<char>('0' + next() % 10);
        }
        float expected = 0;
        // The result code is not checked, since a text built this way is always a number that
        // from_chars accepts.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::optional<float> read = TableReader::ParseFloat(text);
        ASSERT_TRUE(read) << text;
        // Compared as bits because -0.0 == 0.0 holds for floats: a text such as "-0.0" would pass
        // even if its sign were lost.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(expected)) << text;
    }
}

TEST_F(TableReaderTest, TheParseBuildsWhatTheDefaultParseBuilds) {
    // References, carriage returns and tabs change the document only where the text holds them; a text
    // that fails gives the default parse's error and offset.
    const char* const texts[] = {
        R"(<r a="1" b="x y"><c d="2"/>text</r>)",
        R"(<r a="&lt;&amp;&#65;" b="&bogus;"><c/>x &gt; y</r>)",
        "<r a=\"1\r\n2\" b=\"\t3\">\r\n<c/>\r\r\n</r>",
        "<r a=\"1\r2\"/>",
        "<r><![CDATA[raw & <text>]]><!-- note --><?pi x?></r>",
        R"(<r a="1"><c></r>)",
        R"(<r a="1 & 2"/>)",
        "<r a=\"1\r\n\"><c>",
        R"(<r a="1)",
        "",
        "<!-- only a comment -->",
    };
    for (const char* text : texts) {
        const std::string_view view(text);
        pugi::xml_document expected;
        // The expected tree and the expected failure both come from pugixml itself with its
        // default options, so the test holds no hand-written results that could be wrong.
        const pugi::xml_parse_result result = expected.load_buffer(view.data(), view.size());
        pugi::xml_document doc;
        if (!result || !expected.document_element()) {
            // The whole message is compared, offset included. A parse that alters the text
            // beforehand, or chooses other options for it, still has to report the position in the
            // text the caller passed.
            EXPECT_EQ(ErrorOf([&] { TableReader::Parse(doc, view, "test"); }),
                      std::string("test: the document is not well-formed XML (") + result.description() +
                          " at offset " + std::to_string(result.offset) + ")")
                << text;
            continue;
        }
        ASSERT_NO_THROW(TableReader::Parse(doc, view, "test")) << text;
        std::ostringstream got, want;
        // Raw format adds no indentation or line breaks, so two equal outputs mean the same
        // elements, attributes and text.
        doc.save(got, "", pugi::format_raw);
        expected.save(want, "", pugi::format_raw);
        EXPECT_EQ(got.str(), want.str()) << text;
    }
}

TEST_F(TableReaderTest, ListsReadAsTheirPiecesRead) {
    struct Case {
        std::string text;
        std::vector<int> ints;  // empty: not a list of whole numbers
        std::vector<std::uint16_t> shorts;
        std::vector<float> floats;
    };
    // More pieces than a list gathers before it allocates.
    std::string forty;
    std::vector<int> fortyValues;
    // The values run from 0 to 273 in steps of 7, small enough to be read as all three element
    // types.
    for (int i = 0; i < 40; ++i) {
        forty += (i ? "," : "") + std::to_string(i * 7);
        fortyValues.push_back(i * 7);
    }
    // An empty piece spoils the whole list, whether it stands in the middle, at the end or alone,
    // and so does a single piece outside the type's range: "65535,65536" is a list of int but not
    // of 16-bit numbers.
    const std::vector<Case> cases = {
        {"1,20,300", {1, 20, 300}, {1, 20, 300}, {1, 20, 300}},
        {"7", {7}, {7}, {7}},
        {"1,2,3,4,5", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {" 1, +2 ,3\t", {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
        {"-4,5", {-4, 5}, {}, {-4, 5}},
        {"65535,65536", {65535, 65536}, {}, {65535, 65536}},
        {"123456789,1234567890", {123456789, 1234567890}, {}, {123456789.0f, 1234567890.0f}},
        {"0.5,1.25", {}, {}, {0.5f, 1.25f}},
        {"12345678,0.1234567,1.", {}, {}, {12345678.0f, 0.1234567f, 1.0f}},
        {"1e2,3", {}, {}, {100, 3}},
        {forty,
         fortyValues,
         {fortyValues.begin(), fortyValues.end()},
         {fortyValues.begin(), fortyValues.end()}},
        {"1,,2", {}, {}, {}},
        {"1,2,", {}, {}, {}},
        {"", {}, {}, {}},
        {"1;2", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The reads of the general document and of the scan, into a list that held something before, and
        // the reads by name.
        const OneValue one(c.text);
        TableReader::Document doc;
        TableReader::Parse(doc, "<r v=\"" + c.text + "\"/>", "test");
        const Attributes scanned(doc.Root(), OneValue::kNames);
        const std::string& quoted = one.quoted;
        // An empty expected list stands for a read that must fail with `error`. That leaves no
        // ambiguity, because an empty text is itself refused and no successful read answers an
        // empty list.
        const auto expect = [&](const auto& read, const auto& expected, const std::string& error) {
            if (!expected.empty())
                EXPECT_EQ(read(), expected) << c.text;
            else
                EXPECT_EQ(ErrorOf([&] { read(); }), quoted + error) << c.text;
        };
        const std::string notInts = "is not a list of whole numbers";
        const std::string notShorts = "is not a list of numbers from 0 to 65535";
        const std::string notFloats = "is not a list of numbers";
        // `one.a` reads a pugixml element and `scanned` the reader's own document, so every check
        // below runs on both.
        for (const Attributes* a : {&one.a, &scanned}) {
            expect([&] { return a->IntList("v"); }, c.ints, notInts);
            expect([&] { return a->UInt16List("v"); }, c.shorts, notShorts);
            expect([&] { return a->FloatList("v"); }, c.floats, notFloats);
            expect(
                [&] {
                    // The old values must be replaced, not added to: the text "7" has to give {7},
                    // not {5, 5, 7}.
                    std::vector<int> into{5, 5};
                    a->IntList("v", into);
                    return into;
                },
                c.ints, notInts);
            expect(
                [&] {
                    std::vector<std::uint16_t> into{5, 5};
                    a->UInt16List("v", into);
                    return into;
                },
                c.shorts, notShorts);
            expect(
                [&] {
                    std::vector<float> into{5, 5};
                    a->FloatList("v", into);
                    return into;
                },
                c.floats, notFloats);
            // Into a list held in the record, which held fewer values than it keeps in place or more.
            for (std::size_t before : {2u, 6u}) {
                expect(
                    [&] {
                        // Four values fit in place, so starting with 2 or 6 covers both states of
                        // the list. Reading "1,2,3,4,5" after 2 values makes it outgrow its place,
                        // and "1,20,300" after 6 leaves fewer values than fit there.
                        engine::InlineList<int, 4> into(std::vector<int>(before, 5));
                        a->IntList("v", into);
                        return into;
                    },
                    c.ints, notInts);
                expect(
                    [&] {
                        engine::InlineList<std::uint16_t, 4> into(std::vector<std::uint16_t>(before, 5));
                        a->UInt16List("v", into);
                        return into;
                    },
                    c.shorts, notShorts);
                expect(
                    [&] {
                        engine::InlineList<float, 4> into(std::vector<float>(before, 5));
                        a->FloatList("v", into);
                        return into;
                    },
                    c.floats, notFloats);
            }
        }
        expect([&] { return TableReader::IntList(one.r, "v"); }, c.ints, notInts);
        expect([&] { return TableReader::UInt16List(one.r, "v"); }, c.shorts, notShorts);
        expect([&] { return TableReader::FloatList(one.r, "v"); }, c.floats, notFloats);
    }
    // An absent list reads as the empty text, on either kind of element.
    const OneValue one("1");
    TableReader::Document doc;
    TableReader::Parse(doc, "<r v=\"1\"/>", "test");
    const Attributes scanned(doc.Root(), OneValue::kNames);
    for (const Attributes* a : {&one.a, &scanned})
        EXPECT_EQ(ErrorOf([&] { a->FloatList("w"); }), "<r> attribute \"w\": \"\" is not a list of numbers");
}

TEST_F(TableReaderTest, WalksGoThroughEveryElementInDocumentOrder) {
    pugi::xml_document doc;
    std::string order;
    std::string levels;
    // The visitor passed to Parse is called for text nodes too, which is why it checks the type
    // before adding a name.
    TableReader::Parse(doc, "<r><a><b/>text<c><d/></c></a><e/><f><g/></f></r>", "test",
                       [&](const pugi::xml_node& node) {
                           if (node.type() == pugi::node_element) order += node.name();
                       });
    EXPECT_EQ(order, "abcdefg");
    const pugi::xml_node a = doc.document_element().first_child();
    // Returning false lets the walk go on to the next node. Levels count from the root element as
    // 1, so <a> is 2, its children <b> and <c> are 3 and <d> is 4; the walk starts below the node
    // it is given.
    TableReader::detail::Walk(a, [&](const pugi::xml_node& node, int level) {
        if (node.type() == pugi::node_element) levels += std::string(node.name()) + std::to_string(level);
        return false;
    });
    EXPECT_EQ(levels, "b3c3d4");  // below <a> only
    const std::vector<pugi::xml_node> found = TableReader::AllElements(doc, "d");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().parent().name(), std::string("c"));
    // The search stays inside the subtree of its first argument and answers an empty node when
    // nothing is found there. Started from the document, as in the next check, it finds elements
    // anywhere.
    EXPECT_EQ(TableReader::FirstElement(a, "f"), pugi::xml_node());  // <f> follows <a>, not below it
    EXPECT_STREQ(TableReader::FirstElement(doc, "g").parent().name(), "f");
}

TEST_F(TableReaderTest, RangesReadTheirFirstTwoPieces) {
    struct Case {
        const char* text;
        const char* floatError;  // null: reads as floats
        float left, right;
        const char* intError;  // null: reads as whole numbers
    };
    // The text is split at each dash and only the first two pieces count, so "1-2-9" reads as 1 to
    // 2. A leading minus makes the first piece empty, and a range therefore cannot have a negative
    // left bound. A text without any dash gets a different message from one whose pieces are not
    // numbers.
    const Case cases[] = {
        {"1-2", nullptr, 1, 2, nullptr},
        {"0.5-1.25", nullptr, 0.5f, 1.25f, "is not a range of whole numbers"},
        {" 3 -\t4 ", nullptr, 3, 4, nullptr},
        {"+3-12345678", nullptr, 3, 12345678, nullptr},
        {"1-2-9", nullptr, 1, 2, nullptr},
        {"1e1-2", nullptr, 10, 2, "is not a range of whole numbers"},
        {"-1-2", "is not a range of numbers", 0, 0, "is not a range of whole numbers"},
        {"1-", "is not a range of numbers", 0, 0, "is not a range of whole numbers"},
        {"12", "is not a range a-b", 0, 0, "is not a range a-b"},
        {"", "is not a range a-b", 0, 0, "is not a range a-b"},
    };
    for (const Case& c : cases) {
        const OneValue one(c.text);
        const Attributes& a = one.a;
        const std::string& quoted = one.quoted;
        if (!c.floatError) {
            EXPECT_EQ(a.FloatRange("v").left, c.left) << c.text;
            EXPECT_EQ(a.FloatRange("v").right, c.right) << c.text;
        } else {
            EXPECT_EQ(ErrorOf([&] { a.FloatRange("v"); }), quoted + c.floatError) << c.text;
        }
        if (!c.intError) {
            // The whole-number bounds share the float fields. That is exact up to 2^24 = 16777216,
            // so 12345678 survives, but a larger bound added here might not.
            EXPECT_EQ(a.IntRange("v").left, static_cast<int>(c.left)) << c.text;
            EXPECT_EQ(a.IntRange("v").right, static_cast<int>(c.right)) << c.text;
        } else {
            EXPECT_EQ(ErrorOf([&] { a.IntRange("v"); }), quoted + c.intError) << c.text;
        }
    }
}

TEST_F(TableReaderTest, RangesReadInPlaceAsTheGeneralReadReadsThem) {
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
        // Resets the shared switch on every way out, including a failed ASSERT in the loop.
        ~Restore() { VornQel::TableReader::Document::s_statics.scanNarrowForm = true; }
    } restore;
    for (const bool scanned : {true, false}) {
        VornQel::TableReader::Document::s_statics.scanNarrowForm = scanned;
        // Takes the pieces between the bars one by one. Starting `bar` at 0 lets the loop begin,
        // and the last piece is still read, because the end is noticed only at the next test. Two
        // bars in a row yield the empty text, which is a case of its own.
        for (std::size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 1) {
            bar = all.find('|', from);
            const std::string text = all.substr(from, bar == std::string::npos ? bar : bar - from);
            VornQel::TableReader::Document doc;
            VornQel::TableReader::Parse(doc, "<r v=\"" + text + "\"/>", "test");
            ASSERT_EQ(doc.Scanned(), scanned) << text;
            const auto read = [&](auto range) {
                // Each read on an element of its own, as the readers read a value once.
                const VornQel::TableReader::Attributes a(doc.Root(), kNames);
                return range(a);
            };
            std::string expected, actual;
            // The general read fetches the text first and passes it to Value::FloatRange, while
            // the quick one asks the reader for the range directly. ErrorOf is empty when the read
            // succeeds, so comparing its answers also compares success with failure.
            const std::string generalFloat = ErrorOf([&] {
                const auto v = read([](const Attributes& a) {
                    return VornQel::TableReader::Value::FloatRange(a.Element(), "v", a.Text("v"));
                });
                expected = std::to_string(RangeBits(v.left)) + " " + std::to_string(RangeBits(v.right));
            });
            // 91095.845 shows why the quick path must give up on eight digits: 91095845 is above
            // 2^24 and no float holds it exactly, so it would be rounded once before a division by
            // 1000 and again after it.
            const std::string quickFloat = ErrorOf([&] {
                const auto v = read([](const Attributes& a) { return a.FloatRange("v"); });
                actual = std::to_string(RangeBits(v.left)) + " " + std::to_string(RangeBits(v.right));
            });
            EXPECT_EQ(quickFloat, generalFloat) << text;
            // After a failed read both texts are still empty and equal; the comparison of the
            // errors above is what covers that case.
            EXPECT_EQ(actual, expected) << text;

            // A text such as "0.5-1.25" reads as floats but not as whole numbers. The failing read
            // assigns nothing, so without the clearing the float bits would remain here as if they
            // were its result.
            expected.clear();
            actual.clear();
            const std::string generalInt = ErrorOf([&] {
                const auto v = read([](const Attributes& a) {
                    return VornQel::TableReader::Value::IntRange(a.Element(), "v", a.Text("v"));
                });
                expected = std::to_string(v.left) + " " + std::to_string(v.right);
            });
            // Bounds past 32 bits must fail here as in the general read: 4294967297 is 2^32 + 1
            // and would wrap to a believable 1 if the digits were simply gathered in 32 bits.
            const std::string quickInt = ErrorOf([&] {
                const auto v = read([](const Attributes& a) { return a.IntRange("v"); });
                actual = std::to_string(v.left) + " " + std::to_string(v.right);
            });
            EXPECT_EQ(quickInt, generalInt) << text;
            EXPECT_EQ(actual, expected) << text;
        }
    }
}
