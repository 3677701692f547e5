// The reading rules every table loader shares.
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableTestSupport.h"

using qeltest::Nested;
using VornQel::DataConf;
using VornQel::TableLoadError;
using VornQel::TableReader::kMaxDepth;

namespace {
class TableReaderTest : public qeltest::TableTest {};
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
        DataConf conf;
        const std::string doc = "<Stuffs>" + Nested("Shelf", c.depth - 2, item) + "</Stuffs>";
        if (c.loads) {
            EXPECT_NO_THROW(conf.LoadStuffData(doc)) << c.depth;
            EXPECT_TRUE(conf.GetStuffDataByIndex(1)) << c.depth;  // found at the deepest level
            continue;
        }
        try {
            conf.LoadStuffData(doc);
            ADD_FAILURE() << c.depth << " levels loaded";
        } catch (const TableLoadError& e) {
            EXPECT_STREQ(e.what(), "item table: the document nests elements deeper than 256 levels");
        }
        EXPECT_EQ(conf.radarIndex, -1) << c.depth;
    }
}
