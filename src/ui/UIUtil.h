#pragma once
// Static UI utilities shared by every screen: debug output, the UI colour palette and colour tags, the
// sprites and names of rank colours and currencies, star rows, time texts, weighted random choice, the
// language word sent to the servers, the advert overlay, skill texts with value placeholders, the amount
// pattern of the top bars, and the two recoveries that restart at the boot scene.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "battle/CharacterKinds.h"
#include "data/Defined.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace VornQel {

class UIUtil {
public:
    UIUtil() = delete;

    // ---- Palette (red, green, blue of 255; alpha 0..1) ----
    static inline const engine::Color UIWhiteColor{234.0f / 255.0f, 238.0f / 255.0f, 234.0f / 255.0f, 0.85f};
    static inline const engine::Color UIGreenColor{8.0f / 255.0f, 207.0f / 255.0f, 8.0f / 255.0f, 0.85f};
    static inline const engine::Color UIBlueColor{0.0f, 174.0f / 255.0f, 1.0f, 0.85f};
    static inline const engine::Color UIPurpleColor{176.0f / 255.0f, 0.0f, 215.0f / 255.0f, 0.85f};
    static inline const engine::Color UIRedColor{1.0f, 0.0f, 0.0f, 0.85f};
    static inline const engine::Color UIYellowColor{1.0f, 252.0f / 255.0f, 0.0f, 0.85f};
    static inline const engine::Color UIGrayColor{164.0f / 255.0f, 164.0f / 255.0f, 164.0f / 255.0f, 0.85f};
    static inline const engine::Color UIBASEMAPGrayColor{26.0f / 255.0f, 26.0f / 255.0f, 26.0f / 255.0f,
                                                         217.0f / 255.0f};
    static inline const engine::Color UIBASEMAPYELLOWColor{180.0f / 255.0f, 93.0f / 255.0f, 0.0f,
                                                           62.0f / 255.0f};

    // ---- Process-wide flags ----
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // When true, the home map rebuilds its stage points the next time it starts.
        bool bStageMapChangedUI = true;
        // The cross-promotion advert overlay is showing.
        bool bMoravlShow = false;
        // The last show asked for the full-screen form.
        bool bMoravlShow_full = false;
    };
    static Statics s_statics;
    static void ResetStatics();

    // ---- General ----
    // A point as the developer log lines print it: "(x, y, z)" with one decimal each.
    static std::string VectorText(const engine::Vector3& v);
    // Only while UIConstant debug mode is on: "1" info, "2" warning, "3" error, "4" on-screen debug text.
    static void PDebug(const std::string& text, const std::string& levels);
    // "[rrggbb]" + text + "[-]"; each channel times 255, cut to a whole number; alpha is not written.
    static std::string GetCombinationString(float r, float g, float b, float a, const std::string& text);
    static std::string GetCombinationString(Defined::RANK_TYPE rank, const std::string& text);
    // "EquipMaterial/" + name; nullptr when missing.
    static std::shared_ptr<const engine::Material> GetEquipTextureMaterial(const std::string& name);
    // Enables the sprite of every child whose index is below count, disables the others.
    static void ShowStars(engine::Transform& parent, int count);
    // Rows of (id, weight): draws r in [0, sum of weights) and answers the id of the first row whose
    // cumulative range holds r, the first row's id when none does, -9999 for an empty table.
    static int GetIDByPercent(std::span<const std::pair<int, int>> rows);
    // "japanese", "chinese", "korean" or "english" from the device language.
    static std::string GetProtocolLaguageCode();
    static void ShowMoravl(bool full);
    // Hides the cross-promotion advert overlay and clears bMoravlShow.
    static void HideMoravl();
    // Shows the dialog layer's rate-the-game dialog.
    static void ShowReviewMessageBox();
    // Recovery that keeps the stored account id.
    static void OnSystemNetError();
    // Recovery that also forgets the stored account id.
    static void OnSystemErrorNeedRelogin();
    // The smallest whole multiple of interval that is at least base (and at least interval).
    static int CalMaxLV(int baseLevel, int interval);
    static int GetWeaponDamage(const void* weaponRecord, int level);
    // The pattern "###, ###" of amounts: a blank before the last three digits, commas between the groups
    // before them (5 -> " 5", 1234 -> "1, 234", 1234567 -> "1,234, 567"). Callers show 0 or less as "0".
    static std::string NumberPatternText(std::int64_t amount);
    // A float in the general form of the UI texts: up to seven significant digits, no trailing zeros
    // (12.5, 30).
    static std::string GeneralFloatText(float value);

    // ---- Rank colours (a value outside WHITE..PURPLE behaves as WHITE) ----
    static engine::Color GetColorByRankType(Defined::RANK_TYPE rank);
    static std::string GetColorSpriteNameByRankType(Defined::RANK_TYPE rank);
    static std::string GetBoxColorSpriteNameByRankType(Defined::RANK_TYPE rank);
    static std::string GetBackgroundSpriteNameByRankType(Defined::RANK_TYPE rank);
    // The frame and the pressed frame.
    static void GetBackgroundSpriteNameByRankType(Defined::RANK_TYPE rank, std::string& frame,
                                                  std::string& pressed);
    static std::string GetQualityNameByRankType(Defined::RANK_TYPE rank);

    // ---- Currencies (values outside Money..Exp give "") ----
    // The atlas sprite of a currency icon; "" for Radar and any other value.
    static std::string GetCurrencyIconSpriteNameByCurrencyType(Defined::COST_TYPE type);
    static std::string GetCurrencyNameByCurrencyType(Defined::COST_TYPE type);

    // ---- Time texts ----
    static std::string TimeLeft(std::int64_t seconds);
    static std::string TimeLeftFullShow(std::int64_t seconds);
    static std::string TimeLeftFullShowDHM(std::int64_t seconds);
    static std::string MinuteTimeBase(std::int64_t minutes);
    static std::string TimeToStr_AHMS(std::int64_t seconds);
    static std::string TimeToStr_HMS(std::int64_t seconds);
    static std::string TimeToStr_MS(std::int64_t seconds);

    // ---- Skill texts ----
    // Replaces the value placeholders of a skill description; a placeholder the hero does not fill
    // shows -1.
    static std::string GetHeroSkillInfo(CharacterType type, int level, int stars,
                                        const std::string& description);
    // Overwrites the values of the placeholders present in the map that the hero's skill knows.
    static void GetHeroSkillInfo(CharacterType type, int level, int stars,
                                 std::map<std::string, float>& values);

    // ---- Detail texts ----
    static std::string GetHeroDetailInfo(Defined::RANK_TYPE rank, int rating, int level, int exp,
                                         int totalExp, int health, int damage, int defense, float reduction,
                                         float hit, float critRate, const std::string& captainSkill,
                                         const std::string& teamSkill);
    struct EquipmentBonuses {
        float hp = 0, hit = 0, speed = 0, damage = 0, frequency = 0, range = 0, absorption = 0, stab = 0,
              crit = 0, dodge = 0;
    };
    static std::string GetEquipmentDetailInfo(Defined::RANK_TYPE rank, int level, int health, int defense,
                                              const EquipmentBonuses& bonuses);
    static std::string GetStuffDetailInfo(Defined::RANK_TYPE rank, const std::string& description);
};

inline UIUtil::Statics UIUtil::s_statics;
inline void UIUtil::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
