// The local-shop tables: hero draw offers, store lists and the element exchange list. Only the debug
// loader reads them.
#include "data/DataConf.h"
#include "data/FileUtil.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

// A missing document reads as an empty text, which the parser rejects.
std::string ShopDocument(std::string_view path) { return FileUtil::LoadResourcesFile(path).value_or(""); }

// Shared by the store lists and the exchange list, so an "Item" element has the same five
// attributes in both documents, and a change here affects both.
DataConf::StoreItemData ReadItem(const pugi::xml_node& node) {
    DataConf::StoreItemData item;
    item.itemType = static_cast<Defined::ITEM_TYPE>(Int(node, "itemType"));
    item.index = Int(node, "index");
    item.costType = static_cast<Defined::COST_TYPE>(Int(node, "costType"));
    item.cost = Int(node, "cost");
    item.limitCountOneDay = Int(node, "limitCountOneDay");
    return item;
}

std::vector<DataConf::StoreItemData> ReadItems(const pugi::xml_node& node) {
    std::vector<DataConf::StoreItemData> items;
    // Items keep document order, and equal items are not merged. A section without items gives an
    // empty list.
    for (const pugi::xml_node& item : AllElements(node, "Item")) items.push_back(ReadItem(item));
    return items;
}

std::shared_ptr<DataConf::HeroRefreshData> ReadRefresh(const pugi::xml_node& node) {
    auto offer = std::make_shared<DataConf::HeroRefreshData>();
    offer->costType = static_cast<Defined::COST_TYPE>(Int(node, "costType"));
    offer->cost = Int(node, "cost");
    offer->limitTimeOneDay = Int(node, "limitTimeOneDay");
    for (const pugi::xml_node& hero : AllElements(node, "Hero")) {
        DataConf::HeroRefreshItemData rank;
        rank.rank = static_cast<Defined::RANK_TYPE>(Int(hero, "rank"));
        // The two attributes have different forms: index is a list of numbers, probability a
        // range.
        rank.index = IntList(hero, "index");
        rank.probability = IntRange(hero, "probability");
        // The key is copied out because the record is moved in the next step; the message needs
        // the rank after that move.
        const Defined::RANK_TYPE key = rank.rank;
        if (!offer->refreshItemData.Add(key, std::move(rank)))
            throw TableLoadError("hero draw table: the rank " + Defined::Name(key) +
                                 " occurs twice in one offer");
    }
    return offer;
}

}  // namespace

// Parsing comes first, so a missing or malformed document throws before the old offers are
// cleared. The exception is not caught here.
void DataConf::LoadHeroRefreshData() {
    pugi::xml_document doc;
    Parse(doc, ShopDocument("Configs/HeroRefresh"), "hero draw table");
    m_heroRefreshData = {};
    for (const pugi::xml_node& node : AllElements(doc.document_element(), "Refresh")) {
        const auto type = static_cast<Defined::HERO_REFRESH_TYPE>(Int(node, "type"));
        // The offer is read in full before Add looks for a duplicate. A type that occurs twice
        // ends the load, and the offers added up to then stay in the table.
        if (!m_heroRefreshData.Add(type, ReadRefresh(node)))
            throw TableLoadError("hero draw table: the draw type " + Defined::Name(type) + " occurs twice");
    }
}

void DataConf::LoadStoreData() {
    pugi::xml_document doc;
    Parse(doc, ShopDocument("Configs/Store"), "store table");
    const pugi::xml_node root = doc.document_element();
    m_storeData = {};
    // The three keys differ and the table has just been emptied, so the result of Add needs no
    // test. An empty section is still entered, which lets GetStoreListByType tell it from an
    // unknown type.
    m_storeData.Add(Defined::STORE_ITEM_TYPE::Equip, ReadItems(RequiredElement(root, "Equips")));
    m_storeData.Add(Defined::STORE_ITEM_TYPE::Stuff, ReadItems(RequiredElement(root, "Stuffs")));
    m_storeData.Add(Defined::STORE_ITEM_TYPE::BoxAndKey, ReadItems(RequiredElement(root, "BoxAndKey")));
}

// Unlike the store, this is one flat list without a key, so there is no duplicate check and the
// order is that of the document.
void DataConf::LoadStoreExchangeData() {
    pugi::xml_document doc;
    Parse(doc, ShopDocument("Configs/StoreExchange"), "store exchange table");
    m_storeExchangeData = {};
    for (const pugi::xml_node& node : AllElements(doc.document_element(), "Item"))
        m_storeExchangeData.push_back(ReadItem(node));
}

std::shared_ptr<const DataConf::HeroRefreshData> DataConf::GetHeroRefreshDataByType(
    Defined::HERO_REFRESH_TYPE type) const {
    if (const auto* found = m_heroRefreshData.Find(type)) return *found;
    // An unknown type is only logged; the caller gets null and has to test for it.
    engine::Log::Info("GetHeroRefreshDataByType error : " + Defined::Name(type));
    return nullptr;
}

// Returns a copy, so a caller may sort or change its list without touching the table. nullopt
// means that the type has no entry, while an empty vector means a section without items.
std::optional<std::vector<DataConf::StoreItemData>> DataConf::GetStoreListByType(
    Defined::STORE_ITEM_TYPE type) const {
    if (const auto* found = m_storeData.Find(type)) return *found;
    engine::Log::Warning("---------GetStoreListByType!!---- " + Defined::Name(type));
    return std::nullopt;
}

}  // namespace VornQel
