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

using Kernel = TableReader::TableScan::Kernel;

std::vector<Kernel> SupportedKernels() {
    std::vector<Kernel> out;
    for (const Kernel k : {Kernel::Bytes, Kernel::Sse2, Kernel::Avx2})
        if (TableReader::TableScan::Supports(k)) out.push_back(k);
    return out;
}

// Everything a scan keeps, with every value checked to end in its NUL; "" when the scan gives up.
std::string Dump(const TableReader::TableScan& scan, bool scanned) {
    if (!scanned) return scan.Elements().empty() ? "" : "records kept after giving up";
    std::string out;
    for (const TableReader::TableScan::Element& e : scan.Elements()) {
        out += std::string(e.name) + " " + std::to_string(e.parent) + " " + std::to_string(e.end) + ":";
        for (const TableReader::TableScan::Attribute& a : scan.AttributesOf(e)) {
            out += " " + std::string(a.name) + "=[" + std::string(a.value) + "]";
            if (a.value.data()[a.value.size()] != '\0') out += "(no NUL)";
        }
        out += "\n";
    }
    return out;
}

// Whether every kernel scans each text alike, into scans reused from text to text as the readers' are;
// the first difference, "" when none.
std::string KernelsDiffer(const std::vector<std::string>& texts) {
    const std::vector<Kernel> kernels = SupportedKernels();
    std::vector<TableReader::TableScan> scans(kernels.size());
    for (std::size_t k = 0; k < kernels.size(); ++k) scans[k].UseKernel(kernels[k]);
    for (const std::string& text : texts) {
        TableReader::TableScan fresh;
        fresh.UseKernel(Kernel::Bytes);
        const std::string expected = Dump(fresh, fresh.Scan(text));
        for (std::size_t k = 0; k < kernels.size(); ++k) {
            const std::string got = Dump(scans[k], scans[k].Scan(text));
            if (got != expected)
                return "kernel " + std::to_string(static_cast<int>(kernels[k])) + " on [" + text + "]:\n" +
                       got + "\nnot\n" + expected;
        }
    }
    return "";
}

// An attribute "a" whose name starts `at` bytes into the text, after a root of that many bytes:
// `<r p="xxx" ` and the rest.
std::string AttributeAt(std::size_t at, const std::string& rest) {
    const std::string open = "<r p=\"";
    return open + std::string(at - open.size() - 2, 'x') + "\" " + rest;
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

TEST_F(TableScanTest, EveryKernelScansAlike) {
    // The table texts, and the same texts cut short at every block edge and a byte either side.
    std::vector<std::string> texts;
    for (const Text& t : AllTableTexts()) {
        texts.push_back(t.text);
        for (std::size_t edge = 64; edge < t.text.size() && edge < 64 * 6; edge += 64)
            for (const std::size_t cut : {edge - 1, edge, edge + 1}) texts.push_back(t.text.substr(0, cut));
    }
    EXPECT_EQ(KernelsDiffer(texts), "");
}

TEST_F(TableScanTest, EveryByteEndsNamesAndValuesAsTheParseHasIt) {
    // Every byte inside a name and inside a value, and between and after attributes, on both sides of
    // a block edge: for every kernel, and against the general parse.
    std::vector<std::string> texts;
    for (int b = 0; b < 256; ++b) {
        const std::string c(1, static_cast<char>(b));
        for (const std::size_t at : {60u, 62u, 63u, 64u, 127u}) {
            texts.push_back(AttributeAt(at, "a" + c + "b=\"1\"/>"));
            texts.push_back(AttributeAt(at, "ab=\"" + c + "\"/>"));
            texts.push_back(AttributeAt(at, "ab=\"12" + c + "3\"/>"));
            texts.push_back(AttributeAt(at, "a=\"1\"" + c + "b=\"2\"/>"));
            texts.push_back(AttributeAt(at, "a=\"1\"/" + c));
        }
    }
    EXPECT_EQ(KernelsDiffer(texts), "");
    // A byte from 0x80 on alone is no UTF-8, which both paths refuse alike.
    for (const std::string& text : texts) {
        Document byScan, byParse;
        const std::string scanError = ParseBy(true, byScan, text);
        EXPECT_EQ(scanError, ParseBy(false, byParse, text)) << text;
        if (scanError.empty()) {
            EXPECT_EQ(Flatten(byScan), Flatten(byParse)) << text;
        }
    }
}

TEST_F(TableScanTest, NamesAndValuesAcrossBlockEdges) {
    // Names and values that start, end or span whole blocks of 64 bytes, and a text that ends there.
    std::vector<std::string> texts;
    for (std::size_t at = 56; at <= 72; ++at)
        for (const std::size_t name : {1u, 2u, 7u, 8u, 63u, 64u, 65u, 130u})
            for (const std::size_t value : {0u, 1u, 6u, 63u, 64u, 65u, 200u}) {
                const std::string attribute = std::string(name, 'n') + "=\"" + std::string(value, 'v') + "\"";
                texts.push_back(AttributeAt(at, attribute + "/>"));
                texts.push_back(AttributeAt(at, attribute + " b=\"1\"></r>"));
                texts.push_back(AttributeAt(at, attribute + "&amp;\"/>"));
            }
    for (std::size_t size = 60; size <= 132; ++size) texts.push_back(AttributeAt(size - 4, "/>\n\n"));
    EXPECT_EQ(KernelsDiffer(texts), "");
    for (const std::string& text : texts) {
        Document byScan, byParse;
        const std::string scanError = ParseBy(true, byScan, text);
        EXPECT_EQ(scanError, ParseBy(false, byParse, text)) << text;
        EXPECT_EQ(byScan.Scanned(), text.find('&') == std::string::npos) << text;
        if (scanError.empty()) {
            EXPECT_EQ(Flatten(byScan), Flatten(byParse)) << text;
        }
    }
}

TEST_F(TableScanTest, RecordsBeyondTheFirstGuessOfTheirNumber) {
    // Far more elements and attributes per byte than the tables have, which the scan's buffers grow for.
    std::string text = "<r>";
    for (int i = 0; i < 3000; ++i)
        text += i % 3 == 0 ? "<a/>" : "<b c=\"\" d=\"" + std::to_string(i) + "\"/>";
    text += "</r>";
    Document byScan, byParse;
    ASSERT_EQ(ParseBy(true, byScan, text), "");
    ASSERT_EQ(ParseBy(false, byParse, text), "");
    ASSERT_TRUE(byScan.Scanned());
    EXPECT_EQ(Flatten(byScan), Flatten(byParse));
    EXPECT_EQ(KernelsDiffer({text, "<r/>", text.substr(0, text.size() - 4) + "</r>"}), "");
}

TEST_F(TableScanTest, ValueEndsCrowdedOutsideValues) {
    // The bytes that end a value also stand in comments, the declaration and between attributes, and
    // some blocks hold many of them: each text against the general parse, and a long one before short
    // ones in the same scans.
    const std::string quotes(70, '"');
    const std::string marks = "<&\"<&\"<&\"<&\"<&\"<&\"<&\"<&\"<&\"<&\"<&\"<&\"";
    std::string empties = "<r>";
    for (int i = 0; i < 40; ++i) empties += "<e a=\"\" b=\"\" c=\"\" d=\"\" f=\"\" g=\"\" h=\"\" i=\"\"/>\n";
    const std::pair<std::string, bool> cases[] = {
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- " + quotes + " --><r a=\"1\"/>", true},
        {"<r><!-- " + marks + marks + " --><c a=\"1\" b=\"2\"/><!--\"--><d e=\"3\"/></r>", true},
        {"<r a=\"1\"\n b=\"2\"\n\t\tc=\"3\"\n\n\nd=\"4\"/>", true},
        {"<r a=\"1\"\n\"/>", false},
        {"<r a=\"1\" \n/>", true},
        {empties + "</r>", true},
        {empties + "<!-- " + quotes + " -->" + "</r>", true},
        {empties + "<e a=\"\"b=\"\"/></r>", false},
        // Cut short within a name, with the copy's end the last byte of its block: no place past it is
        // read.
        {"<r" + std::string(59, ' ') + "ab", false},
    };
    std::vector<std::string> texts;
    for (const auto& [text, scanned] : cases) {
        texts.push_back(text);
        Document byScan, byParse;
        const std::string scanError = ParseBy(true, byScan, text);
        EXPECT_EQ(scanError, ParseBy(false, byParse, text)) << text;
        EXPECT_EQ(byScan.Scanned(), scanned) << text;
        if (scanError.empty()) {
            EXPECT_EQ(Flatten(byScan), Flatten(byParse)) << text;
        }
    }
    // Again from the last, so that short texts follow long ones in the same scans.
    texts.insert(texts.end(), texts.rbegin(), texts.rend());
    EXPECT_EQ(KernelsDiffer(texts), "");
}
