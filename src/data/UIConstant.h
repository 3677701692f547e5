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
    static bool DebugMode() { return s_statics.bDebug; }
    static void DebugMode(bool value) { s_statics.bDebug = value; }

    // Amounts the developer panel stages for its currency-grant request.
    static int MONEY() { return s_statics.money; }
    static void MONEY(int value) { s_statics.money = value; }
    static int CRYSTAL() { return s_statics.crystal; }
    static void CRYSTAL(int value) { s_statics.crystal = value; }
    static int HORNOR() { return s_statics.hornor; }
    static void HORNOR(int value) { s_statics.hornor = value; }
    static int EXP() { return s_statics.exp; }
    static void EXP(int value) { s_statics.exp = value; }

    // Exchange rates from the player-data reply; a shortfall divided by MoneyExchangRate prices it in
    // the premium currency.
    static int MoneyExchangRate() { return s_statics.moneyExchangRate; }
    static void MoneyExchangRate(int value) { s_statics.moneyExchangRate = value; }
    static int HornorExchangRate() { return s_statics.hornorExchangRate; }
    static void HornorExchangRate(int value) { s_statics.hornorExchangRate = value; }
    // Shortfalls reported by the last team upgrade, buy or unlock reply.
    static int TradeMoneyNotEnough() { return s_statics.tradeMoneyNotEnough; }
    static void TradeMoneyNotEnough(int value) { s_statics.tradeMoneyNotEnough = value; }
    static int TradeHornorNotEnough() { return s_statics.tradeHornorNotEnough; }
    static void TradeHornorNotEnough(int value) { s_statics.tradeHornorNotEnough = value; }

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        float ProbeMailSeconds = 15.0f;
        // Absent until the first arena search or profile reply, so that "never searched" differs from
        // "searched, nobody found"; the recovery reset keeps them.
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
        // Newest chat date the player has seen; starts above every real date, so no list marks unread chat
        // until the chat panel has shown one.
        std::int64_t gLastChatMsgTime = 999999999999999999LL;
        float gSendMsgPerSeconds = 5.0f;
        // The offers of the last catalogue reply, which the dialog layer hands to the shop dialog.
        std::vector<UtilUIShopOfferItemData> gLSOfferItemsData;
        int gCouseHeroId = 1;
        std::vector<NewUnlockData::E_NewUnlockType> gLsNewUnlockedInfo;
        int gProbeNewAchievementCount = 0;
        int gProbeUnreadMsgsCount = 0;
        // While on, a return after 300 s or more in the background restarts at the boot scene.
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
inline void UIConstant::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
