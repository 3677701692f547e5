#pragma once
// The request dispatcher: one message object per request type (made at every Init), at most one pending
// completion callback per type, the routing of transport failures to the reconnect popup, the per-frame
// poll of the transport, and the play-time clock reported with the login request. One instance; a newer
// dispatcher (the boot scene's, after a recovery) takes over and removes the older one's object.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class Protocol;

class HttpRequestHandle : public engine::Component {
    ENGINE_COMPONENT(HttpRequestHandle)
public:
    // Gaps 15 and 50 are not request types.
    enum class RequestType : int {
        GET_SERVERCONFIGS = 0,
        PVP_INIT = 1,
        PVP_UPLOAD = 2,
        PVP_SEARCHUSERS = 3,
        PVP_GETDATA = 4,
        PVP_GETINFO = 5,
        PVP_BATTLE_START = 6,
        PVP_BATTLE_END = 7,
        PVP_GETTOPS = 8,
        GET_SERVERTIME = 9,
        Get_PlayerData = 10,
        CreatePlayerData = 11,
        Get_WorldNodeList = 12,
        Get_LevelReward = 13,
        BattleResult = 14,
        Store_GetShopList = 16,
        Team_GetListGeniusInfos = 17,
        Team_LevelUpGenius = 18,
        Team_BuyGeniusPoint = 19,
        Team_UnlockGenius = 20,
        Team_UnlockEvolution = 21,
        Team_LevelUpEvolution = 22,
        Team_LoadEquipmentInfo = 23,
        Team_LevelUpWeapon = 24,
        Team_LevelUpSkill = 25,
        Team_LevelUpEquipment = 26,
        Team_UseEquipment = 27,
        Team_BuyHero = 28,
        Team_EquipHero = 29,
        Team_BuyTeamSite = 30,
        Store_GetOfferList = 31,
        Team_ResetGenius = 32,
        Team_BreakEquipment = 33,
        Team_UnlockEquipment = 34,
        Arena_SearchPVPUsers = 35,
        Arena_LoadProfile = 36,
        Arena_StartPVP = 37,
        Arena_GetRankList = 38,
        Arena_GetTopList = 39,
        Mail_Probe = 40,
        Mail_Get = 41,
        Mail_ReceiveAccessory = 42,
        Mail_Deleted = 43,
        Mail_Readed = 44,
        Achievement_Get = 45,
        Achievement_ClaimReward = 46,
        Http_LoadFile = 47,
        Chat_SendMsg = 48,
        Chat_GetMsgList = 49,
        Store_CrystalExchangMoney = 51,
        Ardel_Test = 52,
        Login = 53,
        Lesson = 54,
        CreateUser = 55,
        HeartBeat = 56,
        BattleRevive = 57,
        Account_DeviceLogin = 58,
        Account_Register = 59,
        Account_UserLogin = 60,
        Account_remindEmailPassword = 61,
    };
    using OnRequestFinish = std::function<void(int)>;

    // One row of the registry: the type, its server and action, and the message class that reads it.
    struct Registration {
        RequestType type;
        const char* name;
        const char* server;
        const char* action;
        // Null while the message class of the type is not part of the game yet: such a type is refused
        // like an unregistered one.
        std::unique_ptr<Protocol> (*make)();
    };
    static const std::vector<Registration>& Registry();
    static std::string Name(RequestType type);

    static constexpr const char* kGameServer = "gameSever";
    static constexpr const char* kChatServer = "chatSever";
    static constexpr const char* kAccountServer = "accountServer";
    static constexpr float kTimeoutSeconds = 20.0f;

    // Out of line, where the message classes are complete.
    HttpRequestHandle();
    ~HttpRequestHandle() override;

    // Raised once a message has read its reply, with its code, before the pending callback runs: what
    // the reply wrote is in place, and no screen has moved on yet.
    static engine::Event<RequestType, int>& Answered() { return s_statics.answered; }
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // The dispatcher set up at boot; null before and once it is gone.
        HttpRequestHandle* instance = nullptr;
        engine::Event<RequestType, int> answered;
    };
    static Statics s_statics;
    static void ResetStatics();

    std::function<void()> systemNetErrorEvent;
    std::function<void()> systemErrorNeedReloginEvent;
    std::map<RequestType, std::unique_ptr<Protocol>> m_requestMap;
    std::map<RequestType, OnRequestFinish> m_requestCallBack;
    float m_fLastLoginTime = 0.0f;
    // -1 until the server-time reply; then the reply's "serverTime" minus the real time since start-up,
    // rounded up to whole seconds.
    std::int64_t serverTimeSeconds = -1;

    // Sets up the three servers (20 s time-out, the transport key), new message objects and no pending
    // callbacks; keeps this object across scene loads. A dispatcher that takes over from an older one
    // (when it wakes, or here) answers the older one's open requests and runs their callbacks: those
    // callbacks and their messages outlast Init until the reply.
    void Init(const std::string& gameURL, const std::string& accountURL, const std::string& chatURL,
              const std::string& encryptKey);
    // Builds the body now and sends it; the callback replaces an earlier pending one of the type.
    void SendRequest(RequestType type, OnRequestFinish callBack = nullptr);
    void ReqServerTime();
    // Starts a new play-time stretch and reports the time not yet reported.
    void SetLogin();
    // One finished task, from the transport's poll.
    void OnRequest(int taskId, int result, const std::string& server, int requestType,
                   const std::string& action, const std::string& response, const std::string& param);
    void OnSystemNetError();
    void OnSystemErrorNeedRelogin();

    // The message object of the type; nullptr when it has none.
    Protocol* GetProtocol(RequestType type) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

private:
    void ShowFailure(int result);
    // Becomes the instance; an older one hands over its messages and pending callbacks, then goes.
    void TakeOver();

    std::map<RequestType, unsigned> m_callbackSerial;  // bumped whenever a callback is stored
    // The types whose pending callback came from an older dispatcher: open requests that Init keeps.
    std::set<RequestType> m_takenOver;
};

inline HttpRequestHandle::Statics HttpRequestHandle::s_statics;
inline void HttpRequestHandle::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
