// The item (bag) and equipment tables.
#include <array>

#include "data/DataConf.h"
#include "data/TableReader.h"
#include "data/TableRecords.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

// Each kind's names, the shared ones first in the order documents write them.
constexpr std::string_view kStuffNames[] = {"index", "name", "fileName",   "stuffType",
                                            "rank",  "cost", "description"};
constexpr std::string_view kBoxNames[] = {"index",   "name", "fileName", "stuffType",  "boxRank",
                                          "needKey", "rank", "cost",     "description"};
constexpr std::string_view kExpTomeNames[] = {"index", "name",  "fileName", "stuffType",  "rank",
                                              "cost",  "value", "calType",  "description"};
// Both BoxItem and SystemEncourage elements are read with these names.
constexpr std::string_view kBoxItemNames[] = {"type", "index", "count", "probability"};

// The attributes every item kind shares, except the description, which each kind reads last.
void ReadStuffBase(const Attributes& a, DataConf::StuffData& s) {
    // In the names' order; the texts cannot fail, so the numbers fail in the same order as ever.
    s.index = a.Int("index");
    s.name = a.Text("name");
    s.fileName = a.Text("fileName");
    s.stuffType = static_cast<Defined::STUFF_TYPE>(a.Int("stuffType"));
}

void ReadBoxItem(const Node& node, DataConf::BoxItemInfo& item) {
    const Attributes a(node, kBoxItemNames);
    item.type = a.Text("type");
    // An entry may name several indexes, so the attribute is read as a list, straight into the
    // item.
    a.IntList("index", item.index);
    item.count = a.Int("count");
    item.probability = a.IntRange("probability");
}

// The readers of whole records stay out of line: inlined into a load's loop, they leave the compiler
// calling the attribute reads rather than inlining them.
[[gnu::noinline]] void ReadStuff(const Node& node, DataConf::StuffData& s) {
    const Attributes a(node, kStuffNames);
    // The shared part is read first to follow the order of the names. Rank and cost are not in it
    // because a box puts boxRank and needKey before them.
    ReadStuffBase(a, s);
    s.rank = static_cast<Defined::RANK_TYPE>(a.Int("rank"));
    s.cost = a.Int("cost");
    s.description = a.Text("description");
}

[[gnu::noinline]] void ReadBox(const Node& node, DataConf::BoxData& b) {
    const Attributes a(node, kBoxNames);
    ReadStuffBase(a, b);
    b.boxRank = static_cast<Defined::BOX_RANK>(a.Int("boxRank"));
    b.needKey = a.Int("needKey");
    b.rank = static_cast<Defined::RANK_TYPE>(a.Int("rank"));
    b.cost = a.Int("cost");
    b.description = a.Text("description");
    // The contents anywhere below the box, and the first guaranteed reward, which reads after them all.
    std::size_t items = 0;
    // An empty node tests false, which is how the walk below keeps the first SystemEncourage and
    // passes over later ones.
    Node encourage;
    // This walk only counts the box items and remembers the reward, so the list can be reserved in
    // one go before the second walk reads them.
    EachElement(node, [&](const Node& e) {
        const std::string_view name = e.Name();
        if (SameName(name, "BoxItem"))
            ++items;
        else if (!encourage && SameName(name, "SystemEncourage"))
            encourage = e;
    });
    b.boxItemInfo.reserve(items);
    // With no items the second walk would find nothing, so it is skipped.
    if (items != 0)
        EachElement(node, "BoxItem", [&](const Node& e) { ReadBoxItem(e, b.boxItemInfo.emplace_back()); });
    // The reward is read into a local and moved in only when complete; a box without the element
    // leaves systemEncourage untouched.
    if (encourage) {
        DataConf::BoxItemInfo reward;
        ReadBoxItem(encourage, reward);
        b.systemEncourage = std::move(reward);
    }
}

[[gnu::noinline]] void ReadExpTome(const Node& node, DataConf::ExpTomeData& t) {
    const Attributes a(node, kExpTomeNames);
    ReadStuffBase(a, t);
    t.rank = static_cast<Defined::RANK_TYPE>(a.Int("rank"));
    t.cost = a.Int("cost");
    t.value = a.Int("value");
    t.calType = static_cast<Defined::CalType>(a.Int("calType"));
    t.description = a.Text("description");
}

// ReadEquip reads the attributes in this same order; one added here belongs at the same place
// there.
constexpr std::string_view kEquipNames[] = {"index",
                                            "name",
                                            "fileName",
                                            "equipType",
                                            "rank",
                                            "hp",
                                            "def",
                                            "proCrit",
                                            "critDamagePercent",
                                            "proResilience",
                                            "proHit",
                                            "hpPercent",
                                            "proDodge",
                                            "proStab",
                                            "atkPercent",
                                            "atkFrequencyPercent",
                                            "reduceDamagePercent",
                                            "moveSpeedPercent",
                                            "atkRange",
                                            "specialAttr",
                                            "description"};

[[gnu::noinline]] void ReadEquip(const Node& node, DataConf::EquipData& e) {
    const Attributes a(node, kEquipNames);
    e.index = a.Int("index");
    e.name = a.Text("name");
    e.fileName = a.Text("fileName");
    e.equipType = static_cast<Defined::EQUIP_TYPE>(a.Int("equipType"));
    e.rank = static_cast<Defined::RANK_TYPE>(a.Int("rank"));
    // hp is the one attribute here read as a list of numbers; the other figures are single values.
    e.hp = a.IntList("hp");
    e.def = a.Float("def");
    e.proCrit = a.UInt16("proCrit");
    e.critDamagePercent = a.Float("critDamagePercent");
    e.proResilience = a.UInt16("proResilience");
    e.proHit = a.UInt16("proHit");
    e.hpPercent = a.Float("hpPercent");
    e.proDodge = a.UInt16("proDodge");
    e.proStab = a.UInt16("proStab");
    e.atkPercent = a.Float("atkPercent");
    e.atkFrequencyPercent = a.Float("atkFrequencyPercent");
    e.reduceDamagePercent = a.Float("reduceDamagePercent");
    e.moveSpeedPercent = a.Float("moveSpeedPercent");
    e.atkRange = a.Float("atkRange");
    e.specialAttr = a.UInt16("specialAttr");
    e.description = a.Text("description");
}

// The item kinds, in the order their passes read them.
enum Kind : std::size_t { kStuff, kBox, kExpTome, kKinds };

// An unknown name returns kKinds, one past the last real kind, and the arrays in LoadStuffData
// have a slot for it.
std::size_t KindOf(std::string_view name) {
    if (SameName(name, "Stuff")) return kStuff;
    if (SameName(name, "Box")) return kBox;
    if (SameName(name, "ExpTome")) return kExpTome;
    return kKinds;
}

}  // namespace

void DataConf::LoadStuffData(std::string_view text) {
    Document doc;
    Parse(doc, text, "item table");
    const Node root = doc.Root();
    // Plain items, then boxes, then experience tomes: one index space across the three passes. The
    // elements are counted, then sorted into their passes on a second walk.
    std::array<std::size_t, kKinds + 1> counts{};
    // Unknown elements are counted in the extra last slot, which keeps the array index valid
    // without a test; that count is not used afterwards.
    EachElement(root, [&counts](const Node& e) { ++counts[KindOf(e.Name())]; });
    // starts holds running sums: counts of 4 items, 2 boxes and 3 tomes give starts of 0, 4, 6 and
    // 9. Kind k covers starts[k] up to but not including starts[k + 1], and starts[kKinds] is the
    // total.
    std::array<std::size_t, kKinds + 1> starts{};
    for (std::size_t k = 0; k < kKinds; ++k) starts[k + 1] = starts[k] + counts[k];
    std::vector<Node> elements(starts[kKinds]);
    if (!elements.empty()) {
        // next is the write position of each kind, copied so that starts stays intact for the
        // passes. With starts of 0, 4, 6 and 9 the first box goes to 4 and the second to 5, so
        // document order holds within each kind.
        std::array<std::size_t, kKinds + 1> next = starts;
        EachElement(root, [&](const Node& e) {
            const std::size_t kind = KindOf(e.Name());
            if (kind != kKinds) elements[next[kind]++] = e;
        });
    }

    // The old table is kept until the elements are sorted. From here a bad record leaves the ones
    // added before it, which follow the order of the passes, not of the document.
    m_stuffData = {};
    m_stuffData.Reserve(elements.size());
    // The lambda takes a pointer to the base record, so boxes and tomes go into the same map as
    // plain items: a box with index 12 clashes with a plain item 12 and throws. The index is
    // copied first because the message needs it after the move.
    const auto add = [this](std::shared_ptr<const StuffData> stuff) {
        const int index = stuff->index;
        if (!m_stuffData.Add(index, std::move(stuff)))
            throw TableLoadError("item table: the item index " + std::to_string(index) + " occurs twice");
    };
    TableRecords::Blocks<StuffData> stuffs(counts[kStuff]);
    for (std::size_t i = starts[kStuff]; i < starts[kBox]; ++i) {
        auto stuff = stuffs.Next();
        ReadStuff(elements[i], *stuff);
        // Only plain items name the radar; the last one wins, even when its add then fails.
        if (stuff->stuffType == Defined::STUFF_TYPE::Radar) radarIndex = stuff->index;
        add(std::move(stuff));
    }
    // Each pass draws from record blocks of its own type, sized by that kind's count.
    TableRecords::Blocks<BoxData> boxes(counts[kBox]);
    for (std::size_t i = starts[kBox]; i < starts[kExpTome]; ++i) {
        auto box = boxes.Next();
        ReadBox(elements[i], *box);
        add(std::move(box));
    }
    TableRecords::Blocks<ExpTomeData> tomes(counts[kExpTome]);
    for (std::size_t i = starts[kExpTome]; i < starts[kKinds]; ++i) {
        auto tome = tomes.Next();
        ReadExpTome(elements[i], *tome);
        add(std::move(tome));
    }
}

std::shared_ptr<const DataConf::StuffData> DataConf::GetStuffDataByIndex(int index) const {
    // The pointer is to the shared base record, so reaching a box's contents or a tome's value
    // takes a cast to the derived type.
    if (const auto* found = m_stuffData.Find(index)) return *found;
    engine::Log::Info("Have no this stuff : " + std::to_string(index));
    return nullptr;
}

void DataConf::LoadEquipData(std::string_view text) {
    Document doc;
    const std::vector<Node> equips = ParseRecords(doc, text, "equipment table", "Equip");
    // The old equipment is dropped once the text has parsed. A row that throws afterwards leaves
    // only the new rows ahead of it in the table.
    m_equipData = {};
    m_equipData.Reserve(equips.size());
    TableRecords::Blocks<EquipData> records(equips.size());
    for (const Node& node : equips) {
        auto equip = records.Next();
        ReadEquip(node, *equip);
        // The index is copied because the record is moved into Add, and the message below still
        // uses it.
        const int index = equip->index;
        if (!m_equipData.Add(index, std::move(equip)))
            throw TableLoadError("equipment table: the equipment index " + std::to_string(index) +
                                 " occurs twice");
    }
}

std::shared_ptr<const DataConf::EquipData> DataConf::GetEquipDataByIndex(int index) const {
    // The caller shares ownership of the record, so it stays valid after a reload clears the
    // table.
    if (const auto* found = m_equipData.Find(index)) return *found;
    engine::Log::Info("Have no this equip : " + std::to_string(index));
    return nullptr;
}

}  // namespace VornQel
