/*
 * Keeps the talent and evolution page of the save in step with the server. The list reply installs
 * a new shared record, and the later messages change that record through Attributes(), so they
 * need the list loaded first. Requests about one item copy the selected index into the message,
 * and the reply is applied to that index, not to the selection of the moment. The two evolution
 * requests also send useCrystal and read their replies with Paid::Yes; the others use Paid::No.
 */
#include "net/ProtocolTalent.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/ServerRecords.h"

namespace VornQel {

using nlohmann::json;
using Paid = Protocol::Paid;
using Record = DataSave::TeamAttributeSaveData;

namespace {

// Adds the given numbers to the user body as decimal text, so an index of 3 goes out as "3".
std::string Body(std::initializer_list<std::pair<const char*, int>> values) {
    json body = Protocol::UserBody();
    for (const auto& [key, value] : values) body[key] = std::to_string(value);
    return body.dump();
}

// Gives the record in the save, or throws while there is none, which stops a reply from being
// applied before the page was loaded. The reference belongs to the current record; a new list
// reply puts another in its place, so it must not be kept beyond the reply at hand.
Record& Attributes() {
    const std::shared_ptr<Record>& record = DataCenter::Save().teamAttributeSaveData;
    if (!record) throw ProtocolError("the talent list has not been loaded");
    return *record;
}

// Checks an index from the server or the selection before it is used: a list of 5 accepts 0 to 4,
// and an empty list accepts none. The sign is tested first, since a negative value would turn into
// a huge one in the cast to size_t.
TeamAttributeData& At(std::vector<TeamAttributeData>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size()))
        throw ProtocolError("index " + std::to_string(index) + " is outside the list");
    return items[static_cast<std::size_t>(index)];
}

// The keys every talent and evolution element carries, into the item; "unlockLevel" only when asked.
void ReadItem(const json& entry, TeamAttributeData& item, bool unlockLevel) {
    item.index = Protocol::ReadNumber(entry, "index");
    item.state = static_cast<Defined::ItemState>(Protocol::ReadNumber(entry, "state"));
    item.level = Protocol::ReadNumber(entry, "level");
    item.maxLevel = Protocol::ReadNumber(entry, "maxLevel");
    item.unlockPoint = Protocol::ReadNumber(entry, "unlockPoint");
    item.cost = Protocol::ReadNumber(entry, "cost");
    // When not asked for, the item's present unlockLevel is left alone; for an item just created
    // that is its initial value.
    if (unlockLevel) item.unlockLevel = Protocol::ReadNumber(entry, "unlockLevel");
    item.costType = Protocol::ReadCostWord(entry, "costType");
}

// A new list as long as the array, each element stored at its own "index", so the list ends up in index
// order whatever the order of the reply.
std::vector<TeamAttributeData> ReadList(const json& reply, std::string_view key, bool unlockLevel) {
    const json& array = Protocol::ReadArray(reply, key);
    // The list is sized before the loop because elements may come in any order. With three
    // elements indexed 2, 0, 1, the first goes to the last slot; an index of 3 throws in At.
    std::vector<TeamAttributeData> items(array.size());
    for (const json& entry : array) {
        TeamAttributeData item;
        ReadItem(entry, item, unlockLevel);
        At(items, item.index) = item;
    }
    return items;
}

// Reads the remaining and assigned points, and the extra-point values only when asked. The talent
// level-up passes false, so its reply leaves the extra-point values of the record as they were.
void ReadPoints(const json& reply, Record& record, bool extra) {
    record.teamAttributeRemainingPoints = Protocol::ReadNumber(reply, "remainingPoints");
    record.teamAttributeAssignedPoint = Protocol::ReadNumber(reply, "AssignedPoint");
    if (!extra) return;
    record.teamAttributeExtraPoint = Protocol::ReadNumber(reply, "extraPoint");
    record.teamAttributeExtraPointMax = Protocol::ReadNumber(reply, "extraPointMax");
    record.teamAttributeExtraPointCost = Protocol::ReadNumber(reply, "extraPointCost");
}

DataState& State() { return DataCenter::State(); }

}  // namespace

// ---- The whole page ----

std::string ProtocolTeamGetGeniusListsInfo::GetRequest() { return UserBody().dump(); }

int ProtocolTeamGetGeniusListsInfo::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamGetGeniusListsInfo", Paid::No, false, [](const json& reply) {
        // The new record takes the old one's place before its fields are read. If a later key
        // throws, the save holds the new record with the fields read so far, the rest at their
        // initial values.
        auto fresh = std::make_shared<Record>();
        DataCenter::Save().teamAttributeSaveData = fresh;
        Record& record = *fresh;
        ReadPoints(reply, record, true);
        // The reply carries a lock and the record the opposite: 0 gives true for unlocked, any
        // other number gives false.
        record.teamGeniusUnLocked = ReadNumber(reply, "geniusLock") == 0;
        record.teamEvolutionUnLocked = ReadNumber(reply, "evolutionLock") == 0;
        record.teamGeniusUnlockCondition = ReadText(reply, "geniusUnlockCondition");
        record.teamEvolutionUnlockCondition = ReadText(reply, "evolutionUnlockCondition");
        record.teamGeniusfreeResetTimes = ReadNumber(reply, "freeResetTimes");
        ReadPlayerCurrencies(reply, true);
        record.teamAttributeTalent = ReadList(reply, "geniusList", true);
        record.teamAttributeEvolve = ReadList(reply, "evolutionList", false);
        // This key may be absent from the reply; the default cost then stands in, where the other
        // keys are read without such a fallback.
        record.teamGeniusResetCostCrystalPerTimes = reply.contains("resetGeniusCostCrystal")
                                                        ? ReadNumber(reply, "resetGeniusCostCrystal")
                                                        : kDefaultResetCostCrystal;
    });
}

// ---- Talents ----

std::string ProtocolTeamLevelUpGenius::GetRequest() {
    // Kept in the message because the player may select another talent before the reply arrives.
    _index = State().selectTalentIndex();
    return Body({{"index", _index}});
}

int ProtocolTeamLevelUpGenius::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamLevelUpGenius", Paid::No, false, [this](const json& reply) {
        Record& record = Attributes();
        // The index was not checked when it was sent; At does that here, against the list as it is
        // now.
        TeamAttributeData& talent = At(record.teamAttributeTalent, _index);
        talent.level = ReadNumber(reply, "level");
        talent.maxLevel = ReadNumber(reply, "maxLevel");
        ReadPoints(reply, record, false);
        ReadPlayerCurrencies(reply, false);
        // The talents the level-up made reachable, for the page to redraw.
        if (reply.contains("geniusList")) {
            std::vector<int>& updated = State().lsUpdatedTalentIndexs;
            // Emptied first, so that after this loop the list names just the talents of this
            // reply, in reply order.
            updated.clear();
            for (const json& entry : ReadArray(reply, "geniusList")) {
                const int index = ReadNumber(entry, "index");
                // Each talent is changed in place at its own index, and those the reply does not
                // name keep their values.
                TeamAttributeData& item = At(record.teamAttributeTalent, index);
                const int unlockLevel = item.unlockLevel;
                ReadItem(entry, item, false);
                item.unlockLevel = unlockLevel;
                updated.push_back(index);
            }
        }
    });
}

std::string ProtocolTeamBuyGeniusPoint::GetRequest() { return UserBody().dump(); }

int ProtocolTeamBuyGeniusPoint::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamBuyGeniusPoint", Paid::No, false, [](const json& reply) {
        // Buying changes points and currencies only; the talent and evolution lists are not
        // touched.
        ReadPoints(reply, Attributes(), true);
        ReadPlayerCurrencies(reply, false);
    });
}

std::string ProtocolTeamUnlockGenius::GetRequest() {
    _index = State().selectTalentIndex();
    return Body({{"index", _index}});
}

int ProtocolTeamUnlockGenius::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamUnlockGenius", Paid::No, false, [this](const json& reply) {
        // Only the state changes here; level, cost and the other values stay as the list reply set
        // them.
        At(Attributes().teamAttributeTalent, _index).state = Defined::ItemState::Available;
        ReadPlayerCurrencies(reply, false);
    });
}

std::string ProtocolTeamResetGenius::GetRequest() { return UserBody().dump(); }

int ProtocolTeamResetGenius::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamResetGenius", Paid::No, false, [](const json& reply) {
        Record& record = Attributes();
        ReadPoints(reply, record, true);
        record.teamGeniusfreeResetTimes = ReadNumber(reply, "freeResetTimes");
        ReadPlayerCurrencies(reply, true);
        // The reset reply brings the complete talent list, which replaces the held one once it has
        // been read whole. Points and currencies are written before it, and evolutions are left
        // alone.
        record.teamAttributeTalent = ReadList(reply, "geniusList", false);
    });
}

// ---- Evolutions ----

std::string ProtocolTeamUnlockEvolution::GetRequest() {
    _index = State().selectEvolveIndex();
    // Read together with the index when the request is built, so the pair that is sent belongs to
    // one moment.
    useCrystal = State().protocoUseCrystal();
    return Body({{"index", _index}, {"useCrystal", useCrystal}});
}

int ProtocolTeamUnlockEvolution::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamUnlockEvolution", Paid::Yes, false, [this](const json& reply) {
        // As with talents, the unlock reply brings no new item values, so the state is set here
        // and the currencies are read after it.
        At(Attributes().teamAttributeEvolve, _index).state = Defined::ItemState::Available;
        ReadPlayerCurrencies(reply, false);
    });
}

std::string ProtocolTeamLevelUpEvolution::GetRequest() {
    _index = State().selectEvolveIndex();
    useCrystal = State().protocoUseCrystal();
    return Body({{"index", _index}, {"useCrystal", useCrystal}});
}

int ProtocolTeamLevelUpEvolution::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolTeamLevelUpEvolution", Paid::Yes, false, [this](const json& reply) {
        // An evolution level-up also renews cost and cost type, which the talent level-up does not
        // read for the raised talent. The fields are written one by one, so a missing later key
        // leaves the new level in place.
        TeamAttributeData& evolution = At(Attributes().teamAttributeEvolve, _index);
        evolution.level = ReadNumber(reply, "level");
        evolution.maxLevel = ReadNumber(reply, "maxLevel");
        evolution.cost = ReadNumber(reply, "cost");
        evolution.costType = ReadCostWord(reply, "costType");
        ReadPlayerCurrencies(reply, false);
    });
}

}  // namespace VornQel
