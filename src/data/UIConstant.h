#pragma once
// UI-wide constants and the caches that keep server answers for the screens between requests. The
// caches are filled by the message classes and screens and survive the recovery reset.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Defined.h"
#include "data/ServerRecords.h"
#include "data/TargetPlayerDetailDataInfo.h"
#include "data/UserData.h"
#include "data/UtilUIShopOfferItemData.h"
#include "engine/core/OrderedMap.h"

namespace VornQel {

class UIConstant {
public:
    UIConstant() = delete;

    static constexpr float gLocalVersion = 1.11f;  // compared with the version file at boot
    static constexpr std::string_view gStrLocalVersion = "1.1.1";
    static constexpr int UI_NAMECHARMAXLENGTH = 6;
    static constexpr int UI_BAG_HEROMAXCOUNT = 50;
    static constexpr int UI_BAG_HEADMAXCOUNT = 50;
    static constexpr int UI_BAG_BODYMAXCOUNT = 50;
    static constexpr int UI_BAG_ACCESSORIESMAXCOUNT = 50;
    static constexpr int UI_BAG_OTHERSMAXCOUNT = 50;
    static constexpr int UI_STUFF_EXP1Index = 0;
    static constexpr int UI_STUFF_EXP2Index = 1;
    static constexpr int UI_STUFF_EXP3Index = 2;
    // Placeholders in skill description texts.
    static constexpr std::string_view UI_SKILL_ATK_TYPE = "[BSkill#atk*]";
    static constexpr std::string_view UI_SKILL_BR_TYPE = "[BSkill#br*]";
    static constexpr std::string_view UI_SKILL_DR_TYPE = "[BSkill#dr*]";
    static constexpr std::string_view UI_SKILL_TargetHitRateDecrease_TYPE = "[BSkill#TargetHitRateDecrease*]";
    static constexpr std::string_view UI_SKILL_TargetMoveSpeedDecrease_TYPE =
        "[BSkill#TargetMoveSpeedDecrease*]";
    static constexpr std::string_view UI_SKILL_TargetAtkDecrease_TYPE = "[BSkill#TargetAtkDecrease*]";
    static constexpr std::string_view UI_SKILL_MINECOUNT_TYPE = "[BSkill#MINECOUNT*]";
    // Allowed user-name length, both ends included.
    static constexpr int UserNameMinLength = 4;
    static constexpr int UserNameMaxLength = 15;
    static constexpr std::string_view gServerSuffix = "/gameapi/qel.do";
    static constexpr std::string_view gAccountServerSuffix = "/gameapi/ba.do";
    static constexpr std::string_view gChatServerSuffix = "/gameapi/qel.do";

    // UIUtil.PDebug prints only while this is on.
    static bool DebugMode() { return s_bDebug; }
    static void DebugMode(bool value) { s_bDebug = value; }

    static float& ProbeMailSeconds;

    // Amounts the developer panel stages for its currency-grant request.
    static int MONEY() { return s_money; }
    static void MONEY(int value) { s_money = value; }
    static int CRYSTAL() { return s_crystal; }
    static void CRYSTAL(int value) { s_crystal = value; }
    static int HORNOR() { return s_hornor; }
    static void HORNOR(int value) { s_hornor = value; }
    static int EXP() { return s_exp; }
    static void EXP(int value) { s_exp = value; }

    // Exchange rates from the player-data reply; a shortfall divided by MoneyExchangRate prices it in
    // the premium currency.
    static int MoneyExchangRate() { return s_moneyExchangRate; }
    static void MoneyExchangRate(int value) { s_moneyExchangRate = value; }
    static int HornorExchangRate() { return s_hornorExchangRate; }
    static void HornorExchangRate(int value) { s_hornorExchangRate = value; }
    // Shortfalls reported by the last team upgrade, buy or unlock reply.
    static int TradeMoneyNotEnough() { return s_tradeMoneyNotEnough; }
    static void TradeMoneyNotEnough(int value) { s_tradeMoneyNotEnough = value; }
    static int TradeHornorNotEnough() { return s_tradeHornorNotEnough; }
    static void TradeHornorNotEnough(int value) { s_tradeHornorNotEnough = value; }

    // Absent until the first arena search or profile reply, so that "never searched" differs from
    // "searched, nobody found"; the recovery reset keeps them.
    static std::optional<std::vector<std::shared_ptr<PVP_Target>>>& gLSTargetAreanData;
    static std::optional<std::vector<TargetPlayerDetailDataInfo>>& gLSTargetDetailData;
    static engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>>& gDictRankGlobalTargetData;
    static engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>>& gDictRankLocalTargetData;
    static engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>>& gDictTopTargetData;
    static std::shared_ptr<PVP_RankTargetData>& gMyRankDataInfo;
    static int& gProbeNewMailsCount;
    static engine::OrderedMap<std::string, std::shared_ptr<MailData>>& gDictMailData;
    static std::vector<std::string>& glsMailReaded;
    static int& gMaxMailCount;
    static engine::OrderedMap<Defined::COST_TYPE, int>& gDictMailRewardStatistics;
    static engine::OrderedMap<std::string, std::shared_ptr<AchievementData>>& gDictAchievementData;
    static std::string& gStrFileContent;
    static std::vector<std::shared_ptr<ChatData>>& gLsChatData;
    // Newest chat date the player has seen; starts above every real date, so no list marks unread chat
    // until the chat panel has shown one.
    static std::int64_t& gLastChatMsgTime;
    static float& gSendMsgPerSeconds;
    // The offers of the last catalogue reply, which the dialog layer hands to the shop dialog.
    static std::vector<UtilUIShopOfferItemData>& gLSOfferItemsData;
    static int& gCouseHeroId;
    static std::vector<NewUnlockData::E_NewUnlockType>& gLsNewUnlockedInfo;
    static int& gProbeNewAchievementCount;
    static int& gProbeUnreadMsgsCount;
    // While on, a return after 300 s or more in the background restarts at the boot scene.
    static bool& bNeedLoseConnect;

private:
    static bool& s_bDebug;
    static int& s_money;
    static int& s_crystal;
    static int& s_hornor;
    static int& s_exp;
    static int& s_moneyExchangRate;
    static int& s_hornorExchangRate;
    static int& s_tradeMoneyNotEnough;
    static int& s_tradeHornorNotEnough;

public:
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        float ProbeMailSeconds = 15.0f;
        std::optional<std::vector<std::shared_ptr<PVP_Target>>> gLSTargetAreanData;
        std::optional<std::vector<TargetPlayerDetailDataInfo>> gLSTargetDetailData;
        engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>> gDictRankGlobalTargetData;
        engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>> gDictRankLocalTargetData;
        engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>> gDictTopTargetData;
        std::shared_ptr<PVP_RankTargetData> gMyRankDataInfo;
        int gProbeNewMailsCount = 0;
        engine::OrderedMap<std::string, std::shared_ptr<MailData>> gDictMailData;
        std::vector<std::string> glsMailReaded;
        int gMaxMailCount = 50;
        engine::OrderedMap<Defined::COST_TYPE, int> gDictMailRewardStatistics;
        engine::OrderedMap<std::string, std::shared_ptr<AchievementData>> gDictAchievementData;
        std::string gStrFileContent;
        std::vector<std::shared_ptr<ChatData>> gLsChatData;
        std::int64_t gLastChatMsgTime = 999999999999999999LL;
        float gSendMsgPerSeconds = 5.0f;
        std::vector<UtilUIShopOfferItemData> gLSOfferItemsData;
        int gCouseHeroId = 1;
        std::vector<NewUnlockData::E_NewUnlockType> gLsNewUnlockedInfo;
        int gProbeNewAchievementCount = 0;
        int gProbeUnreadMsgsCount = 0;
        bool bNeedLoseConnect = true;
        bool bDebug = false;
        int money = 0;
        int crystal = 0;
        int hornor = 0;
        int exp = 0;
        int moneyExchangRate = 0;
        int hornorExchangRate = 0;
        int tradeMoneyNotEnough = 0;
        int tradeHornorNotEnough = 0;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UIConstant::Statics UIConstant::s_statics;
inline decltype(UIConstant::Statics::ProbeMailSeconds)& UIConstant::ProbeMailSeconds =
    UIConstant::s_statics.ProbeMailSeconds;
inline decltype(UIConstant::Statics::gLSTargetAreanData)& UIConstant::gLSTargetAreanData =
    UIConstant::s_statics.gLSTargetAreanData;
inline decltype(UIConstant::Statics::gLSTargetDetailData)& UIConstant::gLSTargetDetailData =
    UIConstant::s_statics.gLSTargetDetailData;
inline decltype(UIConstant::Statics::gDictRankGlobalTargetData)& UIConstant::gDictRankGlobalTargetData =
    UIConstant::s_statics.gDictRankGlobalTargetData;
inline decltype(UIConstant::Statics::gDictRankLocalTargetData)& UIConstant::gDictRankLocalTargetData =
    UIConstant::s_statics.gDictRankLocalTargetData;
inline decltype(UIConstant::Statics::gDictTopTargetData)& UIConstant::gDictTopTargetData =
    UIConstant::s_statics.gDictTopTargetData;
inline decltype(UIConstant::Statics::gMyRankDataInfo)& UIConstant::gMyRankDataInfo =
    UIConstant::s_statics.gMyRankDataInfo;
inline decltype(UIConstant::Statics::gProbeNewMailsCount)& UIConstant::gProbeNewMailsCount =
    UIConstant::s_statics.gProbeNewMailsCount;
inline decltype(UIConstant::Statics::gDictMailData)& UIConstant::gDictMailData =
    UIConstant::s_statics.gDictMailData;
inline decltype(UIConstant::Statics::glsMailReaded)& UIConstant::glsMailReaded =
    UIConstant::s_statics.glsMailReaded;
inline decltype(UIConstant::Statics::gMaxMailCount)& UIConstant::gMaxMailCount =
    UIConstant::s_statics.gMaxMailCount;
inline decltype(UIConstant::Statics::gDictMailRewardStatistics)& UIConstant::gDictMailRewardStatistics =
    UIConstant::s_statics.gDictMailRewardStatistics;
inline decltype(UIConstant::Statics::gDictAchievementData)& UIConstant::gDictAchievementData =
    UIConstant::s_statics.gDictAchievementData;
inline decltype(UIConstant::Statics::gStrFileContent)& UIConstant::gStrFileContent =
    UIConstant::s_statics.gStrFileContent;
inline decltype(UIConstant::Statics::gLsChatData)& UIConstant::gLsChatData =
    UIConstant::s_statics.gLsChatData;
inline decltype(UIConstant::Statics::gLastChatMsgTime)& UIConstant::gLastChatMsgTime =
    UIConstant::s_statics.gLastChatMsgTime;
inline decltype(UIConstant::Statics::gSendMsgPerSeconds)& UIConstant::gSendMsgPerSeconds =
    UIConstant::s_statics.gSendMsgPerSeconds;
inline decltype(UIConstant::Statics::gLSOfferItemsData)& UIConstant::gLSOfferItemsData =
    UIConstant::s_statics.gLSOfferItemsData;
inline decltype(UIConstant::Statics::gCouseHeroId)& UIConstant::gCouseHeroId =
    UIConstant::s_statics.gCouseHeroId;
inline decltype(UIConstant::Statics::gLsNewUnlockedInfo)& UIConstant::gLsNewUnlockedInfo =
    UIConstant::s_statics.gLsNewUnlockedInfo;
inline decltype(UIConstant::Statics::gProbeNewAchievementCount)& UIConstant::gProbeNewAchievementCount =
    UIConstant::s_statics.gProbeNewAchievementCount;
inline decltype(UIConstant::Statics::gProbeUnreadMsgsCount)& UIConstant::gProbeUnreadMsgsCount =
    UIConstant::s_statics.gProbeUnreadMsgsCount;
inline decltype(UIConstant::Statics::bNeedLoseConnect)& UIConstant::bNeedLoseConnect =
    UIConstant::s_statics.bNeedLoseConnect;
inline decltype(UIConstant::Statics::bDebug)& UIConstant::s_bDebug = UIConstant::s_statics.bDebug;
inline decltype(UIConstant::Statics::money)& UIConstant::s_money = UIConstant::s_statics.money;
inline decltype(UIConstant::Statics::crystal)& UIConstant::s_crystal = UIConstant::s_statics.crystal;
inline decltype(UIConstant::Statics::hornor)& UIConstant::s_hornor = UIConstant::s_statics.hornor;
inline decltype(UIConstant::Statics::exp)& UIConstant::s_exp = UIConstant::s_statics.exp;
inline decltype(UIConstant::Statics::moneyExchangRate)& UIConstant::s_moneyExchangRate =
    UIConstant::s_statics.moneyExchangRate;
inline decltype(UIConstant::Statics::hornorExchangRate)& UIConstant::s_hornorExchangRate =
    UIConstant::s_statics.hornorExchangRate;
inline decltype(UIConstant::Statics::tradeMoneyNotEnough)& UIConstant::s_tradeMoneyNotEnough =
    UIConstant::s_statics.tradeMoneyNotEnough;
inline decltype(UIConstant::Statics::tradeHornorNotEnough)& UIConstant::s_tradeHornorNotEnough =
    UIConstant::s_statics.tradeHornorNotEnough;
inline void UIConstant::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
