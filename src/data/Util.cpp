/*
 * Holds the shared helpers for packed and enciphered text, ray hits, screen coordinates and server
 * time. A document is packed by deflating it, writing it as Base64, enciphering that text and
 * writing it as Base64 again; unpacking runs the same steps backwards. The two layers report
 * trouble differently: the zip layer throws PackedTextError, while the cipher layer logs and
 * returns an empty text. Sorting hits relies on a position held in the statics, and server time
 * relies on the offset held by the request dispatcher.
 */
#include "data/Util.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "battle/GameBattle.h"
#include "data/UIConstant.h"
#include "data/Xxtea.h"
#include "engine/core/Base64.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/net/Resolve.h"
#include "engine/services/Config.h"
#include "engine/services/Movie.h"
#include "net/HttpRequestHandle.h"

namespace VornQel {
namespace {

// Any fixed constant serves; it only keeps the count from being found by a memory scan.
constexpr std::uint32_t kKillCounterMask = 0x5A3C96E1u;
// The smallest first buffer: 100 packed bytes start with 4096 bytes of room, not 600.
constexpr std::size_t kInflatePiece = 4096;

std::string Key(std::string_view setting) { return engine::Config::GetOr(setting, ""); }

// The cipher layer reports what failed, never the key or the text.
class CipherFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Inflates into `out`, growing it geometrically so that a large document is not copied piece by piece.
void Inflate(std::span<const std::uint8_t> packed, std::string& out) {
    // The zeroed structure makes zlib use its default allocators and tells it that no input is
    // waiting yet; inflateInit reads these fields.
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw PackedTextError("inflate could not start");
    zs.next_in = const_cast<Bytef*>(packed.data());
    zs.avail_in = static_cast<uInt>(packed.size());
    // Text packs to about a fifth of its size; one byte past the limit tells an oversized stream apart.
    out.resize(std::min(std::max(packed.size() * 6, kInflatePiece), Util::kMaxInflatedBytes + 1));
    std::size_t used = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        // Runs whenever the buffer is full. 10,000 packed bytes start with room for 60,000, then
        // 120,000, and so on, as far as the limit plus one byte allows.
        if (used == out.size()) {
            // The buffer is never longer than the limit plus one, so this holds only once that
            // extra byte is filled. A text of exactly the limit leaves the byte free and ends
            // normally.
            if (used > Util::kMaxInflatedBytes) {
                // The stream structure has no destructor, so zlib's memory must be released before
                // the throw.
                inflateEnd(&zs);
                throw PackedTextError("inflated text exceeds the size limit");
            }
            out.resize(std::min(used * 2, Util::kMaxInflatedBytes + 1));
        }
        const std::size_t room = out.size() - used;
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        // inflate lowers avail_out by what it wrote: with 4096 bytes of room and 1000 left over,
        // 3096 were added.
        used += room - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        // Z_BUF_ERROR with input left over cannot happen here (there is always output room), so it
        // means the stream ended early.
        if (rc != Z_OK) {
            const std::string why = rc == Z_BUF_ERROR    ? "the zlib stream is truncated"
                                    : rc == Z_DATA_ERROR ? "the zlib stream is damaged"
                                                         : "inflate failed";
            inflateEnd(&zs);
            throw PackedTextError(why);
        }
    }
    inflateEnd(&zs);
    out.resize(used);
    // Still needed after the loop: a stream that ends exactly on the extra byte leaves through the
    // break and never reaches the check at the top.
    if (out.size() > Util::kMaxInflatedBytes) throw PackedTextError("inflated text exceeds the size limit");
}

}  // namespace

// Each kind of text has its own setting, and a text has to be unpacked with the key it was packed
// with.
std::string Util::ENCRYPT_KEY() { return Key("TransportKey"); }
std::string Util::ENCRYPT_KEY1() { return Key("SaveFileKey"); }
std::string Util::ENCRYPT_KEY2() { return Key("ConfigCacheKey"); }

void Util::ZipString(std::string_view text, std::string& result) {
    // An empty text leaves `result` untouched, so a caller that reuses a string keeps its old
    // content.
    if (text.empty()) return;
    // compressBound gives the worst-case size, so compress2 cannot run out of room. The call then
    // overwrites size with the real length, and only that many bytes are encoded.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<std::uint8_t> packed(size);
    // compress2 writes the zlib header (78 9C at level 6) and the Adler-32 trailer.
    if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), 6) != Z_OK)
        throw PackedTextError("deflate failed");
    result = engine::Base64Encode(std::span<const std::uint8_t>(packed.data(), size));
}

void Util::UnZipString(std::string_view text, std::string& result) {
    if (text.empty()) return;
    auto packed = engine::Base64Decode(text);
    if (!packed) throw PackedTextError("the packed text is not Base64");
    // Inflated into a text of its own, so that a failure leaves `result` as it was.
    std::string decoded;
    Inflate(*packed, decoded);
    if (!engine::IsValidUtf8(decoded)) throw PackedTextError("the inflated text is not UTF-8");
    result = std::move(decoded);
}

std::string Util::EncryptData(std::string_view text, std::string_view key) {
    try {
        // Thrown inside the try so that every refusal ends in the one log line below and the
        // caller sees only an empty text.
        if (text.empty()) throw CipherFailure("empty text: nothing to encipher");
        if (key.empty()) throw CipherFailure("no cipher key is configured");
        return engine::Base64Encode(Xxtea::Encrypt(Xxtea::Bytes(text), key));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Utils.EncryptData() - ERROR!!! ") + e.what());
    }
    return "";
}

std::string Util::DecryptData(std::string_view text, std::string_view key) {
    try {
        if (text.empty()) throw CipherFailure("empty text: nothing to decipher");
        if (key.empty()) throw CipherFailure("no cipher key is configured");
        auto bytes = engine::Base64Decode(text);
        if (!bytes) throw CipherFailure("the enciphered text is not Base64");
        // XXTEA works on 32-bit words, so a block of 10 bytes, for example, cannot have come from
        // Encrypt.
        if (bytes->size() % 4 != 0)
            throw CipherFailure("the enciphered byte count " + std::to_string(bytes->size()) +
                                " is not a multiple of 4");
        auto plain = Xxtea::Decrypt(*bytes, key);
        // The cipher does not itself report a wrong key; that normally shows up here as an
        // impossible length, or below as bytes that are not UTF-8.
        if (!plain) throw CipherFailure("the length word of the enciphered block is out of range");
        std::string decoded(plain->begin(), plain->end());
        if (!engine::IsValidUtf8(decoded)) throw CipherFailure("the deciphered bytes are not UTF-8");
        return decoded;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Utils.DecryptData() - ERROR!!! ") + e.what());
    }
    return "";
}

// Compression has to come first, because enciphered bytes have no repetition left to compress.
std::string Util::PackText(std::string_view document, std::string_view key) {
    std::string zipped;
    ZipString(document, zipped);
    return EncryptData(zipped, key);
}

std::string Util::UnpackText(std::string_view text, std::string_view key) {
    std::string plain;
    // A failed decipher yields an empty text, which UnZipString skips, so the result is empty.
    // Text that deciphers but does not unpack throws PackedTextError instead, so callers have to
    // handle both outcomes.
    UnZipString(DecryptData(text, key), plain);
    return plain;
}

// XOR with a fixed mask undoes itself, so DecryptInt is the same operation: 5 becomes 0x5A3C96E4,
// and a second pass gives 5 again.
std::int32_t Util::EncryptInt(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) ^ kKillCounterMask);
}

std::int32_t Util::DecryptInt(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) ^ kKillCounterMask);
}

namespace {

float SqrDistanceOfObject(const engine::RaycastHit& hit, const engine::Vector3& position) {
    engine::SceneObject* o = hit.Object();
    // A hit without a collider object sorts last rather than being dereferenced.
    if (!o) return std::numeric_limits<float>::max();
    // The squared distance orders hits as the distance would and saves the root. It is measured to
    // the object's own position, not to the point where the ray struck.
    return (o->GetTransform().Position() - position).SqrMagnitude();
}

}  // namespace

bool Util::RaycastHitFirstTarget(std::span<const engine::RaycastHit> hits, const engine::Vector3& position,
                                 engine::RaycastHit& firstHit) {
    // Cleared first so that a false return does not leave an earlier hit in the caller's variable.
    firstHit = engine::RaycastHit{};
    if (hits.empty()) return false;
    std::size_t best = 0;
    float bestDistance = SqrDistanceOfObject(hits[0], position);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        float d = SqrDistanceOfObject(hits[i], position);
        // The strict comparison keeps the earlier hit when two are equally near.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    firstHit = hits[best];
    return true;
}

int Util::CompareRaycastHit(const engine::RaycastHit& lhs, const engine::RaycastHit& rhs) {
    float a = SqrDistanceOfObject(lhs, s_statics.compareRaycastHitPosition);
    float b = SqrDistanceOfObject(rhs, s_statics.compareRaycastHitPosition);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Distances are taken from s_statics.compareRaycastHitPosition, which the caller must set before
// sorting. Hits at equal distance keep their order.
void Util::SortHitListFromNearToFar(std::vector<engine::RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return CompareRaycastHit(a, b) < 0;
    });
}

engine::Vector3 Util::ScreenPointToUI(const engine::Vector3& point) {
    int width = engine::Screen::Width();
    int height = engine::Screen::Height();
    // Moves the origin from the corner to the middle of the screen; an odd size is halved
    // downwards.
    engine::Vector3 ui(point.x - static_cast<float>(width / 2), point.y - static_cast<float>(height / 2),
                       point.z);
    // On a 2048 by 1536 screen the corner (2048, 1536) becomes (1024, 768) and, scaled by 0.5,
    // (512, 384). Outside a battle, screens up to 768 high keep their pixel offsets.
    if (GameBattle::Instance() != nullptr || height > 768) {
        float scale = 768.0f / static_cast<float>(height);
        ui.x *= scale;
        ui.y *= scale;
    }
    return ui;
}

std::shared_ptr<const engine::Material> Util::LoadEquipIconMaterial(const std::string& fileName) {
    return engine::Material::Load("EquipMaterial/" + fileName);
}

void Util::PlayCG(bool bMustWatchFinished) {
    // Turns off the restart after a long stay in the background before the film starts. This
    // method does not turn it back on.
    UIConstant::s_statics.bNeedLoseConnect = false;
    engine::Movie::Play(
        "squad1.mp4", engine::Color(0, 0, 0, 1),
        bMustWatchFinished ? engine::Movie::ControlMode::Hidden : engine::Movie::ControlMode::CancelOnInput);
}

std::string Util::GetHostAddresses(const std::string& hostNameOrAddress) {
    std::string error;
    if (auto address = engine::net::ResolveHost(hostNameOrAddress, &error)) return *address;
    engine::Log::Warning("GetHostAddresses " + hostNameOrAddress + ": " + error);
    return "";
}

std::chrono::sys_seconds Util::GetServerTime() {
    // Before the server-time reply (or without a dispatcher) the offset reads -1, as the dispatcher's own
    // field does.
    std::int64_t offset =
        HttpRequestHandle::s_statics.instance ? HttpRequestHandle::s_statics.instance->serverTimeSeconds : -1;
    // The offset is the server time at program start, so the running time is added to it: 1000
    // with 12.7 s gives 1012. With the offset still at -1 the result lies near the start of 1970.
    auto wholeSeconds = static_cast<std::int64_t>(engine::Clock::RealtimeSinceStartup());
    return std::chrono::sys_seconds(std::chrono::seconds(offset + wholeSeconds));
}

int Util::GetLeftSecondsToday() {
    const std::chrono::sys_seconds now = GetServerTime();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const auto sinceMidnight = (now - day).count();  // hour * 3600 + minute * 60 + second
    // The result runs from 86400 at midnight exactly down to 1 at 23:59:59 and is never 0. floor
    // rounds towards the past, so this also holds for a time before 1970.
    return static_cast<int>(86400 - sinceMidnight);
}

}  // namespace VornQel
