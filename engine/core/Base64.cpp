/*
 * Turns bytes into padded Base64 text and back, both through one alphabet string: the encoder
 * indexes it, and the decoder uses a reverse table built from it at compile time. Whole groups of
 * three bytes or four digits go through a loop, and the last group is handled apart because only
 * it may hold padding. Decoding is strict and returns nullopt for any text the encoder could not
 * have produced.
 */
#include "engine/core/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet stay at -1, and so does "=", which is how padding in an earlier
// group gets rejected.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte fills two digits, the second padded with four zero bits: 0x4D gives 19 and 16, so
    // "TQ==".
    if (rest == 1) {
        std::uint32_t v = bytes[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Sized as if there were no padding; the surplus is cut off at the end.
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    std::uint8_t* o = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    // Every group but the last holds four digits and no padding; a bad digit decodes as -1, which
    // makes the OR of the four negative.
    const std::size_t full = text.empty() ? 0 : text.size() - 4;
    for (std::size_t i = 0; i < full; i += 4, o += 3) {
        const int a = kDecode[p[i]], b = kDecode[p[i + 1]], c = kDecode[p[i + 2]], d = kDecode[p[i + 3]];
        if ((a | b | c | d) < 0) return std::nullopt;
        const auto v = static_cast<std::uint32_t>((a << 18) | (b << 12) | (c << 6) | d);
        o[0] = static_cast<std::uint8_t>(v >> 16);
        o[1] = static_cast<std::uint8_t>(v >> 8);
        o[2] = static_cast<std::uint8_t>(v);
    }
    // Must come before the last group is read, since empty text has none.
    if (text.empty()) return out;
    int pad = 0;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        char c = text[full + k];
        if (c == '=') {
            // Padding only at the end of the last group, at most two.
            if (k < 2) return std::nullopt;
            ++pad;
            // Padding shifts in six zero bits, so the bytes sit where they would in a full group:
            // "TQ==" gives 0x4D0000, while "TR==" gives 0x4D1000 and is refused.
            v <<= 6;
            continue;
        }
        if (pad) return std::nullopt;
        std::int8_t d = kDecode[static_cast<unsigned char>(c)];
        if (d < 0) return std::nullopt;
        v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    // Bits below the padding must be zero, so that each byte string has one text form.
    if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0)) return std::nullopt;
    o[0] = static_cast<std::uint8_t>(v >> 16);
    if (pad < 2) o[1] = static_cast<std::uint8_t>(v >> 8);
    if (pad < 1) o[2] = static_cast<std::uint8_t>(v);
    out.resize(out.size() - pad);
    return out;
}

}  // namespace engine
