/*
 * Turns game values into the texts, colours and sprite names the screens show, and passes a few
 * requests on to the dialog, advert and battle code. Detail texts are built in layers: a rank or
 * palette colour becomes a colour tag around a piece of text, and the tagged pieces are joined
 * into a panel. Skill texts first collect the placeholders a description holds, then let the
 * hero's skill record fill them, then put the numbers in. The text helpers keep nothing between
 * calls; the advert calls record what they did in s_statics.
 */
#include "ui/UIUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataState.h"
#include "data/HeroSkill.h"
#include "data/UIConstant.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/services/Device.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/Widget.h"
#include "net/MoravelEasy.h"
#include "net/MoravlPlugin.h"
#include "ui/UIDialogManager.h"

namespace VornQel {

namespace {

// Pads to at least two characters and never cuts: 7 gives "07", while 125 stays "125", which the
// hour and minute fields without an upper limit rely on.
std::string TwoDigits(std::int64_t v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// The caller decides on the plural, so the day texts can test the raw seconds instead of the day
// count.
std::string Plural(std::int64_t n, const char* word, bool plural) {
    return std::to_string(n) + " " + word + (plural ? "s" : "");
}

// Up to seven significant digits, no trailing zeros.
std::string GeneralFloat(float v) {
    char buf[32];
    // The g form turns to an exponent once the whole part needs more than seven digits: 12345678
    // prints as 1.234568e+07.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text is found at every position, so the loop below would never end.
    if (what.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the search text
    // is not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Only the placeholders listed here are looked for in a description. One that is set in the hero
// switch further down but absent from this list would stay in the text as it is.
constexpr std::string_view kSkillPlaceholders[] = {
    UIConstant::UI_SKILL_ATK_TYPE,
    UIConstant::UI_SKILL_BR_TYPE,
    UIConstant::UI_SKILL_DR_TYPE,
    UIConstant::UI_SKILL_TargetHitRateDecrease_TYPE,
    UIConstant::UI_SKILL_TargetMoveSpeedDecrease_TYPE,
    UIConstant::UI_SKILL_TargetAtkDecrease_TYPE,
    UIConstant::UI_SKILL_MINECOUNT_TYPE,
};

}  // namespace

// ---- General ----

std::string UIUtil::VectorText(const engine::Vector3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// The levels text is a set of digits, each tested on its own, so "14" writes an info line and also
// adds on-screen text. Order and repeats make no difference.
void UIUtil::PDebug(const std::string& text, const std::string& levels) {
    if (!UIConstant::DebugMode()) return;
    if (levels.find('1') != std::string::npos) engine::Log::Info(text);
    if (levels.find('2') != std::string::npos) engine::Log::Warning(text);
    if (levels.find('3') != std::string::npos) engine::Log::Error(text);
    if (levels.find('4') != std::string::npos) engine::ui::DebugText::Add(text);
}

std::string UIUtil::GetCombinationString(float r, float g, float b, float, const std::string& text) {
    char hex[16];
    // Each channel is cut, not rounded: 0.5 gives 127.5, then 127, written as 7f. The mask holds a
    // channel to two hex digits, so the tag keeps its fixed length; a channel above 1 wraps
    // instead of stopping at ff.
    std::snprintf(hex, sizeof hex, "%02x%02x%02x",
                  static_cast<unsigned>(static_cast<int>(r * 255.0f)) & 0xffu,
                  static_cast<unsigned>(static_cast<int>(g * 255.0f)) & 0xffu,
                  static_cast<unsigned>(static_cast<int>(b * 255.0f)) & 0xffu);
    std::string tagged(1, '[');
    tagged += hex;
    tagged += ']';
    tagged += text;
    tagged += "[-]";
    return tagged;
}

std::string UIUtil::GetCombinationString(Defined::RANK_TYPE rank, const std::string& text) {
    // A rank without a colour of its own gets the white one here, so the text is tagged in every
    // case.
    engine::Color c = GetColorByRankType(rank);
    return GetCombinationString(c.r, c.g, c.b, c.a, text);
}

std::string UIUtil::GeneralFloatText(float value) { return GeneralFloat(value); }

std::shared_ptr<const engine::Material> UIUtil::GetEquipTextureMaterial(const std::string& name) {
    return engine::Material::Load("EquipMaterial/" + name);
}

void UIUtil::ShowStars(engine::Transform& parent, int count) {
    // The index counts all children, also those without a sprite, so a child of another kind takes
    // up a star's place. With five sprites and a count of 3, children 0 to 2 are enabled and 3 and
    // 4 disabled; a count of zero or less disables them all.
    const auto& children = parent.Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (auto* sprite = children[i]->GetObject().GetComponent<engine::ui::Sprite>())
            sprite->Enabled(static_cast<int>(i) < count);
}

int UIUtil::GetIDByPercent(std::span<const std::pair<int, int>> rows) {
    if (rows.empty()) {
        engine::Log::Error("Error!!! Function:GetIDByPercent the list is null or count = 0");
        return -9999;
    }
    // Summed in 64 bits because the weights of a long table can exceed an int; the cap below keeps
    // the cast to the int bound valid.
    std::int64_t sum = 0;
    for (const auto& row : rows) sum += row.second;
    const int r =
        sum > 0 ? engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX))) : 0;
    // Each row owns the half-open range from the weights before it up to its own end. With rows
    // (7, 30) and (9, 70) the sum is 100: a draw of 29 gives id 7 and a draw of 30 gives id 9. A
    // row of weight 0 has an empty range and cannot be drawn.
    std::int64_t upper = 0;
    for (const auto& [id, weight] : rows) {
        const std::int64_t lower = upper;
        upper += weight;
        if (r >= lower && r < upper) return id;
    }
    // Reached when no range holds the draw, as when all weights are zero.
    return rows.front().first;
}

std::string UIUtil::GetProtocolLaguageCode() {
    // The codes are searched for anywhere in the language text, so a longer form such as "zh-Hans"
    // also matches. Whatever matches none of the three is answered as English.
    const std::string language = engine::Device::Language();
    if (language.find("ja") != std::string::npos) return "japanese";
    if (language.find("zh") != std::string::npos) return "chinese";
    if (language.find("ko") != std::string::npos) return "korean";
    return "english";
}

void UIUtil::ShowMoravl(bool full) {
    // Both flags record the request, not its result: they are set even when there is no facade to
    // show.
    s_statics.bMoravlShow_full = full;
    if (MoravelEasy* facade = MoravelEasy::instance()) facade->Show();
    s_statics.bMoravlShow = true;
}

void UIUtil::HideMoravl() {
    // The facade stops waiting too, so a configuration that arrives later shows nothing off the home screen.
    MoravlPlugin::Hide();
    if (MoravelEasy* facade = MoravelEasy::instance()) facade->Hide();
    // The full-screen flag is left alone, so it still tells the form of the last show.
    s_statics.bMoravlShow = false;
}

void UIUtil::ShowReviewMessageBox() {
    // Does nothing while the dialog manager or its review dialog does not exist.
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        if (dialog->reviewDialogScript) dialog->reviewDialogScript->Show();
}

namespace {

// Both recoveries: break off the battle, reset the transient state, load the boot scene at once.
void Recover(bool forgetAccountId) {
    // The battle is broken off before the reset, so its own clean-up still finds the state it was
    // running with. Outside a battle this step is skipped.
    if (GameBattle* battle = GameBattle::Instance()) battle->OnBreakOff();
    DataCenter::State().ResetData(forgetAccountId);
    engine::SceneLoader::LoadScene("UICheckUpdate");
}

}  // namespace

void UIUtil::OnSystemNetError() { Recover(false); }
void UIUtil::OnSystemErrorNeedRelogin() { Recover(true); }

int UIUtil::CalMaxLV(int baseLevel, int interval) {
    // With an interval of 20, level 20 stays 20, level 21 gives 40 and level 5 gives 20. Level 0
    // also divides evenly, but the first test sends it on to the step below, which gives 20. The
    // interval must not be zero, as both lines divide by it.
    if (baseLevel >= interval && baseLevel % interval == 0) return baseLevel;
    return (baseLevel / interval + 1) * interval;
}

int UIUtil::GetWeaponDamage(const void*, int) { return -99; }

std::string UIUtil::NumberPatternText(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    if (digits.size() <= 3) return " " + digits;
    std::string head = digits.substr(0, digits.size() - 3);
    std::string grouped;
    for (std::size_t i = 0; i < head.size(); ++i) {
        // A comma goes in where the digits still to come in the head form whole groups of three.
        // For 1234567 the head is "1234": at index 1 three digits remain, which gives "1,234", and
        // the last three digits follow after a comma and a blank.
        if (i > 0 && (head.size() - i) % 3 == 0) grouped += ',';
        grouped += head[i];
    }
    return grouped + ", " + digits.substr(digits.size() - 3);
}

// ---- Rank colours ----

engine::Color UIUtil::GetColorByRankType(Defined::RANK_TYPE rank) {
    switch (rank) {
        case Defined::RANK_TYPE::GREEN:
            return UIGreenColor;
        case Defined::RANK_TYPE::BLUE:
            return UIBlueColor;
        case Defined::RANK_TYPE::PURPLE:
            return UIPurpleColor;
        // WHITE has no case of its own and shares this branch with any value outside the enum; the
        // other rank lookups do the same.
        default:
            return UIWhiteColor;
    }
}

std::string UIUtil::GetColorSpriteNameByRankType(Defined::RANK_TYPE rank) {
    switch (rank) {
        case Defined::RANK_TYPE::GREEN:
            return "SD_di_lv";
        case Defined::RANK_TYPE::BLUE:
            return "SD_di_lan";
        case Defined::RANK_TYPE::PURPLE:
            return "SD_di_zi";
        // White has no sprite in this set, so callers get an empty name, unlike the box and
        // background lookups below, which have a plain sprite for it.
        default:
            return "";
    }
}

std::string UIUtil::GetBoxColorSpriteNameByRankType(Defined::RANK_TYPE rank) {
    switch (rank) {
        case Defined::RANK_TYPE::GREEN:
            return "SD_kuang_lv";
        case Defined::RANK_TYPE::BLUE:
            return "SD_kuang_lan";
        case Defined::RANK_TYPE::PURPLE:
            return "SD_kuang_zi";
        default:
            return "SD_kuang_bai";
    }
}

std::string UIUtil::GetBackgroundSpriteNameByRankType(Defined::RANK_TYPE rank) {
    switch (rank) {
        case Defined::RANK_TYPE::GREEN:
            return "daojukuang_lv";
        case Defined::RANK_TYPE::BLUE:
            return "daojukuang_lan";
        case Defined::RANK_TYPE::PURPLE:
            return "daojukuang_zi";
        default:
            return "daojukuang";
    }
}

void UIUtil::GetBackgroundSpriteNameByRankType(Defined::RANK_TYPE rank, std::string& frame,
                                               std::string& pressed) {
    frame = GetBackgroundSpriteNameByRankType(rank);
    // The pressed sprite is named after the normal one, so every background frame needs a partner
    // in the atlas with this ending, such as "daojukuang_lv_dianji" for green.
    pressed = frame + "_dianji";
}

std::string UIUtil::GetQualityNameByRankType(Defined::RANK_TYPE rank) {
    switch (rank) {
        case Defined::RANK_TYPE::GREEN:
            return "Uncommon";
        case Defined::RANK_TYPE::BLUE:
            return "Rare";
        case Defined::RANK_TYPE::PURPLE:
            return "Epic";
        default:
            return "Common";
    }
}

// ---- Currencies ----

std::string UIUtil::GetCurrencyIconSpriteNameByCurrencyType(Defined::COST_TYPE type) {
    switch (type) {
        case Defined::COST_TYPE::Money:
            return "icon_coin";
        case Defined::COST_TYPE::Crystal:
            return "icon_crystal";
        case Defined::COST_TYPE::Honor:
            return "icon_honor";
        case Defined::COST_TYPE::Element:
            return "nengliang";
        case Defined::COST_TYPE::Exp:
            return "icon_exp02";
        default:
            return "";
    }
}

std::string UIUtil::GetCurrencyNameByCurrencyType(Defined::COST_TYPE type) {
    switch (type) {
        case Defined::COST_TYPE::Money:
            return "Gold";
        case Defined::COST_TYPE::Crystal:
            return "Crystal";
        case Defined::COST_TYPE::Honor:
            return "Honor";
        case Defined::COST_TYPE::Element:
            return "Elementium";
        case Defined::COST_TYPE::Exp:
            return "Exp";
        default:
            return "";
    }
}

// ---- Time texts ----

std::string UIUtil::TimeLeft(std::int64_t seconds) {
    // Each unit is what remains after the larger ones are taken out: 90061 seconds split into 1
    // day, 1 hour, 1 minute and 1 second.
    const std::int64_t d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60,
                       s = seconds % 60;
    std::string text;
    // Counts the units written so that the text stops after two. A unit of zero takes no place:
    // 90061 gives "1d 1h " but 86461 gives "1d 1m ". Zero seconds give an empty text, and a text
    // that does not end in seconds keeps its trailing blank.
    int parts = 0;
    if (seconds >= 86400) text += std::to_string(d) + "d ", ++parts;
    // No limit is tested here, since at most the day can come before the hour.
    if (h > 0) text += std::to_string(h) + "h ", ++parts;
    if (m > 0 && parts < 2) text += std::to_string(m) + "m ", ++parts;
    if (s > 0 && parts < 2) text += std::to_string(s) + "s", ++parts;
    return text;
}

std::string UIUtil::TimeLeftFullShow(std::int64_t seconds) {
    const std::int64_t d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60,
                       s = seconds % 60;
    std::string text;
    int parts = 0;
    const bool day = seconds >= 86400;
    if (day) {
        // 172800 seconds are two days, so the plural starts exactly when the day count reaches 2.
        text += Plural(d, "Day", seconds >= 172800) + (h > 0 ? ", " : "");
        ++parts;
    }
    if (h > 0) {
        // After a day the hour is the second and last unit, so no comma may follow it. Without a
        // day a comma follows if minutes come next: 3660 gives "1 Hour, 1 Minute".
        text += Plural(h, "Hour", h >= 2) + (!day && m > 0 ? ", " : "");
        ++parts;
    }
    if (m > 0 && parts < 2) {
        // The comma is only for minutes that open the text with seconds behind them, as in "1
        // Minute, 5 Seconds" for 65. After an hour the minutes are already the last unit.
        text += Plural(m, "Minute", m >= 2) + (parts == 0 && s > 0 ? ", " : "");
        ++parts;
    }
    if (s > 0 && parts < 2) text += Plural(s, "Second", s >= 2);
    return text;
}

std::string UIUtil::TimeLeftFullShowDHM(std::int64_t seconds) {
    // Seconds are dropped and there is no limit of two units, so 90061 gives "1 Day, 1 Hour, 1
    // Min". Anything below a minute gives an empty text.
    const std::int64_t d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60;
    std::string text;
    if (seconds >= 86400) text += Plural(d, "Day", seconds >= 172800) + (h > 0 ? ", " : "");
    if (h > 0) text += Plural(h, "Hour", h >= 2) + (m > 0 ? ", " : "");
    if (m > 0) text += std::to_string(m) + " Min";
    return text;
}

std::string UIUtil::MinuteTimeBase(std::int64_t minutes) {
    std::string text;
    // The input is in minutes, 1440 to a day, and units of zero are left out: 1501 gives "1d 1h
    // 1m" and 0 gives an empty text.
    if (minutes >= 1440) text += std::to_string(minutes / 1440) + "d ";
    if (minutes % 1440 / 60 > 0) text += std::to_string(minutes % 1440 / 60) + "h ";
    if (minutes % 60 > 0) text += std::to_string(minutes % 60) + "m";
    return text;
}

std::string UIUtil::TimeToStr_AHMS(std::int64_t seconds) {
    // Hours run on past a day: 90061 gives "25:01:01".
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

std::string UIUtil::TimeToStr_HMS(std::int64_t seconds) {
    // Whole days are taken out first, so 90061 gives "01:01:01" and the day is not shown.
    return TwoDigits(seconds % 86400 / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" +
           TwoDigits(seconds % 60);
}

std::string UIUtil::TimeToStr_MS(std::int64_t seconds) {
    // Minutes run on past an hour: 3661 gives "61:01".
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// ---- Skill texts ----

std::string UIUtil::GetHeroSkillInfo(Player::CharacterType type, int level, int stars,
                                     const std::string& description) {
    // Every placeholder the description holds starts at -1.
    std::map<std::string, float> values;
    for (std::string_view p : kSkillPlaceholders)
        if (description.find(p) != std::string::npos) values[std::string(p)] = -1.0f;
    // The hero's skill fills what it knows.
    GetHeroSkillInfo(type, level, stars, values);
    // Each placeholder is replaced by its value.
    std::string text = description;
    // Every occurrence of a placeholder is replaced, and one that the hero's skill left alone
    // prints the starting -1.
    for (const auto& [placeholder, value] : values) ReplaceAll(text, placeholder, GeneralFloat(value));
    return text;
}

void UIUtil::GetHeroSkillInfo(Player::CharacterType type, int level, int stars,
                              std::map<std::string, float>& values) {
    using CT = Player::CharacterType;
    const int t = static_cast<int>(type);
    // For a type outside this range, or when no skill record is found just below, the map is left
    // as it came in, so the caller's starting values stand.
    if (t < 0 || t > 17) return;
    std::shared_ptr<DataConf::HeroSkillInfo> info = DataCenter::Conf().GetHeroSkillInfo(type, level, stars);
    if (!info) return;
    // Only overwrites keys that are already there and never adds one. The map the caller prepared
    // therefore decides which values are wanted, and the cases below can offer more than the
    // description uses.
    auto set = [&values](std::string_view key, float value) {
        auto it = values.find(std::string(key));
        if (it != values.end()) it->second = value;
    };
    // Takes the left value of the attack pair, or -1 when the record has none, the same number an
    // unfilled placeholder shows.
    auto atkLower = [&info]() -> float {
        auto atk = info->GetATK();
        return atk ? atk->left : -1.0f;
    };
    switch (type) {
        case CT::Lili:
            set(UIConstant::UI_SKILL_BR_TYPE, info->GetBR());
            set(UIConstant::UI_SKILL_DR_TYPE, info->GetDR());
            break;
        // The hit rate decrease is multiplied by 100, so 0.25 shows as 25, while the other two
        // values go in as the record gives them.
        case CT::Eva:
            set(UIConstant::UI_SKILL_TargetHitRateDecrease_TYPE, info->GetTargetHitRateDecrease() * 100.0f);
            set(UIConstant::UI_SKILL_TargetMoveSpeedDecrease_TYPE, info->GetTargetMoveSpeedDecrease());
            set(UIConstant::UI_SKILL_TargetAtkDecrease_TYPE, info->GetTargetAtkDecrease());
            break;
        // The mine count becomes a float because the map holds floats; the general form still
        // prints 3 as "3", without decimals.
        case CT::Jason:
            set(UIConstant::UI_SKILL_ATK_TYPE, atkLower());
            set(UIConstant::UI_SKILL_MINECOUNT_TYPE, static_cast<float>(info->GetMINECOUNT()));
            break;
        // Heroes without a case of their own fill the attack value alone, so any other placeholder
        // in their description keeps its starting value.
        default:
            set(UIConstant::UI_SKILL_ATK_TYPE, atkLower());
            break;
    }
}

// ---- Detail texts ----

namespace {

std::string QualityHeader(Defined::RANK_TYPE rank) {
    // The twelve line breaks push whatever follows well below the quality name; all three detail
    // texts start with this header.
    return UIUtil::GetCombinationString(rank, UIUtil::GetQualityNameByRankType(rank)) + std::string(12, '\n');
}

std::string Green(const std::string& text) {
    const engine::Color& c = UIUtil::UIGreenColor;
    return UIUtil::GetCombinationString(c.r, c.g, c.b, c.a, text);
}

std::string Yellow(const std::string& text) {
    const engine::Color& c = UIUtil::UIYellowColor;
    return UIUtil::GetCombinationString(c.r, c.g, c.b, c.a, text);
}

std::string White(const std::string& text) {
    const engine::Color& c = UIUtil::UIWhiteColor;
    return UIUtil::GetCombinationString(c.r, c.g, c.b, c.a, text);
}

}  // namespace

std::string UIUtil::GetHeroDetailInfo(Defined::RANK_TYPE rank, int rating, int level, int exp, int totalExp,
                                      int health, int damage, int defense, float reduction, float hit,
                                      float critRate, const std::string& captainSkill,
                                      const std::string& teamSkill) {
    std::string text = QualityHeader(rank);
    text += "RATING " + Yellow(std::to_string(rating)) + "\n";
    text += "LEVEL " + Green(std::to_string(level)) + "\n";
    text += "EXP: " + Green(std::to_string(exp) + "/" + std::to_string(totalExp)) + "\n";
    text += "HEALTH: " + Green(std::to_string(health)) + "\n";
    text += "DAMAGE: " + Green(std::to_string(damage)) + "\n";
    text += "DEFENSE: " + Green(std::to_string(defense)) + "\n";
    // The percent sign stands outside the green tag. These three rates are printed as given, so
    // the caller passes 12.5 for 12.5%, not 0.125.
    text += "D.REDUCTOPN: " + Green(GeneralFloat(reduction)) + "%\n";
    text += "HIT: " + Green(GeneralFloat(hit)) + "%\n";
    text += "CRIT RATE: " + Green(GeneralFloat(critRate)) + "%\n";
    // The skill texts are added without a tag around them, so they keep whatever colour tags they
    // bring along.
    text += Yellow("CAPTAIN SKILLS") + "\n\n" + captainSkill + "\n";
    text += Yellow("TEAM SKILLS") + "\n\n" + teamSkill;
    return text;
}

std::string UIUtil::GetEquipmentDetailInfo(Defined::RANK_TYPE rank, int level, int health, int defense,
                                           const EquipmentBonuses& b) {
    std::string text = QualityHeader(rank);
    text += "LEVEL " + Green(std::to_string(level)) + "\n";
    // The value only decides whether the line appears, and the shown text is what gets printed. A
    // bonus of exactly zero leaves no line at all.
    auto line = [&text](float value, const std::string& shown, const char* name) {
        if (value != 0.0f) text += "+ " + Green(shown) + name + "\n";
    };
    line(static_cast<float>(health), std::to_string(health), " Health");
    line(static_cast<float>(defense), std::to_string(defense), " Defense");
    // The bonuses come in two scales. Those multiplied by 100 are fractions, so an hp of 0.25
    // shows as 25%; hit, absorption, stab and dodge are already percentages and would be a hundred
    // times too large if scaled. Range is a plain number and has no percent sign.
    line(b.hp, GeneralFloat(b.hp * 100.0f) + "%", " HP");
    line(b.hit, GeneralFloat(b.hit) + "%", " Hit");
    line(b.speed, GeneralFloat(b.speed * 100.0f) + "%", " Speed");
    line(b.damage, GeneralFloat(b.damage * 100.0f) + "%", " Damage");
    line(b.frequency, GeneralFloat(b.frequency * 100.0f) + "%", " Frequency");
    line(b.range, GeneralFloat(b.range), " Range");
    line(b.absorption, GeneralFloat(b.absorption) + "%", " Damage Absorption");
    line(b.stab, GeneralFloat(b.stab) + "%", " Stab");
    line(b.crit, GeneralFloat(b.crit * 100.0f) + "%", " Crit");
    line(b.dodge, GeneralFloat(b.dodge) + "%", " Dodge");
    text += White("Endure:Immune to all harmful effects\nfor a period of time.") + "\n";
    text += Yellow("Suits Bonuses") + "\n(" + Green("2") + ")Set:\nRobotMan 0\n";
    text += Yellow("Hero Bonuses") + "\nSoldier 0";
    return text;
}

std::string UIUtil::GetStuffDetailInfo(Defined::RANK_TYPE rank, const std::string& description) {
    return QualityHeader(rank) + description;
}

}  // namespace VornQel
