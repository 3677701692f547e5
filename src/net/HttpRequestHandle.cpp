/*
 * Turns a request type into a posted message, and a finished task back into a result code for
 * whoever waits on it. Init names the servers to the transport and builds one message object per
 * registry row; SendRequest then stores the callback, has the message build the body and passes it
 * to HttpClient, whose poll, driven from Update, ends in OnRequest. Messages and callbacks are
 * kept by type and not by task id, so two open requests of one type share both. A new dispatcher
 * takes the pending callbacks and messages over from the older one, and the static instance
 * pointer decides which of them polls.
 */
#include "net/HttpRequestHandle.h"

#include <cmath>
#include <exception>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/HttpClient.h"
#include "net/Protocol.h"
#include "net/ProtocolAccount.h"
#include "net/ProtocolArena.h"
#include "net/ProtocolMail.h"
#include "net/ProtocolSession.h"
#include "net/ProtocolStore.h"
#include "net/ProtocolTalent.h"
#include "net/ProtocolTeam.h"
#include "net/ProtocolWorld.h"
#include "ui/UIDialogManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

// Both are defined here, where Protocol is a complete type, because destroying the messages owned
// by m_requestMap needs its destructor.
HttpRequestHandle::HttpRequestHandle() = default;
HttpRequestHandle::~HttpRequestHandle() = default;

namespace {

using RT = HttpRequestHandle::RequestType;

// Gives each message class a function of the same signature, so a registry row can name the class
// by an address and Init can make a fresh object from it.
template <class T>
std::unique_ptr<Protocol> Make() {
    return std::make_unique<T>();
}

constexpr const char* G = HttpRequestHandle::kGameServer;
constexpr const char* C = HttpRequestHandle::kChatServer;
constexpr const char* A = HttpRequestHandle::kAccountServer;

}  // namespace

// Every request type, in one place, with the message class that builds and reads it.
const std::vector<HttpRequestHandle::Registration>& HttpRequestHandle::Registry() {
    // Built on the first call and kept. Rows may share an action: PVP_SEARCHUSERS and
    // Arena_SearchPVPUsers both post userHandler.searchPvpUsers, but their types differ, so each
    // has its own message and its own pending callback. A new request type needs a row here, or
    // Init makes no message for it and SendRequest logs an error instead of sending.
    static const std::vector<Registration> s_registry = {
        {RT::GET_SERVERCONFIGS, "GET_SERVERCONFIGS", G, "userHandler.loadConfigs",
         &Make<ProtocolGetServerConfigs>},
        {RT::PVP_INIT, "PVP_INIT", G, "userHandler.initPvp", &Make<ProtocolPVPInit>},
        {RT::PVP_UPLOAD, "PVP_UPLOAD", G, "userHandler.uploadPvp", &Make<ProtocolPVPUpload>},
        {RT::PVP_SEARCHUSERS, "PVP_SEARCHUSERS", G, "userHandler.searchPvpUsers",
         &Make<ProtocolPVPSearchUsers>},
        {RT::PVP_GETDATA, "PVP_GETDATA", G, "userHandler.getPvpData", &Make<ProtocolPVPGetData>},
        {RT::PVP_GETINFO, "PVP_GETINFO", G, "userHandler.getPvpInfo", &Make<ProtocolPVPGetInfo>},
        {RT::PVP_BATTLE_START, "PVP_BATTLE_START", G, "userHandler.startPvp", &Make<ProtocolPVPBattleStart>},
        {RT::PVP_BATTLE_END, "PVP_BATTLE_END", G, "userHandler.endPvp", &Make<ProtocolPVPBattleEnd>},
        {RT::PVP_GETTOPS, "PVP_GETTOPS", G, "userHandler.listTops", &Make<ProtocolPVPGetTops>},
        {RT::GET_SERVERTIME, "GET_SERVERTIME", G, "userHandler.getServerTime", &Make<ProtocolGetServerTime>},
        {RT::Get_PlayerData, "Get_PlayerData", G, "userHandler.loadProfile", &Make<ProtocolPlayerData>},
        {RT::CreatePlayerData, "CreatePlayerData", G, "userHandler.createUserName",
         &Make<ProtocolCreatePlayerData>},
        {RT::Get_WorldNodeList, "Get_WorldNodeList", G, "userHandler.loadWorldNodes",
         &Make<ProtocolGetWorldNodesData>},
        {RT::Get_LevelReward, "Get_LevelReward", G, "userHandler.getWorldAreaReward",
         &Make<ProtocolGetLevelRewardData>},
        {RT::BattleResult, "BattleResult", G, "userHandler.battleWorldArea", &Make<ProtocolBattleResultData>},
        {RT::Store_GetShopList, "Store_GetShopList", G, "userHandler.shopList",
         &Make<ProtocolStroreGetShopList>},
        {RT::Team_GetListGeniusInfos, "Team_GetListGeniusInfos", G, "userHandler.listGeniusInfos",
         &Make<ProtocolTeamGetGeniusListsInfo>},
        {RT::Team_LevelUpGenius, "Team_LevelUpGenius", G, "userHandler.levelUpGenius",
         &Make<ProtocolTeamLevelUpGenius>},
        {RT::Team_BuyGeniusPoint, "Team_BuyGeniusPoint", G, "userHandler.buyGeniusPoint",
         &Make<ProtocolTeamBuyGeniusPoint>},
        {RT::Team_UnlockGenius, "Team_UnlockGenius", G, "userHandler.unlockGenius",
         &Make<ProtocolTeamUnlockGenius>},
        {RT::Team_UnlockEvolution, "Team_UnlockEvolution", G, "userHandler.unlockEvolution",
         &Make<ProtocolTeamUnlockEvolution>},
        {RT::Team_LevelUpEvolution, "Team_LevelUpEvolution", G, "userHandler.levelUpEvolution",
         &Make<ProtocolTeamLevelUpEvolution>},
        {RT::Team_LoadEquipmentInfo, "Team_LoadEquipmentInfo", G, "userHandler.loadEquipmentInfo",
         &Make<ProtocolTeamLoadEquipmentInfo>},
        {RT::Team_LevelUpWeapon, "Team_LevelUpWeapon", G, "userHandler.levelUpWeapon",
         &Make<ProtocolTeamLevelUpWeapon>},
        {RT::Team_LevelUpSkill, "Team_LevelUpSkill", G, "userHandler.levelUpSkill",
         &Make<ProtocolTeamLevelUpSkill>},
        {RT::Team_LevelUpEquipment, "Team_LevelUpEquipment", G, "userHandler.levelUpEquipment",
         &Make<ProtocolTeamLevelUpEquipment>},
        {RT::Team_UseEquipment, "Team_UseEquipment", G, "userHandler.useEquipment",
         &Make<ProtocolTeamUseEquipment>},
        {RT::Team_BuyHero, "Team_BuyHero", G, "userHandler.buyHero", &Make<ProtocolTeamBuyHero>},
        {RT::Team_EquipHero, "Team_EquipHero", G, "userHandler.equipHero", &Make<ProtocolTeamEquipHero>},
        {RT::Team_BuyTeamSite, "Team_BuyTeamSite", G, "userHandler.buyTeamSite",
         &Make<ProtocolTeamBuyTeamSite>},
        {RT::Store_GetOfferList, "Store_GetOfferList", G, "userHandler.iapList",
         &Make<ProtocolStoreGetOfferList>},
        {RT::Team_ResetGenius, "Team_ResetGenius", G, "userHandler.resetGeniuses",
         &Make<ProtocolTeamResetGenius>},
        {RT::Team_BreakEquipment, "Team_BreakEquipment", G, "userHandler.breakthroughEquipment",
         &Make<ProtocolTeamBreakthroughEquipment>},
        {RT::Team_UnlockEquipment, "Team_UnlockEquipment", G, "userHandler.unlockEquipment",
         &Make<ProtocolTeamUnlockEquipment>},
        {RT::Arena_SearchPVPUsers, "Arena_SearchPVPUsers", G, "userHandler.searchPvpUsers",
         &Make<ProtocolArenaSearchPVPUsers>},
        {RT::Arena_LoadProfile, "Arena_LoadProfile", G, "userHandler.loadPvpProfile",
         &Make<ProtocolArenaLoadProfile>},
        {RT::Arena_StartPVP, "Arena_StartPVP", G, "userHandler.startPvp", &Make<ProtocolArenaStartPVP>},
        {RT::Arena_GetRankList, "Arena_GetRankList", G, "userHandler.listRanks",
         &Make<ProtocolArenaGetRankList>},
        {RT::Arena_GetTopList, "Arena_GetTopList", G, "userHandler.listTops", &Make<ProtocolArenaGetTopList>},
        {RT::Mail_Probe, "Mail_Probe", G, "messageHandler.newMessages", &Make<ProtocolProbeMails>},
        {RT::Mail_Get, "Mail_Get", G, "messageHandler.listMessages", &Make<ProtocolGetMailMessages>},
        {RT::Mail_ReceiveAccessory, "Mail_ReceiveAccessory", G, "messageHandler.receiveMessageItems",
         &Make<ProtocolReceiveMailAccessory>},
        {RT::Mail_Deleted, "Mail_Deleted", G, "messageHandler.removeMessages", &Make<ProtocolDeleteMail>},
        {RT::Mail_Readed, "Mail_Readed", G, "messageHandler.readMessages", &Make<ProtocolReadMails>},
        {RT::Achievement_Get, "Achievement_Get", G, "userHandler.listQuests",
         &Make<ProtocolAchievementGetList>},
        {RT::Achievement_ClaimReward, "Achievement_ClaimReward", G, "userHandler.getQuestReward",
         &Make<ProtocolAchievementClaimReward>},
        {RT::Http_LoadFile, "Http_LoadFile", G, "userHandler.loadFile", &Make<ProtocolNoticeLoadFile>},
        {RT::Chat_SendMsg, "Chat_SendMsg", C, "messageHandler.chat", &Make<ProtocolChatSendMsg>},
        {RT::Chat_GetMsgList, "Chat_GetMsgList", C, "messageHandler.listChats",
         &Make<ProtocolChatGetMsgList>},
        {RT::Store_CrystalExchangMoney, "Store_CrystalExchangMoney", G, "userHandler.exchangeMoney",
         &Make<ProtocolStoreCrystalExchangMoney>},
        {RT::Ardel_Test, "Ardel_Test", G, "userHandler.addMoneys", &Make<ProtocolArdelTest>},
        {RT::Login, "Login", G, "userHandler.login", &Make<ProtocolLogin>},
        {RT::Lesson, "Lesson", G, "userHandler.lesson", &Make<ProtocolLesson>},
        {RT::CreateUser, "CreateUser", G, "userHandler.createUser", &Make<ProtocolCreateUser>},
        {RT::HeartBeat, "HeartBeat", G, "userHandler.heartbeat", &Make<ProtocolHeartBeat>},
        {RT::BattleRevive, "BattleRevive", G, "userHandler.reviveHeroes", &Make<ProtocolBattleRevive>},
        {RT::Account_DeviceLogin, "Account_DeviceLogin", A, "baHandler.deviceLogin",
         &Make<ProtocolAccountDeviceLogin>},
        {RT::Account_Register, "Account_Register", A, "baHandler.register", &Make<ProtocolAccountRegister>},
        {RT::Account_UserLogin, "Account_UserLogin", A, "baHandler.userLogin",
         &Make<ProtocolAccountUserLogin>},
        {RT::Account_remindEmailPassword, "Account_remindEmailPassword", A, "baHandler.remindEmailPassword",
         &Make<ProtocolAccountRemindEmailPassword>},
    };
    return s_registry;
}

// A type without a row comes out as its number, so a log line can still be traced to the enum
// value.
std::string HttpRequestHandle::Name(RequestType type) {
    for (const Registration& row : Registry())
        if (row.type == type) return row.name;
    return std::to_string(static_cast<int>(type));
}

void HttpRequestHandle::Awake() {
    // After a recovery the boot scene brings a new dispatcher: the older one goes, so one poll runs per
    // frame. The transport and its open tasks stay, and so do their callbacks, which this one takes over.
    TakeOver();
    // These are the defaults. The popup callbacks go through OnSystemNetError and
    // OnSystemErrorNeedRelogin, which read the two fields when they run, so a handler assigned
    // later also serves a popup that is already open.
    systemNetErrorEvent = [] { UIUtil::OnSystemNetError(); };
    systemErrorNeedReloginEvent = [] { UIUtil::OnSystemErrorNeedRelogin(); };
}

// Makes this dispatcher the current one. Awake and Init both call it; once the pointer names this
// object, a further call moves nothing. Where both dispatchers hold an entry for a type, the one
// already here wins.
void HttpRequestHandle::TakeOver() {
    if (s_statics.instance && s_statics.instance != this) {
        HttpRequestHandle* older = s_statics.instance;
        // The replies of the older one's open requests arrive here: its messages read them and its
        // waiting screens hear of them.
        for (auto& [type, message] : older->m_requestMap)
            if (!m_requestMap.contains(type)) m_requestMap[type] = std::move(message);
        for (auto& [type, callback] : older->m_requestCallBack)
            if (!m_requestCallBack.contains(type)) {
                m_requestCallBack[type] = std::move(callback);
                // Counts as a newly stored callback, just as in SendRequest.
                ++m_callbackSerial[type];
                // Init reads this set to tell the callbacks it must keep from those it drops.
                m_takenOver.insert(type);
            }
        // The moves leave emptied entries behind, and entries skipped above are still whole; both
        // go now, without waiting for the older object's destruction.
        older->m_requestMap.clear();
        older->m_requestCallBack.clear();
        // Removes the older dispatcher's whole scene object, not just this component.
        engine::Destroy(&older->GetObject());
    }
    // Set after the Destroy call: if the older one's OnDestroy runs inside that call, it clears
    // the pointer first and this line still has the last word.
    s_statics.instance = this;
}

void HttpRequestHandle::OnDestroy() {
    // An older dispatcher destroyed after the takeover must not clear the pointer, which names its
    // successor by then.
    if (s_statics.instance == this) s_statics.instance = nullptr;
}

void HttpRequestHandle::Update() {
    // A replaced dispatcher that is still updated does nothing here.
    if (s_statics.instance == this) HttpClient::Instance().HandleResponse();
}

// Sets the dispatcher up for a set of servers and may run again with other addresses. The order
// matters: carried callbacks and messages are moved aside first, then the server entries and the
// fresh messages are made, and the carried messages go back in last.
void HttpRequestHandle::Init(const std::string& gameURL, const std::string& accountURL,
                             const std::string& chatURL, const std::string& encryptKey) {
    engine::Log::Warning("gameURL: " + gameURL);
    TakeOver();
    // The dispatcher has to outlive the scene it was created in, because its Update drives the
    // poll for the transport's open tasks.
    engine::DontDestroyOnLoad(&GetObject());
    // The requests taken over from an older dispatcher are still open: their callbacks stay, and so do
    // their messages, which read the replies (and may hold what the request was built from).
    std::map<RequestType, OnRequestFinish> open;
    std::map<RequestType, std::unique_ptr<Protocol>> openMessages;
    for (RequestType type : m_takenOver) {
        auto callback = m_requestCallBack.find(type);
        // A type whose callback is gone has nobody waiting, so it keeps neither the callback nor
        // the old message and gets a fresh message below.
        if (callback == m_requestCallBack.end()) continue;
        open[type] = std::move(callback->second);
        auto message = m_requestMap.find(type);
        if (message != m_requestMap.end() && message->second) openMessages[type] = std::move(message->second);
    }
    // Callbacks given to this dispatcher's own SendRequest before this point are dropped here;
    // only those listed in m_takenOver survive.
    m_requestCallBack = std::move(open);
    HttpClient& client = HttpClient::Instance();
    // The three entries differ only in name and address; they share the key and the timeout.
    client.AddServer(kAccountServer, accountURL, kTimeoutSeconds, encryptKey);
    client.AddServer(kChatServer, chatURL, kTimeoutSeconds, encryptKey);
    client.AddServer(kGameServer, gameURL, kTimeoutSeconds, encryptKey);
    // Carried messages have already been moved into openMessages, so clearing the map does not
    // destroy them.
    m_requestMap.clear();
    for (const Registration& row : Registry()) {
        if (!row.make) continue;
        std::unique_ptr<Protocol> message = row.make();
        // The message learns its server and action here, and SendRequest asks it for both, so it
        // can't be sent before this call.
        message->Initialize(row.server, row.action);
        m_requestMap[row.type] = std::move(message);
    }
    // Replaces the fresh object of the same type, so that the reply is read by the object carried
    // over with its callback.
    for (auto& [type, message] : openMessages) m_requestMap[type] = std::move(message);
}

// Null for a type that has no entry, and also for an entry whose message has been moved out.
Protocol* HttpRequestHandle::GetProtocol(RequestType type) const {
    auto it = m_requestMap.find(type);
    return it == m_requestMap.end() ? nullptr : it->second.get();
}

void HttpRequestHandle::SendRequest(RequestType type, OnRequestFinish callBack) {
    // No network: say so, send nothing.
    if (!Util::IsNetworkConnected()) {
        if (UIDialogManager* dialog = UIDialogManager::Instance())
            dialog->ShowPopupA("No network available now. Please check network connection.",
                               engine::ui::Pivot::Center, false, [this] { OnSystemNetError(); });
        // The new callback is neither stored nor run in this case, and an earlier pending one for
        // the type stays as it was.
        return;
    }
    // The callback replaces an earlier pending one; a send without one keeps it.
    if (callBack) {
        m_requestCallBack[type] = std::move(callBack);
        // OnRequest compares this number before and after it runs a callback, to see whether the
        // callback stored a successor.
        ++m_callbackSerial[type];
        // The callback now belongs to a request of this dispatcher, so a later Init no longer
        // carries it over.
        m_takenOver.erase(type);
    }
    // The body is built now, from the shared state as it is.
    Protocol* message = GetProtocol(type);
    if (!message) {
        // The callback stays stored; a screen waiting on it would otherwise wait without a word.
        engine::Log::Error("HttpRequestHandle.SendRequest: " + Name(type) +
                           " has no message class, not sent");
        return;
    }
    // The type travels through the transport as an int and comes back to OnRequest, which finds
    // the message and the callback by it; the returned task id is not needed.
    HttpClient::Instance().SendRequest(message->ServerName(), static_cast<int>(type),
                                       message->ProtocolAction(), message->GetRequest(), "");
}

void HttpRequestHandle::ReqServerTime() { SendRequest(RequestType::GET_SERVERTIME); }

void HttpRequestHandle::SetLogin() {
    // Marks the start of a stretch in the foreground; the next pause measures from here.
    m_fLastLoginTime = static_cast<float>(engine::Clock::RealtimeSinceStartup());
    SendRequest(RequestType::Login);
    // Cleared only after the send, since SendRequest builds the body from the shared state during
    // the call. Clearing it first would let the body see 0 in place of the time summed so far.
    DataCenter::Save().lastLoginTime = 0.0f;
}

// Picks the popup for a failed transport. The network test comes first, so a -6 that arrives while
// the network is down is reported as no network and not as a timeout. Those two cases lead to the
// net error handler; other results, such as -1 for a failed start or -4 for an HTTP error, lead to
// the relogin handler. Without a dialog manager there is no popup, and neither handler runs.
void HttpRequestHandle::ShowFailure(int result) {
    UIDialogManager* dialog = UIDialogManager::Instance();
    const auto centre = engine::ui::Pivot::Center;
    if (!Util::IsNetworkConnected()) {
        if (dialog)
            dialog->ShowPopupA("No network available now. Please check network connection.", centre, false,
                               [this] { OnSystemNetError(); });
    } else if (result == -6) {
        if (dialog)
            dialog->ShowPopupA("Connection Timeout. Please try again later.", centre, false,
                               [this] { OnSystemNetError(); });
    } else {
        // Logged outside the dialog test, so the result is on record even when no popup can be
        // shown.
        engine::Log::Error("Server Error Result is " + std::to_string(result));
        if (dialog)
            dialog->ShowPopupA("Unable to connect to server. Please try again later.", centre, false,
                               [this] { OnSystemErrorNeedRelogin(); });
    }
}

// Receives each finished task from the transport's poll. A transport result other than 0 ends in a
// popup at most; with 0 the message turns the text into a code, listeners hear it, and the pending
// callback runs last.
void HttpRequestHandle::OnRequest(int taskId, int result, const std::string& server, int requestType,
                                  const std::string& action, const std::string& response,
                                  const std::string& param) {
    const auto type = static_cast<RequestType>(requestType);
    // One line per finished request; never the body.
    engine::Log::Info("taskId:" + std::to_string(taskId) + " result:" + std::to_string(result) + " server:" +
                      server + " requestType:" + Name(type) + " action:" + action + " param:" + param);
    // The login report's reply is never read.
    if (type == RequestType::Login) return;
    // Transport failures never reach the callback, which stays pending.
    if (result != 0) {
        // A failed chat list request shows no popup, unlike the other types.
        if (type == RequestType::Chat_GetMsgList) return;
        ShowFailure(result);
        return;
    }
    // The message reads the reply; the pending callback runs once with its code.
    try {
        Protocol* message = GetProtocol(type);
        // Without a message the code is -1, and a waiting callback still runs with it.
        const int code = message ? message->GetResponse(response) : -1;
        // Listeners are told before the callback runs, and also when no callback is pending for
        // the type.
        Answered().Invoke(type, code);
        auto pending = m_requestCallBack.find(type);
        // With two open requests of one type, the first reply normally uses up the callback; the
        // second is still read by the message and announced, but finds nothing to call here.
        if (pending != m_requestCallBack.end()) {
            // Called through a copy: a callback that sends its own type again overwrites the map
            // entry, which would otherwise destroy the function while it is running.
            OnRequestFinish callback = pending->second;
            // Taken before the call. If it is 4 here and the callback sends the type again with a
            // new callback, the stored number becomes 5 and the entry stays; if it is still 4
            // afterwards, the entry is removed.
            const unsigned serial = m_callbackSerial[type];
            callback(code);
            // A callback that sent its type again with a new callback keeps that one pending.
            if (m_callbackSerial[type] == serial) {
                // Erased by type and not through the iterator, which is no longer valid if the
                // callback has rebuilt the map, as Init does.
                m_requestCallBack.erase(type);
                m_takenOver.erase(type);
            }
        }
        engine::Log::Info("Code:" + std::to_string(code));
    } catch (const std::exception& e) {
        // Catches what the message, a listener or the callback throws. A throw skips the erase
        // above, so a callback that was pending remains stored.
        engine::Log::Error(std::string("HttpRequestHandle.OnRequest: ") + e.what());
    }
}

// The no-network and timeout popups call this. Awake fills the handler, so the debug line appears
// only if it has been emptied since or Awake has not run.
void HttpRequestHandle::OnSystemNetError() {
    if (systemNetErrorEvent)
        systemNetErrorEvent();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

// The counterpart for the server error popup, with the same fallback for an empty handler.
void HttpRequestHandle::OnSystemErrorNeedRelogin() {
    if (systemErrorNeedReloginEvent)
        systemErrorNeedReloginEvent();
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

// Adds up the time in the foreground, one stretch at a time: SetLogin starts a stretch and a pause
// closes it.
void HttpRequestHandle::OnApplicationPause(bool pause) {
    // Play time counts only once the boot has loaded the game, and never in the background.
    if (!DataCenter::State().gameLoaded()) return;
    if (pause) {
        DataSave& save = DataCenter::Save();
        // Adds the stretch to the saved sum. With SetLogin at 100 s and the pause at 160 s, 60 is
        // added to lastLoginTime.
        save.lastLoginTime += static_cast<float>(engine::Clock::RealtimeSinceStartup()) - m_fLastLoginTime;
        // Written at once, because the system may end an application in the background without
        // another call.
        save.SaveGameData();
    } else {
        // Coming back sends a new login report and starts the next stretch from the present time,
        // which leaves the time in the background out of the sum.
        SetLogin();
    }
}

}  // namespace VornQel
