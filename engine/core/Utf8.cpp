#include "engine/core/Utf8.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence at p (lead byte c >= 0x80), or 0 when it is not one. The second
// byte's range depends on the lead byte: that is where overlong forms, surrogates and values above
// U+10FFFF are refused.
std::size_t SequenceLength(const unsigned char* p, std::size_t left) {
    const unsigned char c = p[0];
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;   // below U+0800: overlong
        if (c == 0xED) high = 0x9F;  // U+D800..U+DFFF: surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;   // below U+10000: overlong
        if (c == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;  // a continuation byte, an overlong two-byte lead (C0, C1) or F5..FF
    }
    if (left < length) return 0;
    if (p[1] < low || p[1] > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuation(p[k])) return 0;
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t left = text.size();
    while (left > 0) {
        // ASCII runs: eight words, two, then one, then single bytes until the next lead byte. Whole
        // documents are mostly ASCII, so the long step carries them.
        while (left >= 64) {
#if defined(__SSE2__)
            const auto* block = reinterpret_cast<const __m128i*>(p);
            const __m128i any =
                _mm_or_si128(_mm_or_si128(_mm_loadu_si128(block), _mm_loadu_si128(block + 1)),
                             _mm_or_si128(_mm_loadu_si128(block + 2), _mm_loadu_si128(block + 3)));
            if (_mm_movemask_epi8(any) != 0) break;
#else
            std::uint64_t w[8];
            std::memcpy(w, p, 64);
            if (((w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]) & kHighBits) != 0) break;
#endif
            p += 64;
            left -= 64;
        }
        while (left >= 16) {
            std::uint64_t a, b;
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + 8, 8);
            if (((a | b) & kHighBits) != 0) break;
            p += 16;
            left -= 16;
        }
        if (left >= 8) {
            std::uint64_t a;
            std::memcpy(&a, p, 8);
            if ((a & kHighBits) == 0) {
                p += 8;
                left -= 8;
                continue;
            }
        }
        while (left > 0 && *p < 0x80) {
            ++p;
            --left;
        }
        if (left == 0) break;
        const std::size_t length = SequenceLength(p, left);
        if (length == 0) return false;
        p += length;
        left -= length;
    }
    return true;
}

}  // namespace engine
