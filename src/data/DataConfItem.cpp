// The item (bag) and equipment tables.
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

// The attributes every item kind shares, except the description, which each kind reads last.
void ReadStuffBase(const pugi::xml_node& node, DataConf::StuffData& s) {
    s.index = Int(node, "index");
    s.stuffType = static_cast<Defined::STUFF_TYPE>(Int(node, "stuffType"));
    s.name = Text(node, "name");
    s.fileName = Text(node, "fileName");
}

DataConf::BoxItemInfo ReadBoxItem(const pugi::xml_node& node) {
    DataConf::BoxItemInfo item;
    item.type = Text(node, "type");
    item.index = IntList(node, "index");
    item.count = Int(node, "count");
    item.probability = IntRange(node, "probability");
    return item;
}

std::shared_ptr<DataConf::StuffData> ReadStuff(const pugi::xml_node& node) {
    auto s = std::make_shared<DataConf::StuffData>();
    ReadStuffBase(node, *s);
    s->rank = static_cast<Defined::RANK_TYPE>(Int(node, "rank"));
    s->cost = Int(node, "cost");
    s->description = Text(node, "description");
    return s;
}

std::shared_ptr<DataConf::StuffData> ReadBox(const pugi::xml_node& node) {
    auto b = std::make_shared<DataConf::BoxData>();
    ReadStuffBase(node, *b);
    b->boxRank = static_cast<Defined::BOX_RANK>(Int(node, "boxRank"));
    b->needKey = Int(node, "needKey");
    b->rank = static_cast<Defined::RANK_TYPE>(Int(node, "rank"));
    b->cost = Int(node, "cost");
    b->description = Text(node, "description");
    for (const pugi::xml_node& item : AllElements(node, "BoxItem"))
        b->boxItemInfo.push_back(ReadBoxItem(item));
    if (const pugi::xml_node encourage = FirstElement(node, "SystemEncourage"))
        b->systemEncourage = ReadBoxItem(encourage);
    return b;
}

std::shared_ptr<DataConf::StuffData> ReadExpTome(const pugi::xml_node& node) {
    auto t = std::make_shared<DataConf::ExpTomeData>();
    ReadStuffBase(node, *t);
    t->rank = static_cast<Defined::RANK_TYPE>(Int(node, "rank"));
    t->cost = Int(node, "cost");
    t->value = Int(node, "value");
    t->calType = static_cast<Defined::CalType>(Int(node, "calType"));
    t->description = Text(node, "description");
    return t;
}

std::shared_ptr<DataConf::EquipData> ReadEquip(const pugi::xml_node& node) {
    auto e = std::make_shared<DataConf::EquipData>();
    e->index = Int(node, "index");
    e->name = Text(node, "name");
    e->fileName = Text(node, "fileName");
    e->equipType = static_cast<Defined::EQUIP_TYPE>(Int(node, "equipType"));
    e->rank = static_cast<Defined::RANK_TYPE>(Int(node, "rank"));
    e->hp = IntList(node, "hp");
    e->def = Float(node, "def");
    e->proCrit = UInt16(node, "proCrit");
    e->critDamagePercent = Float(node, "critDamagePercent");
    e->proResilience = UInt16(node, "proResilience");
    e->proHit = UInt16(node, "proHit");
    e->hpPercent = Float(node, "hpPercent");
    e->proDodge = UInt16(node, "proDodge");
    e->proStab = UInt16(node, "proStab");
    e->atkPercent = Float(node, "atkPercent");
    e->atkFrequencyPercent = Float(node, "atkFrequencyPercent");
    e->reduceDamagePercent = Float(node, "reduceDamagePercent");
    e->moveSpeedPercent = Float(node, "moveSpeedPercent");
    e->atkRange = Float(node, "atkRange");
    e->specialAttr = UInt16(node, "specialAttr");
    e->description = Text(node, "description");
    return e;
}

}  // namespace

void DataConf::LoadStuffData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "item table");
    const pugi::xml_node root = doc.document_element();
    m_stuffData = {};

    // Plain items, then boxes, then experience tomes: one index space across the three passes.
    using Reader = std::shared_ptr<StuffData> (*)(const pugi::xml_node&);
    const std::pair<const char*, Reader> passes[] = {
        {"Stuff", &ReadStuff}, {"Box", &ReadBox}, {"ExpTome", &ReadExpTome}};
    for (const auto& [element, read] : passes) {
        for (const pugi::xml_node& node : AllElements(root, element)) {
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
    pugi::xml_document doc;
    Parse(doc, text, "equipment table");
    m_equipData = {};
    for (const pugi::xml_node& node : AllElements(doc.document_element(), "Equip")) {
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
