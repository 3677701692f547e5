// The narrow form's scan against the general parse: the same elements and values wherever the scan
// takes a text, the same loads and errors on every table text there is, and the general parse for
// anything outside the form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"

using qeltest::ErrorOf;
using qeltest::Nested;
using VornQel::DataConf;
using VornQel::TableLoadError;
namespace TableReader = VornQel::TableReader;
using TableReader::Document;
using TableReader::Node;

namespace {

class TableScanTest : public qeltest::TableTest {};

// One element as the readers see it: its name, its parent's place in document order and its attributes.
struct Flat {
    std::string name;
    int parent = -1;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool operator==(const Flat&) const = default;
};

std::vector<std::pair<std::string, std::string>> AttributesOf(const Node& node) {
    std::vector<std::pair<std::string, std::string>> out;
    node.EachAttribute([&](std::string_view name, const char* value) { out.emplace_back(name, value); });
    return out;
}

// The root element and everything below it, in document order.
std::vector<Flat> Flatten(const Document& doc) {
    const Node root = doc.Root();
    std::vector<Flat> out{{std::string(root.Name()), -1, AttributesOf(root)}};
    std::map<pugi::xml_node, int> places{{root.Xml(), 0}};
    TableReader::EachElement(root, [&](const Node& e) {
        int parent = -1;
        if (const TableReader::TableScan* scan = e.Scan()) {
            parent = static_cast<int>(scan->Elements()[e.ScannedIndex()].parent);
        } else {
            parent = places.at(e.Xml().parent());
            places.emplace(e.Xml(), static_cast<int>(out.size()));
        }
        out.push_back({std::string(e.Name()), parent, AttributesOf(e)});
    });
    return out;
}

// Parses `text` into `doc` by the scan or the general parse; the error, "" when none.
std::string ParseBy(bool scan, Document& doc, std::string_view text) {
    Document::s_statics.scanNarrowForm = scan;
    const std::string error = ErrorOf([&] { TableReader::Parse(doc, text, "test"); });
    Document::s_statics.scanNarrowForm = true;
    return error;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path SourceRoot() {
    return std::filesystem::path(qeltest::FixturePath("")).parent_path().parent_path().parent_path();
}

struct Text {
    std::string name;
    std::string text;
    bool serverTable;  // one of the tables the game server hands out, which the scan must take
};

// Every table text the project holds: the development server's tables, the built-in ones, the test
// fixtures and the fuzz corpus of the table loaders (whose first byte picks the loader).
std::vector<Text> AllTableTexts() {
    const std::filesystem::path root = SourceRoot();
    std::vector<Text> out;
    const auto add = [&](const std::filesystem::path& folder, bool serverTables, bool fuzzInput) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            if (!fuzzInput && entry.path().extension() != ".xml") continue;
            std::string text = ReadFile(entry.path());
            if (fuzzInput && !text.empty()) text.erase(0, 1);
            out.push_back({entry.path().lexically_relative(root).string(), std::move(text), serverTables});
        }
    };
    add(root / "tools/devserver/tables", true, false);
    add(root / "assets/Configs", false, false);
    add(root / "tests/fixtures/data", false, false);
    add(root / "fuzz/corpus/fuzz_tables", false, true);
    return out;
}

}  // namespace

TEST_F(TableScanTest, ScannedTextsHoldWhatTheGeneralParseHolds) {
    const std::vector<Text> texts = AllTableTexts();
    ASSERT_GT(texts.size(), 40u);
    int scanned = 0;
    for (const Text& t : texts) {
        Document byScan, byParse;
        const std::string scanError = ParseBy(true, byScan, t.text);
        const std::string parseError = ParseBy(false, byParse, t.text);
        EXPECT_EQ(scanError, parseError) << t.name;
        if (t.serverTable) {
            EXPECT_TRUE(byScan.Scanned()) << t.name;
        }
        if (!byScan.Scanned()) continue;
        ++scanned;
        ASSERT_TRUE(parseError.empty()) << t.name;
        EXPECT_FALSE(byParse.Scanned());
        EXPECT_EQ(Flatten(byScan), Flatten(byParse)) << t.name;
    }
    EXPECT_GT(scanned, 20);
}

TEST_F(TableScanTest, TheTenTablesLoadAlikeOnBothPaths) {
    // Every text into every server table's loader, by the scan and by the general parse: the same
    // error line, or the same records as far as the readers can tell them apart (the loads share every
    // read after the parse, and the elements they read are the same by the test above).
    const std::vector<Text> texts = AllTableTexts();
    for (const Text& t : texts)
        for (const DataConf::ServerTable& table : DataConf::ServerTables()) {
            DataConf byScan, byParse;
            const std::string scanError = ErrorOf([&] { (byScan.*table.load)(t.text); });
            Document::s_statics.scanNarrowForm = false;
            const std::string parseError = ErrorOf([&] { (byParse.*table.load)(t.text); });
            Document::s_statics.scanNarrowForm = true;
            EXPECT_EQ(scanError, parseError) << t.name << " as " << table.name;
        }
}

TEST_F(TableScanTest, TheScanTakesOnlyTheNarrowForm) {
    struct Case {
        std::string text;
        bool scanned;
    };
    const Case cases[] = {
        {R"(<r a="1" b=""><c d="x y"/><e></e></r>)", true},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r>\n\t<c a=\"1\"\n   b=\"2\" />\n</r>\n", true},
        {R"(<r a="caf)"
         "\xc3\xa9"
         R"(>"/>)",
         true},
        {"<r>" + Nested("n", TableReader::TableScan::kMaxLevels - 1) + "</r>", true},
        {"<r>" + Nested("n", TableReader::TableScan::kMaxLevels) + "</r>", false},
        {R"(<r a="0123456789abcdefghij" b="x"/>)", true},
        {R"(<r a="0123456789abcdef&lt;"/>)", false},
        {R"(<r a="0123456789abcd<"/>)", false},
        {"<r a=\"0123456789\x01\"/>", false},
        {R"(<r a="0123456789abc)", false},
        {R"(<r a='1'/>)", false},
        {R"(<r a="&amp;"/>)", false},
        {R"(<r a="<"/>)", false},
        {"<r a=\"1\r\"/>", false},
        {"<r a=\"1\n2\"/>", false},
        {"<r a=\"1\t2\"/>", false},
        {"<r>\r\n</r>", false},
        {R"(<r>text</r>)", false},
        {"<!-- note -->\n<r><!-- a -- b ->--><c/> <!----></r><!-- after -->\n", true},
        {R"(<r><!-- open</r>)", false},
        {"<r><!-- \r --></r>", false},
        {R"(<r><![CDATA[x]]></r>)", false},
        {R"(<?pi x?><r/>)", false},
        {R"(<!DOCTYPE r><r/>)", false},
        {R"(<r a = "1"/>)", false},
        {R"(<r a="1"b="2"/>)", false},
        {R"(<r></s>)", false},
        {R"(<r></r >)", false},
        {R"(<r><c></r>)", false},
        {R"(<r/><r/>)", false},
        {R"(<r/>x)", false},
        {R"(<r a="1)", false},
        {R"(<1r/>)", false},
        {"", false},
        {"   ", false},
        {std::string("<r a=\"1\"/>\0", 11), false},
        {"\xef\xbb\xbf<r/>", false},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Names and values ending on either side of the blocks the scan classifies at once.
    for (const int name : {1, 13, 14, 15, 16, 17, 29, 30, 31, 32, 33, 47})
        for (const int value : {0, 1, 13, 14, 15, 16, 17, 31, 33}) {
            const std::string attribute = std::string(static_cast<std::size_t>(name), 'n') + "=\"" +
                                          std::string(static_cast<std::size_t>(value), 'v');
            all.push_back({"<r " + attribute + "\" b=\"1\"/>", true});
            all.push_back({"<r " + attribute + "&amp;\"/>", false});
            all.push_back({"<r " + attribute + "\t\"/>", false});
        }
    for (const Case& c : all) {
        Document byScan, byParse;
        const std::string scanError = ParseBy(true, byScan, c.text);
        const std::string parseError = ParseBy(false, byParse, c.text);
        EXPECT_EQ(byScan.Scanned(), c.scanned) << c.text;
        // What the scan gives up on reads, or fails, as the general parse has it.
        EXPECT_EQ(scanError, parseError) << c.text;
        if (scanError.empty()) {
            EXPECT_EQ(Flatten(byScan), Flatten(byParse)) << c.text;
        }
    }
}

TEST_F(TableScanTest, NamesCompareWholly) {
    // Every length the word-wise comparison splits differently, differing at each end and inside.
    for (const std::string& name : {std::string("a"), std::string("abc"), std::string("abcd"),
                                    std::string("abcdefg"), std::string("abcdefgh"), std::string("abcdefghi"),
                                    std::string("abcdefghijklmnopq"), std::string(40, 'x')}) {
        EXPECT_TRUE(TableReader::SameName(name, std::string(name))) << name;
        EXPECT_FALSE(TableReader::SameName(name, name + "x")) << name;
        EXPECT_FALSE(TableReader::SameName(name, name.substr(1))) << name;
        for (std::size_t at : {std::size_t{0}, name.size() / 2, name.size() - 1}) {
            std::string other = name;
            other[at] = '_';
            EXPECT_FALSE(TableReader::SameName(name, other)) << name << " at " << at;
        }
    }
}

TEST_F(TableScanTest, SearchesFindTheSameElementsOnBothPaths) {
    const std::string text =
        R"(<r><a><b x="1"/><c><b x="2"/></c><b x="3"/></a><b x="4"/><d x="5" x="6"/></r>)";
    for (const bool scan : {true, false}) {
        Document doc;
        ASSERT_EQ(ParseBy(scan, doc, text), "");
        ASSERT_EQ(doc.Scanned(), scan);
        const Node r = doc.Root();
        const Node a = TableReader::RequiredChild(r, "a");
        std::string xs;
        for (const Node& b : TableReader::AllElements(a, "b")) xs += TableReader::TextView(b, "x");
        EXPECT_EQ(xs, "123") << scan;
        EXPECT_EQ(TableReader::Int(TableReader::RequiredChild(r, "b"), "x"), 4)
            << scan;  // a child, not below
        EXPECT_EQ(TableReader::Int(TableReader::RequiredElement(r, "b"), "x"), 1) << scan;
        std::string inC;
        for (const Node& b : TableReader::AllElements(TableReader::FirstElement(a, "c"), "b"))
            inC += TableReader::TextView(b, "x");
        EXPECT_EQ(inC, "2") << scan;
        EXPECT_FALSE(TableReader::FirstElement(a, "d")) << scan;  // <d> follows <a>
        EXPECT_EQ(TableReader::Text(TableReader::RequiredChild(r, "d"), "x"), "5") << scan;
        EXPECT_EQ(ErrorOf([&] { TableReader::RequiredChild(r, "c"); }),
                  "r: the required element <c> is missing");
        EXPECT_EQ(ErrorOf([&] { TableReader::RequiredElement(r, "e"); }),
                  "the required element <e> is missing");
        EXPECT_EQ(ErrorOf([&] { TableReader::Float(a, "x"); }), "<a> attribute \"x\": \"\" is not a number");
    }
}
