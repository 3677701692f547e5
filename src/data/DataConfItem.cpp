// The item (bag) and equipment tables.
#include <array>
#include <iterator>

#include "data/DataConf.h"
#include "data/TableReader.h"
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
constexpr std::string_view kBoxItemNames[] = {"type", "index", "count", "probability"};

// The attributes every item kind shares, except the description, which each kind reads last.
void ReadStuffBase(const Attributes& a, DataConf::StuffData& s) {
    // In the names' order; the texts cannot fail, so the numbers fail in the same order as ever.
    s.index = a.Int("index");
    s.name = a.Text("name");
    s.fileName = a.Text("fileName");
    s.stuffType = static_cast<Defined::STUFF_TYPE>(a.Int("stuffType"));
}

DataConf::BoxItemInfo ReadBoxItem(const Node& node) {
    const Attributes a(node, kBoxItemNames);
    DataConf::BoxItemInfo item;
    item.type = a.Text("type");
    item.index = a.IntList("index");
    item.count = a.Int("count");
    item.probability = a.IntRange("probability");
    return item;
}

std::shared_ptr<DataConf::StuffData> ReadStuff(const Node& node) {
    auto s = std::make_shared<DataConf::StuffData>();
    const Attributes a(node, kStuffNames);
    ReadStuffBase(a, *s);
    s->rank = static_cast<Defined::RANK_TYPE>(a.Int("rank"));
    s->cost = a.Int("cost");
    s->description = a.Text("description");
    return s;
}

std::shared_ptr<DataConf::StuffData> ReadBox(const Node& node) {
    auto b = std::make_shared<DataConf::BoxData>();
    const Attributes a(node, kBoxNames);
    ReadStuffBase(a, *b);
    b->boxRank = static_cast<Defined::BOX_RANK>(a.Int("boxRank"));
    b->needKey = a.Int("needKey");
    b->rank = static_cast<Defined::RANK_TYPE>(a.Int("rank"));
    b->cost = a.Int("cost");
    b->description = a.Text("description");
    const std::vector<Node> items = AllElements(node, "BoxItem");
    b->boxItemInfo.reserve(items.size());
    for (const Node& item : items) b->boxItemInfo.push_back(ReadBoxItem(item));
    if (const Node encourage = FirstElement(node, "SystemEncourage"))
        b->systemEncourage = ReadBoxItem(encourage);
    return b;
}

std::shared_ptr<DataConf::StuffData> ReadExpTome(const Node& node) {
    auto t = std::make_shared<DataConf::ExpTomeData>();
    const Attributes a(node, kExpTomeNames);
    ReadStuffBase(a, *t);
    t->rank = static_cast<Defined::RANK_TYPE>(a.Int("rank"));
    t->cost = a.Int("cost");
    t->value = a.Int("value");
    t->calType = static_cast<Defined::CalType>(a.Int("calType"));
    t->description = a.Text("description");
    return t;
}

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

std::shared_ptr<DataConf::EquipData> ReadEquip(const Node& node) {
    auto e = std::make_shared<DataConf::EquipData>();
    const Attributes a(node, kEquipNames);
    e->index = a.Int("index");
    e->name = a.Text("name");
    e->fileName = a.Text("fileName");
    e->equipType = static_cast<Defined::EQUIP_TYPE>(a.Int("equipType"));
    e->rank = static_cast<Defined::RANK_TYPE>(a.Int("rank"));
    e->hp = a.IntList("hp");
    e->def = a.Float("def");
    e->proCrit = a.UInt16("proCrit");
    e->critDamagePercent = a.Float("critDamagePercent");
    e->proResilience = a.UInt16("proResilience");
    e->proHit = a.UInt16("proHit");
    e->hpPercent = a.Float("hpPercent");
    e->proDodge = a.UInt16("proDodge");
    e->proStab = a.UInt16("proStab");
    e->atkPercent = a.Float("atkPercent");
    e->atkFrequencyPercent = a.Float("atkFrequencyPercent");
    e->reduceDamagePercent = a.Float("reduceDamagePercent");
    e->moveSpeedPercent = a.Float("moveSpeedPercent");
    e->atkRange = a.Float("atkRange");
    e->specialAttr = a.UInt16("specialAttr");
    e->description = a.Text("description");
    return e;
}

}  // namespace

void DataConf::LoadStuffData(std::string_view text) {
    Document doc;
    // Plain items, then boxes, then experience tomes: one index space across the three passes, whose
    // elements the parse's walk sorts out.
    using Reader = std::shared_ptr<StuffData> (*)(const Node&);
    const std::pair<std::string_view, Reader> passes[] = {
        {"Stuff", &ReadStuff}, {"Box", &ReadBox}, {"ExpTome", &ReadExpTome}};
    std::array<std::vector<Node>, std::size(passes)> elements;
    Parse(doc, text, "item table");
    EachElement(doc.Root(), [&](const Node& e) {
        const std::string_view name = e.Name();
        for (std::size_t i = 0; i < std::size(passes); ++i)
            if (SameName(name, passes[i].first)) elements[i].push_back(e);
    });
    m_stuffData = {};
    m_stuffData.Reserve(elements[0].size() + elements[1].size() + elements[2].size());
    for (std::size_t pass = 0; pass < std::size(passes); ++pass) {
        const Reader read = passes[pass].second;
        for (const Node& node : elements[pass]) {
            auto stuff = read(node);
            const int index = stuff->index;
            // Only plain items name the radar; the last one wins, even when its add then fails.
            if (read == &ReadStuff && stuff->stuffType == Defined::STUFF_TYPE::Radar) radarIndex = index;
            if (!m_stuffData.Add(index, std::move(stuff)))
                throw TableLoadError("item table: the item index " + std::to_string(index) + " occurs twice");
        }
    }
}

std::shared_ptr<const DataConf::StuffData> DataConf::GetStuffDataByIndex(int index) const {
    if (const auto* found = m_stuffData.Find(index)) return *found;
    engine::Log::Info("Have no this stuff : " + std::to_string(index));
    return nullptr;
}

void DataConf::LoadEquipData(std::string_view text) {
    Document doc;
    const std::vector<Node> equips = ParseRecords(doc, text, "equipment table", "Equip");
    m_equipData = {};
    m_equipData.Reserve(equips.size());
    for (const Node& node : equips) {
        auto equip = ReadEquip(node);
        const int index = equip->index;
        if (!m_equipData.Add(index, std::move(equip)))
            throw TableLoadError("equipment table: the equipment index " + std::to_string(index) +
                                 " occurs twice");
    }
}

std::shared_ptr<const DataConf::EquipData> DataConf::GetEquipDataByIndex(int index) const {
    if (const auto* found = m_equipData.Find(index)) return *found;
    engine::Log::Info("Have no this equip : " + std::to_string(index));
    return nullptr;
}

}  // namespace VornQel
