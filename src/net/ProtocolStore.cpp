/*
 * Sends the shop's requests and hands each reply to ReadReply together with a small function that
 * reads its body. The offer list ends up in a shared global, the exchange updates the player's
 * currencies, and the other two replies leave nothing behind.
 */
#include "net/ProtocolStore.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "data/UserData.h"
#include "data/UtilUIShopOfferItemData.h"

namespace VornQel {

using nlohmann::json;
using Paid = Protocol::Paid;

std::string ProtocolStoreGetOfferList::GetRequest() { return UserBody().dump(); }

int ProtocolStoreGetOfferList::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolStoreGetOfferList", Paid::No, false, [](const json& reply) {
        const json& iaps = ReadArray(reply, "iaps");
        // Built apart and moved into the global after the last offer is read, so an exception
        // halfway leaves the former catalogue in place.
        std::vector<UtilUIShopOfferItemData> offers(iaps.size());
        for (std::size_t i = 0; i < iaps.size(); ++i) {
            UtilUIShopOfferItemData& offer = offers[i];
            // The index is the offer's place in the reply, not a value from the server: the third
            // offer gets 2.
            offer.index = static_cast<int>(i);
            offer.id = ReadText(iaps[i], "id");
            offer.crystal = ReadNumber(iaps[i], "crystal");
            offer.money = ReadNumber(iaps[i], "money");
            offer.hero = ReadNumber(iaps[i], "hero");
            offer.name = ReadText(iaps[i], "title");
            offer.describe = ReadText(iaps[i], "desc");
            offer.iconName = ReadText(iaps[i], "icon");
            offer.limitCount = ReadNumber(iaps[i], "purchaseCount");
            offer.backgroundState = ReadNumber(iaps[i], "bg");
        }
        UIConstant::s_statics.gLSOfferItemsData = std::move(offers);
    });
}

std::string ProtocolStoreCrystalExchangMoney::GetRequest() {
    // Taken from the selection when the request is built, so _offerID keeps naming the offer that
    // was sent.
    _offerID = DataCenter::State().selectOfferID().value_or("");
    json body = UserBody();
    body["iapId"] = _offerID;
    return body.dump();
}

int ProtocolStoreCrystalExchangMoney::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolStoreCrystalExchangMoney", Paid::No, false,
                     [](const json& reply) { ReadPlayerCurrencies(reply, false); });
}

std::string ProtocolStroreGetShopList::GetRequest() {
    // The user id comes from the PVP record, which may be null, while the login code comes from
    // the save; the other shop requests start from UserBody.
    const auto& me = DataCenter::User().PVP_myData();
    return json{{"userId", me ? me->sUUID : std::string()}, {"loginCode", DataCenter::Save().loginCode()}}
        .dump();
}

int ProtocolStroreGetShopList::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolStroreGetShopList", Paid::No, false, [](const json& reply) {
        // The texts are read and dropped, so the loop does no more than check that the items can
        // be read.
        for (const json& item : ReadArray(reply, "shopItems"))
            for (const char* key : {"id", "m", "g", "h", "c"}) ReadText(item, key);
    });
}

// Adds the four current amounts to the user body as decimal text, so 250 goes out as "250".
std::string ProtocolArdelTest::GetRequest() {
    json body = UserBody();
    body["money"] = std::to_string(UIConstant::MONEY());
    body["honor"] = std::to_string(UIConstant::HORNOR());
    body["exp"] = std::to_string(UIConstant::EXP());
    body["crystal"] = std::to_string(UIConstant::CRYSTAL());
    return body.dump();
}

int ProtocolArdelTest::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolArdelTest", Paid::No, false, [](const json&) {});
}

}  // namespace VornQel
