#pragma once
// Static helpers shared by the battle, the screens and the data code: the debug and tuning switches, two
// tint colours, the packed-text codec of the local files and the arena team data, the server clock and
// the masking of the battle's kill counter, ray-hit ordering, screen-to-UI conversion and a few
// platform calls.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"

namespace VornQel {

// A failure of the compression layer (bad Base64, a broken or oversized zlib stream, text that is not
// UTF-8). That layer does not catch: its callers decide what a failure means.
class PackedTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Util {
public:
    Util() = delete;

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // Switches (fixed for the run, except squadMode).
        bool debug = false;
        bool debugBuild = true;
        bool autoControl = false;
        bool pvp_atutoPlay = false;
        bool allyMoveAttack = true;
        bool squadMode = true;
        bool cheatGodMode = false;
        float cheatAddDamage = 1.0f;

        engine::Color color_posion{0.0f, 1.0f, 0.0f, 1.0f};
        engine::Color color_curse{0.3f, 0.3f, 0.3f, 1.0f};
        engine::Color color_bleeding{1.0f, 0.0f, 0.0f, 1.0f};

        // The reference point of CompareRaycastHit; callers set it before they sort.
        engine::Vector3 compareRaycastHitPosition{};
    };
    static Statics s_statics;
    static void ResetStatics();

    // ---- Cipher keys: settings of the build, never logged. Empty when the setting is missing. ----
    static std::string ENCRYPT_KEY();   // server bodies and the arena team data
    static std::string ENCRYPT_KEY1();  // the save file
    static std::string ENCRYPT_KEY2();  // the configuration version list and cache files

    // ---- Packed text ----
    // Inflating data from outside stops with an error past this size.
    static constexpr std::size_t kMaxInflatedBytes = 16u * 1024u * 1024u;

    // Base64 of the zlib stream (level 6) of the text. An empty text leaves `result` as it was.
    static void ZipString(std::string_view text, std::string& result);
    // The inverse; an empty text leaves `result` as it was. Throws PackedTextError.
    static void UnZipString(std::string_view text, std::string& result);
    // Base64 of the XXTEA block of the text under the key; "" (with an error line) on any failure.
    static std::string EncryptData(std::string_view text, std::string_view key);
    // The inverse; "" (with an error line) on any failure.
    static std::string DecryptData(std::string_view text, std::string_view key);
    // EncryptData(ZipString(document), key), the form of every local file.
    static std::string PackText(std::string_view document, std::string_view key);
    // UnZipString(DecryptData(text, key)). Throws PackedTextError from the compression layer; a text that
    // fails to decipher unpacks to "".
    static std::string UnpackText(std::string_view text, std::string_view key);

    // ---- Kill counter: kept only in masked form ----
    static std::int32_t EncryptInt(std::int32_t value);
    static std::int32_t DecryptInt(std::int32_t value);

    // ---- Ray hits of the guns ----
    // The hit whose collider object lies nearest to position (ties keep the earlier hit); false with an
    // empty firstHit when there are no hits.
    static bool RaycastHitFirstTarget(std::span<const engine::RaycastHit> hits,
                                      const engine::Vector3& position, engine::RaycastHit& firstHit);
    // Nearest first by CompareRaycastHit; equal distances keep their order.
    static void SortHitListFromNearToFar(std::vector<engine::RaycastHit>& hits);
    // -1, 0 or 1 by the squared distances of the hits' collider objects from
    // s_statics.compareRaycastHitPosition.
    static int CompareRaycastHit(const engine::RaycastHit& lhs, const engine::RaycastHit& rhs);

    // A screen point in UI units: centred on the screen, scaled to a 768-pixel height in battle or on
    // screens taller than that.
    static engine::Vector3 ScreenPointToUI(const engine::Vector3& point);

    // The built-in material "EquipMaterial/" + fileName; null when there is none.
    static std::shared_ptr<const engine::Material> LoadEquipIconMaterial(const std::string& fileName);
    // The intro movie; with bMustWatchFinished it shows no controls and cannot be skipped.
    static void PlayCG(bool bMustWatchFinished);

    static bool IsNetworkConnected() { return true; }
    // The first address of a host-name lookup as text; "" when the lookup fails.
    static std::string GetHostAddresses(const std::string& hostNameOrAddress);

    // ---- Server clock ----
    // 1970-01-01 plus the dispatcher's server-time offset plus the whole seconds of real time since start.
    static std::chrono::sys_seconds GetServerTime();
    // Seconds left until midnight of the server clock's day.
    static int GetLeftSecondsToday();
};

inline Util::Statics Util::s_statics;
inline void Util::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
