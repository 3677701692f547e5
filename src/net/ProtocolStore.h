#pragma once
// The shop's messages: the offer catalogue the dialog layer fills the shop dialog from, the crystal for
// gold exchange, the older shop list (read, kept nowhere), and the developer's currency grant.
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class ProtocolStoreGetOfferList : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolStoreCrystalExchangMoney : public Protocol {
public:
    std::string _offerID;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolStroreGetShopList : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Sent by the debug panel without a callback; the server decides what it grants.
class ProtocolArdelTest : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel
