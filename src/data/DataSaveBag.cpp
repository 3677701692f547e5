// The player model's bag, used only by the local store: item counts, the radar count and box opening.
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace VornQel {
namespace {

std::shared_ptr<const DataConf::StuffData> StaticRecord(int index) {
    auto record = DataCenter::Conf().GetStuffDataByIndex(index);
    if (!record) engine::Log::Warning("Have no this stuff!! index : " + std::to_string(index));
    return record;
}

std::shared_ptr<StuffData> NewStuff(int index, int count) {
    auto item = std::make_shared<StuffData>();
    item->index = index;
    item->count = count;
    return item;
}

}  // namespace

void DataSave::AddStuffToBag(const std::shared_ptr<StuffData>& item) {
    if (!item) return;
    if (auto* owned = m_bagData.otherItems.Find(item->index)) {
        (*owned)->count += item->count;
        return;
    }
    item->id = ++s_statics.iItemIdCounter;
    m_bagData.otherItems.Set(item->index, item);
}

void DataSave::RemoveStuffFromBag(int index, int count) {
    // Taking a negative count would add items.
    if (count < 0) return;
    auto* owned = m_bagData.otherItems.Find(index);
    if (!owned) return;
    (*owned)->count -= count;
    if ((*owned)->count <= 0) m_bagData.otherItems.Remove(index);
}

std::shared_ptr<StuffData> DataSave::GetStuffDataByIndex(int index) const {
    if (const auto* owned = m_bagData.otherItems.Find(index)) return *owned;
    engine::Log::Warning("Have no this stuff!! index : " + std::to_string(index));
    return nullptr;
}

std::shared_ptr<StuffData> DataSave::GetStuffDataById(int id) const {
    for (const auto& [index, item] : m_bagData.otherItems)
        if (item->id == id) return item;
    engine::Log::Warning("Have no this stuff!! id : " + std::to_string(id));
    return nullptr;
}

std::vector<std::shared_ptr<StuffData>> DataSave::GetStuffList() const {
    std::vector<std::shared_ptr<StuffData>> list;
    for (const auto& [index, item] : m_bagData.otherItems) list.push_back(item);
    return list;
}

int DataSave::Radar() const {
    const auto item = GetStuffDataByIndex(DataCenter::Conf().radarIndex);
    return item ? item->count : 0;
}

void DataSave::Radar(int value) {
    const int index = DataCenter::Conf().radarIndex;
    if (auto* owned = m_bagData.otherItems.Find(index)) {
        (*owned)->count = value;
        if (value <= 0) m_bagData.otherItems.Remove(index);
        return;
    }
    // Radars given while none is owned enter the bag instead of being lost.
    if (value > 0 && index != -1) AddStuffToBag(NewStuff(index, value));
}

bool DataSave::StuffUseable(int index) const {
    const auto record = StaticRecord(index);
    return record && record->Useable();
}

bool DataSave::StuffUseCondition(int index) const {
    const auto record = StaticRecord(index);
    const auto* box = dynamic_cast<const DataConf::BoxData*>(record.get());
    if (!box || !box->Useable()) return false;
    return box->needKey == -1 || m_bagData.otherItems.Contains(box->needKey);
}

bool DataSave::UseStuff(int index, int count, int /*targetSite*/) {
    const auto* owned = m_bagData.otherItems.Find(index);
    if (count < 0 || !owned || (*owned)->count < count) return false;
    RemoveStuffFromBag(index, count);
    return true;
}

bool DataSave::UseStuff(int index, BoxItemData& item) {
    // A box of the bag.
    if (!m_bagData.otherItems.Contains(index)) return false;
    const auto record = DataCenter::Conf().GetStuffDataByIndex(index);
    const auto* box = dynamic_cast<const DataConf::BoxData*>(record.get());
    if (!box || !box->Useable()) return false;
    // A locked box takes its key along; a box without a lock is used up as well, so that opening
    // it cannot be repeated for nothing.
    if (box->needKey != -1) {
        if (!m_bagData.otherItems.Contains(box->needKey)) return false;
        RemoveStuffFromBag(box->needKey, 1);
    }
    RemoveStuffFromBag(index, 1);
    if (box->boxItemInfo.empty()) return true;
    // Every entry whose range holds the draw gives one of its candidates, in list order.
    const int r = engine::Random::Range(0, 100);
    for (const DataConf::BoxItemInfo& entry : box->boxItemInfo) {
        if (r < entry.probability.left || r > entry.probability.right || entry.index.empty()) continue;
        const int pick = entry.index[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(entry.index.size())))];
        if (entry.type == "money")
            m_money += entry.count;
        else if (entry.type == "stuff")
            AddStuffToBag(NewStuff(pick, entry.count));
        item.index = pick;
        item.count = entry.count;
        item.itemType = entry.type == "stuff" ? Defined::ITEM_TYPE::Stuff : Defined::ITEM_TYPE::Money;
    }
    return true;
}

}  // namespace VornQel
