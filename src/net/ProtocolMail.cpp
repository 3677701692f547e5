/*
 * Handles the mailbox, the achievement page and the chat, keeping their contents in the static
 * tables of UIConstant. A request that acts on selected items copies their ids into the message
 * object, and the reply handler works from that copy, so the same object must build the request
 * and read the reply. Mail attachments arrive as one line of text, which ReadMailItems splits into
 * amounts by kind. Claimed rewards end with the player's currencies being read from the same
 * reply.
 */
#include "net/ProtocolMail.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/ServerRecords.h"
#include "data/UIConstant.h"

namespace VornQel {

using nlohmann::json;
using Paid = Protocol::Paid;

namespace {

// The mail messages log their reading errors as "----- : " + the error, at warning level.
constexpr const char* kMail = "----- ";

// An empty list is sent as an empty array, so "msgIds" is part of the body in any case.
std::string IdsBody(const std::vector<std::string>& ids) {
    json body = Protocol::UserBody();
    body["msgIds"] = ids;
    return body.dump();
}

std::vector<std::string> SelectedMails() {
    return DataCenter::State().selectMailMessageIDS.value_or(std::vector<std::string>{});
}

// A missing id and an entry holding null are treated alike. The reference is good as long as the
// mailbox keeps that mail.
MailData& HeldMail(const std::string& id) {
    std::shared_ptr<MailData>* mail = UIConstant::s_statics.gDictMailData.Find(id);
    if (!mail || !*mail) throw ProtocolError("mail " + id + " is not in the mailbox");
    return **mail;
}

// The site is the quest's place on the page and is not in the entry; the caller gives it, from the
// list position or from the quest being replaced.
std::shared_ptr<AchievementData> ReadQuest(const json& entry, int site) {
    auto quest = std::make_shared<AchievementData>();
    quest->id = Protocol::ReadText(entry, "questId");
    quest->site = site;
    quest->title = Protocol::ReadText(entry, "name");
    quest->des = Protocol::ReadText(entry, "desc");
    quest->money = Protocol::ReadNumber(entry, "money");
    quest->crystal = Protocol::ReadNumber(entry, "crystal");
    quest->honor = Protocol::ReadNumber(entry, "honor");
    quest->hero = Protocol::ReadNumber(entry, "hero");
    quest->state = Protocol::ReadNumber(entry, "state");
    quest->scheduleMin = Protocol::ReadNumber(entry, "process");
    quest->scheduleMax = Protocol::ReadNumber(entry, "maxProcess");
    quest->bDaily = Protocol::ReadFlag(entry, "daily");
    return quest;
}

void AddQuest(std::shared_ptr<AchievementData> quest) {
    // The id is copied first because the quest is moved away in the next call, and both the key
    // and the error text need it.
    const std::string id = quest->id;
    if (!UIConstant::s_statics.gDictAchievementData.Add(id, std::move(quest)))
        throw ProtocolError("achievement " + id + " is given twice");
}

void ReadChat(const json& reply) {
    // Looked up before the old lines are dropped, so a reply without "messages" keeps the chat as
    // it was.
    const json& messages = Protocol::ReadArray(reply, "messages");
    UIConstant::s_statics.gLsChatData.clear();
    for (const json& entry : messages) {
        auto line = std::make_shared<ChatData>();
        line->userId = Protocol::ReadText(entry, "userId");
        line->userName = Protocol::ReadText(entry, "userName");
        line->userType = ChatData::GetUserType(Protocol::ReadText(entry, "userInfo"));
        line->msg = Protocol::ReadText(entry, "message");
        line->dateSeconds = Protocol::ReadLong(entry, "time");
        UIConstant::s_statics.gLsChatData.push_back(std::move(line));
    }
}

std::string Language() { return DataCenter::State().selectArenaRankTypeByLanguage().value_or(""); }

}  // namespace

// Splits text such as "money:100,crystal:5" into Money 100 and Crystal 5. Exp counts just where
// withExp is set: the mailbox shows it, the statistics of received rewards leave it out.
engine::OrderedMap<Defined::COST_TYPE, int> ReadMailItems(const std::string& text, bool withExp) {
    engine::OrderedMap<Defined::COST_TYPE, int> items;
    std::size_t start = 0;
    // Empty text gives no items. In "money:100,crystal:5" the first comma is at 9, so the next
    // entry starts at 10; it ends at the text's length, 19, and start becomes 20, which ends the
    // loop.
    while (start <= text.size() && !text.empty()) {
        // Without a further comma find returns npos, the largest value, so the minimum is the end
        // of the text.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        // The kind is found by searching for a word anywhere in the entry, and the first match in
        // the order honor, crystal, money, exp decides.
        std::optional<Defined::COST_TYPE> kind;
        if (entry.find("honor") != std::string::npos)
            kind = Defined::COST_TYPE::Honor;
        else if (entry.find("crystal") != std::string::npos)
            kind = Defined::COST_TYPE::Crystal;
        else if (entry.find("money") != std::string::npos)
            kind = Defined::COST_TYPE::Money;
        else if (withExp && entry.find("exp") != std::string::npos)
            kind = Defined::COST_TYPE::Exp;
        // Unknown kinds are passed over before the amount is checked, so they need no colon. The
        // empty entry after a trailing comma ends here too.
        if (!kind) continue;
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) throw ProtocolError("an attachment has no amount");
        // Wrapped in an object so that ReadNumber applies the same rules to this amount as to any
        // number in a reply.
        const json amount{{"amount", entry.substr(colon + 1)}};
        if (!items.Add(*kind, Protocol::ReadNumber(amount, "amount")))
            throw ProtocolError("an attachment kind is given twice");
    }
    return items;
}

// ---- Mail ----

std::string ProtocolGetMailMessages::GetRequest() {
    // The list request also reports the mails read so far; the reply then builds that list anew.
    msgIds = UIConstant::s_statics.glsMailReaded;
    return IdsBody(msgIds);
}

int ProtocolGetMailMessages::GetResponse(const std::string& text) {
    return ReadReply(text, kMail, Paid::No, true, [](const json& reply) {
        UIConstant::s_statics.gMaxMailCount = ReadNumber(reply, "max");
        // Mailbox and read list are emptied together and refilled from the same entries, so the
        // two agree; the read list is made from each mail's "read" flag.
        UIConstant::s_statics.gDictMailData.Clear();
        UIConstant::s_statics.glsMailReaded.clear();
        const json& messages = ReadArray(reply, "messages");
        for (std::size_t i = 0; i < messages.size(); ++i) {
            auto mail = std::make_shared<MailData>();
            mail->index = static_cast<int>(i);
            mail->msgID = ReadText(messages[i], "msgId");
            mail->titel = ReadText(messages[i], "title");
            mail->sender = ReadText(messages[i], "sender");
            mail->content = ReadText(messages[i], "content");
            mail->dateSeconds = ReadLong(messages[i], "time");
            mail->actionReply = ReadNumber(messages[i], "actionReply");
            mail->read = ReadFlag(messages[i], "read");
            mail->dictItems = ReadMailItems(ReadText(messages[i], "items"), true);
            // Copied because the mail is moved into the table below, while the error text still
            // needs its id.
            const std::string id = mail->msgID;
            if (mail->read) UIConstant::s_statics.glsMailReaded.push_back(id);
            if (!UIConstant::s_statics.gDictMailData.Add(id, std::move(mail)))
                throw ProtocolError("mail " + id + " is given twice");
        }
    });
}

std::string ProtocolReceiveMailAccessory::GetRequest() {
    msgIds = SelectedMails();
    return IdsBody(msgIds);
}

int ProtocolReceiveMailAccessory::GetResponse(const std::string& text) {
    return ReadReply(text, kMail, Paid::No, true, [this](const json& reply) {
        // Cleared up front, so a reply without "items" shows no rewards instead of those of the
        // last claim.
        UIConstant::s_statics.gDictMailRewardStatistics.Clear();
        for (const std::string& id : msgIds) {
            // Works through the ids that were sent, not the present selection. One that is no
            // longer in the mailbox throws, and the rewards and currencies below are then not
            // read.
            MailData& mail = HeldMail(id);
            mail.actionReply = 1;
            mail.read = true;
        }
        if (reply.contains("items"))
            UIConstant::s_statics.gDictMailRewardStatistics = ReadMailItems(ReadText(reply, "items"), false);
        ReadPlayerCurrencies(reply, false);
    });
}

std::string ProtocolDeleteMail::GetRequest() {
    msgIds = SelectedMails();
    return IdsBody(msgIds);
}

int ProtocolDeleteMail::GetResponse(const std::string& text) {
    return ReadReply(text, kMail, Paid::No, true, [this](const json&) {
        auto& read = UIConstant::s_statics.glsMailReaded;
        for (const std::string& id : msgIds) {
            // Taken out of the read list as well, or the next list request would still report a
            // deleted mail. An id that is not in the list changes nothing.
            read.erase(std::remove(read.begin(), read.end(), id), read.end());
            UIConstant::s_statics.gDictMailData.Remove(id);
        }
    });
}

std::string ProtocolReadMails::GetRequest() {
    // Reports the read mails without asking for the mailbox; the local list is left as it is when
    // the reply comes.
    msgIds = UIConstant::s_statics.glsMailReaded;
    return IdsBody(msgIds);
}

int ProtocolReadMails::GetResponse(const std::string& text) {
    return ReadReply(text, kMail, Paid::No, true, [](const json&) {});
}

std::string ProtocolProbeMails::GetRequest() { return UserBody().dump(); }

int ProtocolProbeMails::GetResponse(const std::string& text) {
    return ReadReply(text, kMail, Paid::No, true, [](const json& reply) {
        // Stores the count alone and leaves the mailbox untouched; the mails themselves come with
        // the list request.
        UIConstant::s_statics.gProbeNewMailsCount = ReadNumber(reply, "newMessages");
    });
}

// ---- Achievements ----

std::string ProtocolAchievementGetList::GetRequest() { return UserBody().dump(); }

int ProtocolAchievementGetList::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolAchievementGetList", Paid::No, false, [](const json& reply) {
        // The page is emptied before the quests are read, and each quest's list position becomes
        // its site.
        UIConstant::s_statics.gDictAchievementData.Clear();
        const json& quests = ReadArray(reply, "quests");
        for (std::size_t i = 0; i < quests.size(); ++i) AddQuest(ReadQuest(quests[i], static_cast<int>(i)));
    });
}

std::string ProtocolAchievementClaimReward::GetRequest() {
    // Kept so that the reply replaces the quest that was claimed, even if another is selected by
    // then.
    _id = DataCenter::State().selectAchievementId().value_or("");
    json body = UserBody();
    body["questId"] = _id;
    return body.dump();
}

int ProtocolAchievementClaimReward::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolAchievementClaimReward", Paid::No, false, [this](const json& reply) {
        const std::shared_ptr<AchievementData>* claimed =
            UIConstant::s_statics.gDictAchievementData.Find(_id);
        if (!claimed || !*claimed) throw ProtocolError("achievement " + _id + " is not on the page");
        // Copied now, because claimed points into the table and must not be used after the Remove
        // below.
        const int site = (*claimed)->site;
        // The follow-up quest is read before the claimed one is removed, so a malformed one leaves
        // the page unchanged. It takes over the same site.
        std::shared_ptr<AchievementData> next =
            reply.contains("nextQuest") ? ReadQuest(ReadObject(reply, "nextQuest"), site) : nullptr;
        // Removing comes before adding: a follow-up with the same id would otherwise be refused as
        // given twice. Without a follow-up the claimed quest simply leaves the page.
        UIConstant::s_statics.gDictAchievementData.Remove(_id);
        if (next) AddQuest(std::move(next));
        ReadPlayerCurrencies(reply, false);
    });
}

// ---- Chat ----

std::string ProtocolChatSendMsg::GetRequest() {
    _language = Language();
    _sendMsg = DataCenter::State().needSendMsgContent().value_or("");
    json body = UserBody();
    body["local"] = _language;
    body["message"] = _sendMsg;
    return body.dump();
}

int ProtocolChatSendMsg::GetResponse(const std::string& text) {
    // The reply to a sent message brings the message list with it, so it replaces the chat just as
    // the list request does.
    return ReadReply(text, "ProtocolChatSendMsg", Paid::No, false, ReadChat);
}

std::string ProtocolChatGetMsgList::GetRequest() {
    _language = Language();
    json body = UserBody();
    body["local"] = _language;
    return body.dump();
}

int ProtocolChatGetMsgList::GetResponse(const std::string& text) {
    return ReadReply(text, "ProtocolChatGetMsgList", Paid::No, false, ReadChat);
}

}  // namespace VornQel
