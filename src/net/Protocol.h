#pragma once
// The base of every message class: the server and action it goes to, the request body it builds from the
// shared state at send time, and the reading of its reply into a result code (0 success, 1000 to 1063 a
// server refusal, -1 an unreadable reply). Also the strict readers of reply members that every message
// uses.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "data/Defined.h"

namespace VornQel {

// A reply that cannot be read: not JSON, a member missing or of the wrong kind, an index outside a table.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Protocol {
public:
    enum class ServerFeedbackCode : int {
        noCrystal = 1000,
        noMoney = 1001,
        noHonor = 1002,
        noItems = 1003,
        noUser = 1004,
        geniusPointsNotEnough = 1005,
        geniusLocked = 1006,
        geniusMaxLevel = 1007,
        geniusPointsMaxBuy = 1008,
        geniusUnlocked = 1009,
        evolutionLocked = 1011,
        evolutionUnlocked = 1012,
        evolutionMaxLevel = 1013,
        weaponLocked = 1014,
        weaponMaxLevel = 1015,
        skillLocked = 1016,
        skillMaxLevel = 1017,
        skillMaxBreakthrough = 1018,
        weaponMaxBreakthrough = 1019,
        helmetLocked = 1020,
        helmetMaxLevel = 1021,
        armorLocked = 1022,
        armorMaxLevel = 1023,
        ornamentLocked = 1024,
        ornamentMaxLevel = 1025,
        helmetUnlocked = 1026,
        armorUnlocked = 1027,
        ornamentUnlocked = 1028,
        noTeamLevel = 1029,
        helmetNoPrevLevel = 1030,
        armorNoPrevLevel = 1031,
        ornamentNoPrevLevel = 1032,
        heroLocked = 1033,
        teamPositionUnlocked = 1034,
        userNameDirty = 1035,
        userNameExist = 1036,
        chapterNotReachable = 1037,
        actionPointsNotEnough = 1038,
        chapterMaxDayTimes = 1039,
        teamPositionLocked = 1040,
        noPvpTimes = 1041,
        noPvpTime = 1042,
        teamLeaderEmpty = 1043,
        completeQuest_notMeet = 1044,
        teamPositionNotNextLocked = 1050,
        repeatUserName = 1051,
        invalidUserName = 1053,
        messageTakeItems_taken = 1054,
        messageTakeItems_noItems = 1055,
        noReviveTimes = 1056,
        kickedOff = 1057,
        mcs_deviceUserAlreadBoundAnotherUser = 1058,
        mcs_deviceUserAlreadBoundThisUser = 1059,
        mcs_userAlreadyRegistered = 1060,
        mcs_userNotExists = 1061,
        mcs_invalidPassword = 1062,
        sendEmailError = 1063,
    };

    virtual ~Protocol() = default;

    virtual void Initialize(std::string serverName, std::string action);
    // The request's JSON text, built from the shared state now.
    virtual std::string GetRequest();
    // Reads the reply into the shared state; the result code.
    virtual int GetResponse(const std::string& text);

    const std::string& ServerName() const { return m_serverName; }
    const std::string& ProtocolAction() const { return m_protocolAction; }

    // The reply's "code" (a string or a number, compared as text): "0" gives 0, a key of the table its
    // number, anything else -1; every text but "0" is logged as a warning. Throws without a "code".
    static int GetCode(const nlohmann::json& reply);
    // "money", "crystal", "honor"; any other text is Money.
    static Defined::COST_TYPE GetCostType(const std::string& text);
    // The integer "Code" member of the text; -1 on any failure.
    static int CommonResponse(const std::string& text);

    // ---- Strict member readers; each throws ProtocolError on a missing member or a wrong kind ----
    // The text as JSON; the empty text (an undecipherable reply) and malformed text throw.
    static nlohmann::json Parse(const std::string& text);
    static const nlohmann::json& Member(const nlohmann::json& object, std::string_view key);
    // A JSON integer within 32 bits.
    static std::int32_t ReadInt(const nlohmann::json& object, std::string_view key);
    // A JSON string.
    static std::string ReadString(const nlohmann::json& object, std::string_view key);
    // A string's content or a number's digits.
    static std::string ReadText(const nlohmann::json& object, std::string_view key);
    // That text as a decimal integer within 32 bits.
    static std::int32_t ReadTextAsInt(const nlohmann::json& object, std::string_view key);
    static const nlohmann::json& ReadArray(const nlohmann::json& object, std::string_view key);
    static const nlohmann::json& ReadObject(const nlohmann::json& object, std::string_view key);
    // A JSON integer, or a string of decimal digits, within 32 bits.
    static std::int32_t ReadNumber(const nlohmann::json& object, std::string_view key);
    // A number; true when it is not 0.
    static bool ReadFlag(const nlohmann::json& object, std::string_view key);
    // A JSON string, through GetCostType.
    static Defined::COST_TYPE ReadCostWord(const nlohmann::json& object, std::string_view key);
    // A JSON integer, or a string of decimal digits, within 64 bits.
    static std::int64_t ReadLong(const nlohmann::json& object, std::string_view key);
    // JSON true or false only.
    static bool ReadBoolean(const nlohmann::json& object, std::string_view key);
    // A number that must lie within [low, high]: members kept in narrower fields or used as positions.
    static std::int32_t ReadNumberIn(const nlohmann::json& object, std::string_view key, std::int32_t low,
                                     std::int32_t high);

    // ---- Shared steps of the paid and currency-bearing replies ----
    // "shortMoney" and "shortHornor" (integers) into the shortage fields; 0 for an absent key.
    static void ReadShortages(const nlohmann::json& reply);
    // "money", "crystal", "honor" into the player's currencies, in this order; JSON integers only, or
    // numbers (integers or digit strings) when `numbers` is set.
    static void ReadPlayerCurrencies(const nlohmann::json& reply, bool numbers);
    // One error line of a reading failure. Our own reader errors name members only; any other error
    // (a library's text may quote the reply) is logged without its message, so no body reaches the log.
    static void LogReadError(bool warning, std::string_view prefix, const std::exception& error);
    // The reply pattern: parse; for a paid message the shortage keys; the code (a refusal is returned
    // before anything else is written); then `write` in reading order. Any error ends it with -1 and one
    // line "<name>: <error>" (warning or error level) that names at most a member.
    enum class Paid { No, Yes };
    static int ReadReply(const std::string& text, std::string_view name, Paid paid, bool warning,
                         const std::function<void(const nlohmann::json&)>& write);
    // The "userId" (the account id) and "loginCode" most requests carry.
    static nlohmann::json UserBody();
    // A whole number for a member of type T: one outside T's range is a reading failure, never stored
    // wrapped (-1 would become 65535 stars in 16 bits).
    template <class T>
    static T Fit(std::int64_t value, std::string_view key) {
        if (!std::in_range<T>(value))
            throw ProtocolError("member " + std::string(key) + " is out of range: " + std::to_string(value));
        return static_cast<T>(value);
    }
    template <class T>
    static T ReadIntAs(const nlohmann::json& object, std::string_view key) {
        return Fit<T>(ReadInt(object, key), key);
    }

protected:
    std::string m_serverName;
    std::string m_protocolAction;
};

}  // namespace VornQel
