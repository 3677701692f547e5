/*
 * Turns a reply's text into a result code and typed values. Parse makes the JSON value, GetCode
 * settles whether the server refused, and the readers fetch members through Member, throwing
 * ProtocolError instead of handing back a default. ReadReply, GetResponse and CommonResponse catch
 * such errors and answer -1, while a reader called directly lets them through to its caller. The
 * currency and shortage helpers write into shared state as they read, and a later failure does not
 * undo what was already written.
 */
#include "net/Protocol.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"

namespace VornQel {

namespace {

// GetCode matches these words exactly, case and spelling included, so a word must stay as the
// server sends it even where it looks misspelt. The numbers repeat Protocol::ServerFeedbackCode
// and have to change together with it. They are not contiguous (1010 and 1052 are unused, for
// instance), so a position in the table cannot stand in for a code.
constexpr std::pair<std::string_view, int> kFeedbackCodes[] = {
    {"noCrystal", 1000},
    {"noMoney", 1001},
    {"noHonor", 1002},
    {"noItems", 1003},
    {"noUser", 1004},
    {"geniusPointsNotEnough", 1005},
    {"geniusLocked", 1006},
    {"geniusMaxLevel", 1007},
    {"geniusPointsMaxBuy", 1008},
    {"geniusUnlocked", 1009},
    {"evolutionLocked", 1011},
    {"evolutionUnlocked", 1012},
    {"evolutionMaxLevel", 1013},
    {"weaponLocked", 1014},
    {"weaponMaxLevel", 1015},
    {"skillLocked", 1016},
    {"skillMaxLevel", 1017},
    {"skillMaxBreakthrough", 1018},
    {"weaponMaxBreakthrough", 1019},
    {"helmetLocked", 1020},
    {"helmetMaxLevel", 1021},
    {"armorLocked", 1022},
    {"armorMaxLevel", 1023},
    {"ornamentLocked", 1024},
    {"ornamentMaxLevel", 1025},
    {"helmetUnlocked", 1026},
    {"armorUnlocked", 1027},
    {"ornamentUnlocked", 1028},
    {"noTeamLevel", 1029},
    {"helmetNoPrevLevel", 1030},
    {"armorNoPrevLevel", 1031},
    {"ornamentNoPrevLevel", 1032},
    {"heroLocked", 1033},
    {"teamPositionUnlocked", 1034},
    {"userNameDirty", 1035},
    {"userNameExist", 1036},
    {"chapterNotReachable", 1037},
    {"actionPointsNotEnough", 1038},
    {"chapterMaxDayTimes", 1039},
    {"teamPositionLocked", 1040},
    {"noPvpTimes", 1041},
    {"noPvpTime", 1042},
    {"teamLeaderEmpty", 1043},
    {"completeQuest_notMeet", 1044},
    {"teamPositionNotNextLocked", 1050},
    {"repeatUserName", 1051},
    {"invalidUserName", 1053},
    {"messageTakeItems_taken", 1054},
    {"messageTakeItems_noItems", 1055},
    {"noReviveTimes", 1056},
    {"kickedOff", 1057},
    {"mcs_deviceUserAlreadBoundAnotherUser", 1058},
    {"mcs_deviceUserAlreadBoundThisUser", 1059},
    {"mcs_userAlreadyRegistered", 1060},
    {"mcs_userNotExists", 1061},
    {"mcs_invalidPassword", 1062},
    {"sendEmailError", 1063},
};

// The text of a JSON string or number; nullopt for other kinds.
std::optional<std::string> TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    // A float keeps its fraction in the text: 1.0 becomes "1.0", which ParseInt32 refuses, and a
    // code of 0.0 is not the "0" that means success.
    if (value.is_number_float()) return value.dump();
    return std::nullopt;
}

// Parses into 64 bits first, so that a value just past the 32-bit range, such as 2147483648, is
// still read whole and then refused by the comparison below.
std::int32_t ParseInt32(const std::string& text, std::string_view key) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops at the first character it cannot use, and the end check turns that into a
    // failure: "12a" stops after 12 and is refused. It also takes no leading blank or plus sign.
    if (ec != std::errc() || ptr != end || text.empty() || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        throw ProtocolError("member " + std::string(key) + " is not a whole number");
    return static_cast<std::int32_t>(v);
}

}  // namespace

void Protocol::Initialize(std::string serverName, std::string action) {
    m_serverName = std::move(serverName);
    m_protocolAction = std::move(action);
}

// A message without a body of its own sends an empty JSON object, not an empty text.
std::string Protocol::GetRequest() { return "{}"; }

int Protocol::GetResponse(const std::string& text) {
    try {
        // Stricter than GetCode: the code must be a JSON string of digits, and its number is
        // returned without the table. "1002" gives 1002, while "noMoney" or a bare JSON 0 gives
        // -1.
        return ParseInt32(ReadString(Parse(text), "code"), "code");
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("----- : ") + e.what());
        return -1;
    }
}

int Protocol::GetCode(const nlohmann::json& reply) {
    const std::optional<std::string> text = TextOf(Member(reply, "code"));
    if (!text) throw ProtocolError("member code is neither a text nor a number");
    if (*text == "0") return 0;
    // Logged before the lookup, so a known refusal is reported as well as an unknown word. A bare
    // number other than 0 is compared as text too: 1001 becomes "1001", matches no word and gives
    // -1.
    engine::Log::Warning("Error: Protocol GetCode " + *text);
    for (const auto& [key, number] : kFeedbackCodes)
        if (*text == key) return number;
    return -1;
}

Defined::COST_TYPE Protocol::GetCostType(const std::string& text) {
    if (text == "crystal") return Defined::COST_TYPE::Crystal;
    if (text == "honor") return Defined::COST_TYPE::Honor;
    return Defined::COST_TYPE::Money;
}

int Protocol::CommonResponse(const std::string& text) {
    try {
        // JSON keys are case-sensitive: this "Code" is a different member from the "code" that
        // GetCode reads.
        return ReadInt(Parse(text), "Code");
    } catch (const std::exception&) {
        return -1;
    }
}

nlohmann::json Protocol::Parse(const std::string& text) {
    // The false argument turns off the library's exceptions; malformed text comes back as a
    // discarded value, which has to be caught here before a reader uses it.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw ProtocolError("the reply is not JSON");
    return json;
}

// The result refers into the object passed in, as do those of ReadArray and ReadObject, so the
// parsed reply must outlive it. Passing a temporary is fine only when the reader copies the value
// out within the same expression, as ReadString does.
const nlohmann::json& Protocol::Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) throw ProtocolError("expected an object holding " + std::string(key));
    auto it = object.find(key);
    if (it == object.end()) throw ProtocolError("member " + std::string(key) + " is missing");
    return *it;
}

std::int32_t Protocol::ReadInt(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json& v = Member(object, key);
    // The library stores a parsed non-negative integer as unsigned, so this case is checked before
    // the signed one. Read as signed, 18446744073709551615 would wrap to -1 and pass the range
    // test.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            throw ProtocolError("member " + std::string(key) + " is out of range");
        return static_cast<std::int32_t>(v.get<std::uint64_t>());
    }
    if (!v.is_number_integer()) throw ProtocolError("member " + std::string(key) + " is not an integer");
    const std::int64_t n = v.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        throw ProtocolError("member " + std::string(key) + " is out of range");
    return static_cast<std::int32_t>(n);
}

std::string Protocol::ReadString(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json& v = Member(object, key);
    if (!v.is_string()) throw ProtocolError("member " + std::string(key) + " is not a text");
    return v.get<std::string>();
}

std::string Protocol::ReadText(const nlohmann::json& object, std::string_view key) {
    const std::optional<std::string> text = TextOf(Member(object, key));
    if (!text) throw ProtocolError("member " + std::string(key) + " is neither a text nor a number");
    return *text;
}

std::int32_t Protocol::ReadTextAsInt(const nlohmann::json& object, std::string_view key) {
    return ParseInt32(ReadText(object, key), key);
}

const nlohmann::json& Protocol::ReadArray(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json& v = Member(object, key);
    if (!v.is_array()) throw ProtocolError("member " + std::string(key) + " is not a list");
    return v;
}

const nlohmann::json& Protocol::ReadObject(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json& v = Member(object, key);
    if (!v.is_object()) throw ProtocolError("member " + std::string(key) + " is not an object");
    return v;
}

std::int32_t Protocol::ReadNumber(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json& v = Member(object, key);
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        // Decimal digits with an optional sign; no blanks, no fraction.
        const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
        // The size test refuses both the empty text (0 equals 0) and a lone "-" (1 equals 1).
        // "-15" passes and "007" gives 7.
        if (text.size() == first || text.find_first_not_of("0123456789", first) != std::string::npos)
            throw ProtocolError("member " + std::string(key) + " is not a whole number");
        return ParseInt32(text, key);
    }
    return ReadInt(object, key);
}

bool Protocol::ReadFlag(const nlohmann::json& object, std::string_view key) {
    return ReadNumber(object, key) != 0;
}

Defined::COST_TYPE Protocol::ReadCostWord(const nlohmann::json& object, std::string_view key) {
    return GetCostType(ReadString(object, key));
}

std::int64_t Protocol::ReadLong(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json& v = Member(object, key);
    std::string text;
    if (v.is_string())
        text = v.get<std::string>();
    else if (v.is_number_integer())
        text = v.dump();
    else
        throw ProtocolError("member " + std::string(key) + " is not a whole number");
    std::int64_t n = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw ProtocolError("member " + std::string(key) + " is not a whole number of 64 bits");
    return n;
}

bool Protocol::ReadBoolean(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json& v = Member(object, key);
    if (!v.is_boolean()) throw ProtocolError("member " + std::string(key) + " is not true or false");
    return v.get<bool>();
}

std::int32_t Protocol::ReadNumberIn(const nlohmann::json& object, std::string_view key, std::int32_t low,
                                    std::int32_t high) {
    const std::int32_t n = ReadNumber(object, key);
    // Both bounds are allowed values: with 0 and 3, 3 passes and 4 throws.
    if (n < low || n > high)
        throw ProtocolError("member " + std::string(key) + " is outside " + std::to_string(low) + ".." +
                            std::to_string(high));
    return n;
}

void Protocol::ReadShortages(const nlohmann::json& reply) {
    if (!reply.is_object()) throw ProtocolError("the reply is not an object");
    // Both fields are set for every paid reply, so an absent key replaces the amount of an earlier
    // refusal with 0.
    UIConstant::TradeMoneyNotEnough(reply.contains("shortMoney") ? ReadInt(reply, "shortMoney") : 0);
    UIConstant::TradeHornorNotEnough(reply.contains("shortHornor") ? ReadInt(reply, "shortHornor") : 0);
}

void Protocol::ReadPlayerCurrencies(const nlohmann::json& reply, bool numbers) {
    DataSave& save = DataCenter::Save();
    // Each value is saved before the next is read, so a bad "honor" still leaves the new money and
    // crystal in place.
    const auto read = [&](std::string_view key) {
        return numbers ? ReadNumber(reply, key) : ReadInt(reply, key);
    };
    save.Money(read("money"));
    save.Crystal(read("crystal"));
    save.Honor(read("honor"));
}

void Protocol::LogReadError(bool warning, std::string_view prefix, const std::exception& error) {
    const std::string line =
        std::string(prefix) +
        (dynamic_cast<const ProtocolError*>(&error) ? error.what() : "the reply could not be read");
    if (warning)
        engine::Log::Warning(line);
    else
        engine::Log::Error(line);
}

int Protocol::ReadReply(const std::string& text, std::string_view name, Paid paid, bool warning,
                        const std::function<void(const nlohmann::json&)>& write) {
    try {
        const nlohmann::json reply = Parse(text);
        // Read ahead of the code because a refusal returns on the next line, and the missing
        // amounts would be lost with it.
        if (paid == Paid::Yes) ReadShortages(reply);
        if (const int code = GetCode(reply); code != 0) return code;
        // An exception thrown inside write also ends in -1, but whatever write stored before it
        // stays stored; a callback that must not apply half a reply should read its members first
        // and store them afterwards.
        write(reply);
        return 0;
    } catch (const std::exception& e) {
        LogReadError(warning, std::string(name) + ": ", e);
        return -1;
    }
}

nlohmann::json Protocol::UserBody() {
    const DataSave& save = DataCenter::Save();
    return nlohmann::json{{"userId", save.uuid()}, {"loginCode", save.loginCode()}};
}

}  // namespace VornQel
