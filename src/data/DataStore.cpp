/*
 * Runs the local shop: hero draws, purchases, element exchanges and the counts of what was bought.
 * Each operation looks up its offer in the configuration, takes the price through DoCost and only
 * then records the result in DataSave, so a refused payment leaves the save as it was. Hero draws
 * are worked out by the Draw helper on copies of the counters, which are stored once paid.
 * CheckStoreListBuyCount has to run before the counts are read if they are to be those of the
 * current day.
 */
#include "data/DataStore.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace VornQel {
namespace {

using Rank = Defined::RANK_TYPE;

// One hero draw: the working list of candidates and the rank it was filled from persist over both passes.
class Draw {
public:
    // Only a reference is kept, so the offer must outlive the Draw; HeroRefresh holds it in a
    // shared_ptr for that time.
    explicit Draw(const DataConf::HeroRefreshData& offer) : m_offer(offer) {}

    // Copies the rank's full list, which brings back heroes picked from it earlier. Picks shrink
    // this copy, never the configuration.
    void Refill(Rank rank) {
        m_filledFrom = rank;
        const DataConf::HeroRefreshItemData* item = m_offer.refreshItemData.Find(rank);
        m_candidates = item ? item->index : std::vector<int>{};
    }
    void Pick() {
        // A rank the offer lacks, or one drawn empty, gives nobody rather than a read past the list.
        if (m_candidates.empty()) {
            engine::Log::Warning("HeroRefresh: no hero left to draw");
            return;
        }
        // The result is used directly as an index, so the upper bound must be exclusive: three
        // candidates give 0, 1 or 2.
        const int at = engine::Random::Range(0, static_cast<int>(m_candidates.size()));
        drawn.push_back(m_candidates[static_cast<std::size_t>(at)]);
        m_candidates.erase(m_candidates.begin() + at);
    }
    // Refilling only on a change of rank keeps one rank from giving the same list entry twice in a
    // row. With candidates 4, 7 and 9, a first pick of 7 leaves 4 and 9 for the next. Before the
    // first fill m_filledFrom is empty and differs from every rank.
    void Use(Rank rank) {
        if (m_filledFrom != rank) Refill(rank);
        Pick();
    }
    // Both bounds count as inside, so neighbouring ranges should read like 0 to 49 and 50 to 99;
    // with a shared border, one r would match two ranks.
    static bool Holds(const DataConf::HeroRefreshItemData& item, int r) {
        return item.probability.left <= r && r <= item.probability.right;
    }
    // The first rank, in document order, whose bounds hold r.
    const DataConf::HeroRefreshItemData* FirstMatch(int r) const {
        for (const auto& [rank, item] : m_offer.refreshItemData)
            if (Holds(item, r)) return &item;
        return nullptr;
    }

    // Each matching rank draws, so overlapping ranges give several heroes in one pass and a gap
    // between ranges gives none.
    void NormalPass(int r) {
        for (const auto& [rank, item] : m_offer.refreshItemData)
            if (Holds(item, r)) Use(rank);
    }
    // Purple is due at counter 0, 6, 12, 24, 36 and so on. A purple drawn by chance sets the
    // counter to 13, past the early steps, so the next guarantee comes at 24.
    void SuperPass(int r, int& counter) {
        GuaranteedPass(r, counter, 13, [](int c) { return c == 0 || c == 6 || c % 12 == 0; });
    }
    // The very first pass ignores r and gives a blue hero. After that purple is due at 30, 60,
    // 120, 180 and so on; a purple drawn by chance restarts at 61, which puts the next guarantee
    // at 120.
    void PremiumPass(int r, int& counter) {
        if (counter == 0) {
            counter = 1;
            Refill(Rank::BLUE);
            Pick();
            return;
        }
        GuaranteedPass(r, counter, 61, [](int c) { return c == 30 || c % 60 == 0; });
    }

    std::vector<int> drawn;

private:
    // A drawn purple restarts the counter; any other drawn rank gives the guaranteed purple while the
    // counter is due, else that rank, and the counter rises.
    template <class Due>
    void GuaranteedPass(int r, int& counter, int restart, Due due) {
        const DataConf::HeroRefreshItemData* match = FirstMatch(r);
        // An r that falls in no range draws nobody and leaves the counter where it is.
        if (!match) return;
        // Tested before due, so a purple that comes by chance on a due pass uses up that guarantee
        // too.
        if (match->rank == Rank::PURPLE) {
            counter = restart;
            Use(Rank::PURPLE);
            return;
        }
        if (due(counter)) {
            Refill(Rank::PURPLE);
            Pick();
        } else {
            Use(match->rank);
        }
        // Stops at the largest int, since going past it would be signed overflow.
        if (counter < std::numeric_limits<int>::max()) ++counter;
    }

    const DataConf::HeroRefreshData& m_offer;
    std::vector<int> m_candidates;
    std::optional<Rank> m_filledFrom;
};

// "YYYY-MM-DD HH:MM:SS", the form of the store's day stamp.
std::string DateTimeText(std::chrono::sys_seconds t) {
    // Rounds down, not toward zero, so the time of day is never negative, even before 1970.
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss<std::chrono::seconds> time{t - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

void OutOfRange(int position) {
    engine::Log::Warning("BuyItem!! index out of range!! " + std::to_string(position));
}

}  // namespace

// Takes the whole price or nothing. A balance equal to the price is enough: 50 from 50 leaves 0. A
// price of 0 succeeds for the payable types.
bool DataStore::DoCost(Defined::COST_TYPE costType, int cost) {
    // A negative price would pay the player.
    if (cost < 0) return false;
    DataSave& save = DataCenter::Save();
    auto pay = [cost](int& balance) {
        if (balance < cost) return false;
        balance -= cost;
        return true;
    };
    switch (costType) {
        case Defined::COST_TYPE::Money:
            return pay(save.m_money);
        case Defined::COST_TYPE::Crystal:
            return pay(save.m_crystal);
        case Defined::COST_TYPE::Element:
            return pay(save.m_element);
        // Radars are an item in the bag, not a plain balance, so they go through the accessors,
        // which also drop the entry when the count reaches 0.
        case Defined::COST_TYPE::Radar: {
            if (save.Radar() < cost) return false;
            save.Radar(save.Radar() - cost);
            return true;
        }
        default:
            return false;  // Honor and Exp cannot pay
    }
}

// Appends the drawn hero indices to getHero and leaves it untouched on false. Drawing comes before
// paying, so a draw that yields nobody costs nothing.
bool DataStore::HeroRefresh(Defined::HERO_REFRESH_TYPE type, std::vector<int>& getHero) {
    const std::shared_ptr<const DataConf::HeroRefreshData> offer =
        DataCenter::Conf().GetHeroRefreshDataByType(type);
    if (!offer) return false;
    DataSave& save = DataCenter::Save();
    // The counters change only with a paid draw, so a refused payment cannot move the next guaranteed
    // purple nearer.
    int superCounter = save.m_superRefreshMaker;
    int premiumCounter = save.m_premiumRefreshMaker;
    Draw draw(*offer);
    // Both passes share one Draw and one counter, so the second pass sees the candidates and the
    // counter as the first left them. A Super counter of 5 is not due in the first pass but is at
    // 6 in the second.
    for (int pass = 0; pass < 2; ++pass) {
        const int r = engine::Random::Range(0, 100);
        switch (type) {
            case Defined::HERO_REFRESH_TYPE::Normal:
                draw.NormalPass(r);
                break;
            case Defined::HERO_REFRESH_TYPE::Super:
                draw.SuperPass(r, superCounter);
                break;
            case Defined::HERO_REFRESH_TYPE::Premium:
                draw.PremiumPass(r, premiumCounter);
                break;
        }
    }
    if (draw.drawn.empty()) return false;
    if (!DoCost(offer->costType, offer->cost)) return false;

    // Reached only after payment. The counter of the other draw type is written back unchanged.
    save.m_superRefreshMaker = superCounter;
    save.m_premiumRefreshMaker = premiumCounter;
    getHero.insert(getHero.end(), draw.drawn.begin(), draw.drawn.end());
    save.heroRefreshSaveData.heroRefreshCount[type] += 1;
    return true;
}

int DataStore::GetHeroRefreshCount(Defined::HERO_REFRESH_TYPE type) const {
    const int* count = DataCenter::Save().heroRefreshSaveData.heroRefreshCount.Find(type);
    return count ? *count : 0;
}

// Position is the place in the configured list for this type, counted from 0. It is tested for
// being negative before the cast, which would turn -1 into a huge size.
bool DataStore::BuyItem(Defined::STORE_ITEM_TYPE type, int position) {
    const std::optional<std::vector<DataConf::StoreItemData>> list =
        DataCenter::Conf().GetStoreListByType(type);
    if (!list || position < 0 || static_cast<std::size_t>(position) >= list->size()) {
        OutOfRange(position);
        return false;
    }
    // Refers into the local list, which therefore has to live until the end of the method.
    const DataConf::StoreItemData& offer = (*list)[static_cast<std::size_t>(position)];
    if (!DoCost(offer.costType, offer.cost)) return false;
    DataSave& save = DataCenter::Save();
    if (offer.itemType == Defined::ITEM_TYPE::Stuff) {
        auto item = std::make_shared<StuffData>();
        item->index = offer.index;
        item->count = 1;
        save.AddStuffToBag(item);
    }
    save.storeSaveData.buyCount[offer.itemType][offer.index] += 1;
    return true;
}

bool DataStore::ExchangeItemByElement(int position) {
    const std::vector<DataConf::StoreItemData> list = DataCenter::Conf().GetStoreExchangeList();
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
        OutOfRange(position);
        return false;
    }
    return DoCost(Defined::COST_TYPE::Element, list[static_cast<std::size_t>(position)].cost);
}

// The counts are nested by item type and then by index; a missing entry at either level means 0.
int DataStore::GetItemBuyCount(Defined::ITEM_TYPE type, int index) const {
    const auto* counts = DataCenter::Save().storeSaveData.buyCount.Find(type);
    const int* count = counts ? counts->Find(index) : nullptr;
    return count ? *count : 0;
}

void DataStore::CheckStoreListBuyCount() {
    DataSave& save = DataCenter::Save();
    const std::string now = DateTimeText(Util::GetServerTime());
    // The calendar day is the stamp's "YYYY-MM-DD"; a stamp that does not start with one counts as
    // another day.
    const std::string& stamp = save.storeSaveData.lastOpenStoreDateTime;
    // Only the first ten characters are compared, so 00:00:04 after a stamp of 23:59:58 the
    // evening before clears the counts, while a later hour of the same day keeps them. An empty
    // stamp differs as well. Since any difference counts, a clock set back by a day also clears
    // them.
    if (stamp.compare(0, 10, now, 0, 10) != 0) {
        save.storeSaveData.buyCount.Clear();
        save.heroRefreshSaveData.heroRefreshCount.Clear();
    }
    save.storeSaveData.lastOpenStoreDateTime = now;
}

}  // namespace VornQel
