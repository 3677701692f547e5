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
#include "data/UserData.h"
#include "engine/core/OrderedMap.h"
#include "home/UtilUIArenaTeamDetailInfo.h"
#include "home/UtilUIShopOfferItemData.h"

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

    static inline float ProbeMailSeconds = 15.0f;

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
    static inline std::optional<std::vector<std::shared_ptr<PVP_Target>>> gLSTargetAreanData;
    static inline std::optional<std::vector<UtilUIArenaTeamDetailInfo::TargetPlayerDetailDataInfo>>
        gLSTargetDetailData;
    static inline engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>> gDictRankGlobalTargetData;
    static inline engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>> gDictRankLocalTargetData;
    static inline engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>> gDictTopTargetData;
    static inline std::shared_ptr<PVP_RankTargetData> gMyRankDataInfo;
    static inline int gProbeNewMailsCount = 0;
    static inline engine::OrderedMap<std::string, std::shared_ptr<MailData>> gDictMailData;
    static inline std::vector<std::string> glsMailReaded;
    static inline int gMaxMailCount = 50;
    static inline engine::OrderedMap<Defined::COST_TYPE, int> gDictMailRewardStatistics;
    static inline engine::OrderedMap<std::string, std::shared_ptr<AchievementData>> gDictAchievementData;
    static inline std::string gStrFileContent;
    static inline std::vector<std::shared_ptr<ChatData>> gLsChatData;
    // Newest chat date the player has seen; starts above every real date, so no list marks unread chat
    // until the chat panel has shown one.
    static inline std::int64_t gLastChatMsgTime = 999999999999999999LL;
    static inline float gSendMsgPerSeconds = 5.0f;
    // The offers of the last catalogue reply, which the dialog layer hands to the shop dialog.
    static inline std::vector<UtilUIShopOfferItemData> gLSOfferItemsData;
    static inline int gCouseHeroId = 1;
    static inline std::vector<NewUnlockData::E_NewUnlockType> gLsNewUnlockedInfo;
    static inline int gProbeNewAchievementCount = 0;
    static inline int gProbeUnreadMsgsCount = 0;
    // While on, a return after 300 s or more in the background restarts at the boot scene.
    static inline bool bNeedLoseConnect = true;

private:
    static inline bool s_bDebug = false;
    static inline int s_money = 0;
    static inline int s_crystal = 0;
    static inline int s_hornor = 0;
    static inline int s_exp = 0;
    static inline int s_moneyExchangRate = 0;
    static inline int s_hornorExchangRate = 0;
    static inline int s_tradeMoneyNotEnough = 0;
    static inline int s_tradeHornorNotEnough = 0;
};

}  // namespace VornQel
