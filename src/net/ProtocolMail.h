#pragma once
// The messages of the mailbox, the achievements and the chat room: the mail list, taking attachments,
// deleting and reporting read mails, the new-mail probe; the achievement list and claim; sending and
// polling chat lines (on the chat server). Each keeps what it sent, so its reply applies to that. An
// unreadable reply (also an id the caches do not hold, an id twice, a broken attachment text) is logged
// and gives -1, keeping what was written before; the mail messages log at warning level.
#include <string>
#include <vector>

#include "data/Defined.h"
#include "engine/core/OrderedMap.h"
#include "net/Protocol.h"

namespace VornQel {

// The attachment text of a mail, "kind:amount,...": the kind is found by containment, honor before
// crystal before money (before exp where allowed); entries of another kind are skipped. Throws
// ProtocolError for a known kind without an amount, or the same kind twice.
engine::OrderedMap<Defined::COST_TYPE, int> ReadMailItems(const std::string& text, bool withExp);

class ProtocolGetMailMessages : public Protocol {
public:
    std::vector<std::string> msgIds;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolReceiveMailAccessory : public Protocol {
public:
    std::vector<std::string> msgIds;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolDeleteMail : public Protocol {
public:
    std::vector<std::string> msgIds;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolReadMails : public Protocol {
public:
    std::vector<std::string> msgIds;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolProbeMails : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolAchievementGetList : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// The follow-up achievement, when the reply names one, takes the claimed one's slot.
class ProtocolAchievementClaimReward : public Protocol {
public:
    std::string _id;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Both chat replies replace the shown lines.
class ProtocolChatSendMsg : public Protocol {
public:
    std::string _language;
    std::string _sendMsg;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolChatGetMsgList : public Protocol {
public:
    std::string _language;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel
