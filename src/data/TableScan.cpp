#include "data/TableScan.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define QEL_SCAN_AVX2 1
#endif

namespace VornQel::TableReader {
namespace {

// What each byte may be in the form, one table lookup per byte.
enum : std::uint8_t {
    kBlank = 1,      // between markup; a carriage return is none, as the general parse rewrites line ends
    kNameStart = 2,  // the first character of a name
    kName = 4,       // any character of a name
    kValueEnd = 8,   // ends a value: its quote, or what the general parse would change or refuse there
};

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> c{};
    for (int b = 0; b < 0x20; ++b) c[static_cast<std::size_t>(b)] = kValueEnd;
    for (char b : {' ', '\n', '\t'}) c[static_cast<unsigned char>(b)] |= kBlank;
    for (int b = 'a'; b <= 'z'; ++b) c[static_cast<std::size_t>(b)] = kNameStart | kName;
    for (int b = 'A'; b <= 'Z'; ++b) c[static_cast<std::size_t>(b)] = kNameStart | kName;
    for (char b : {'_', ':'}) c[static_cast<unsigned char>(b)] = kNameStart | kName;
    for (int b = '0'; b <= '9'; ++b) c[static_cast<std::size_t>(b)] = kName;
    for (char b : {'-', '.'}) c[static_cast<unsigned char>(b)] = kName;
    for (char b : {'"', '&', '<'}) c[static_cast<unsigned char>(b)] = kValueEnd;
    return c;
}();

bool Is(char c, std::uint8_t what) { return (kClasses[static_cast<unsigned char>(c)] & what) != 0; }

bool IsBlank(char c) { return Is(c, kBlank); }

// The copy of the text is classified in blocks of this many bytes, a bit each in a word per kind.
constexpr std::size_t kBlock = 64;
// The kernels copy `blocks` blocks from `from` to `to` (which may be the same) and set each block's two
// masks, the bytes that are no name character and the bytes that end a value (see ValueEnds).
using Classify = void (*)(const char* from, char* to, std::size_t blocks, std::uint64_t* notNames,
                          std::uint64_t* valueEnds);

void ClassifyBytes(const char* from, char* to, std::size_t blocks, std::uint64_t* notNames,
                   std::uint64_t* valueEnds) {
    for (std::size_t k = 0; k < blocks; ++k, from += kBlock, to += kBlock) {
        std::uint64_t notName = 0;
        std::uint64_t endsValue = 0;
        for (std::size_t j = 0; j < kBlock; ++j) {
            const std::uint8_t c = kClasses[static_cast<unsigned char>(from[j])];
            notName |= static_cast<std::uint64_t>((c & kName) == 0) << j;
            endsValue |= static_cast<std::uint64_t>((c & kValueEnd) != 0) << j;
        }
        std::memmove(to, from, kBlock);
        notNames[k] = notName;
        valueEnds[k] = endsValue;
    }
}

// The scan's steps are forced in line, so that their constants stay in registers across the loop.
#if defined(__GNUC__)
#define QEL_SCAN_STEP [[gnu::always_inline]] inline
#else
#define QEL_SCAN_STEP inline
#endif

#if defined(__SSE2__)
// Bytes of the block within [low, high], as a mask of their high bits.
QEL_SCAN_STEP __m128i InRange(__m128i block, char low, char high) {
    // Shifted so that the range starts at the lowest signed byte, one signed comparison tells.
    const __m128i shifted = _mm_add_epi8(block, _mm_set1_epi8(static_cast<char>(0x80 - low)));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + (high - low) + 1)));
}

// The bytes of the block that are no name characters, a bit each.
QEL_SCAN_STEP std::uint32_t NotName(__m128i block) {
    const __m128i letters = InRange(_mm_or_si128(block, _mm_set1_epi8(0x20)), 'a', 'z');
    const __m128i marks = InRange(block, '-', '.');
    const __m128i digits = InRange(block, '0', ':');  // the digits and ':'
    const __m128i under = _mm_cmpeq_epi8(block, _mm_set1_epi8('_'));
    const __m128i name = _mm_or_si128(_mm_or_si128(letters, marks), _mm_or_si128(digits, under));
    return ~static_cast<std::uint32_t>(_mm_movemask_epi8(name)) & 0xffffu;
}

// The bytes of the block that end a value, a bit each: its quote, and what the general parse would
// change or refuse there, a control character, '&' or '<'.
QEL_SCAN_STEP std::uint32_t ValueEnds(__m128i block) {
    const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1f)), block);
    // '"' and '&' differ in one bit only.
    const __m128i quotes = _mm_cmpeq_epi8(_mm_or_si128(block, _mm_set1_epi8(0x04)), _mm_set1_epi8('&'));
    const __m128i opens = _mm_cmpeq_epi8(block, _mm_set1_epi8('<'));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(controls, quotes), opens)));
}

void ClassifySse2(const char* from, char* to, std::size_t blocks, std::uint64_t* notNames,
                  std::uint64_t* valueEnds) {
    for (std::size_t k = 0; k < blocks; ++k, from += kBlock, to += kBlock) {
        std::uint64_t notName = 0;
        std::uint64_t endsValue = 0;
        for (std::size_t j = 0; j < kBlock; j += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + j));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + j), block);
            notName |= static_cast<std::uint64_t>(NotName(block)) << j;
            endsValue |= static_cast<std::uint64_t>(ValueEnds(block)) << j;
        }
        notNames[k] = notName;
        valueEnds[k] = endsValue;
    }
}
#endif

#if defined(QEL_SCAN_AVX2)
// Each byte's class is the AND of a lookup by its low half and one by its high half: every bit of it
// stands for a rectangle of such halves, and the name characters and the value ends are unions of them.
//   1: high 4 or 6, low 1-F (A-O, a-o)      2: high 3, 5 or 7, low 0-A (0-9, ':', P-Z, p-z)
//   4: '_'     8: '-' and '.'     16: high 0 or 1 (the controls)     32: '"' and '&'     64: '<'
// Bytes from 0x80 on look up a high half of 8 or more, which is in no rectangle.
[[gnu::target("avx2")]] void ClassifyAvx2(const char* from, char* to, std::size_t blocks,
                                          std::uint64_t* notNames, std::uint64_t* valueEnds) {
    const __m256i lows = _mm256_setr_epi8(0x12, 0x13, 0x33, 0x13, 0x13, 0x13, 0x33, 0x13, 0x13, 0x13, 0x13,
                                          0x11, 0x51, 0x19, 0x19, 0x15, 0x12, 0x13, 0x33, 0x13, 0x13, 0x13,
                                          0x33, 0x13, 0x13, 0x13, 0x13, 0x11, 0x51, 0x19, 0x19, 0x15);
    const __m256i highs =
        _mm256_setr_epi8(0x10, 0x10, 0x28, 0x42, 0x01, 0x06, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x10,
                         0x28, 0x42, 0x01, 0x06, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    const __m256i nameBits = _mm256_set1_epi8(0x0f);
    const __m256i endCarry = _mm256_set1_epi8(0x70);
    const __m256i zero = _mm256_setzero_si256();
    for (std::size_t k = 0; k < blocks; ++k, from += kBlock, to += kBlock) {
        std::uint64_t notName = 0;
        std::uint64_t endsValue = 0;
        for (std::size_t j = 0; j < kBlock; j += 32) {
            const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + j));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + j), block);
            const __m256i low = _mm256_shuffle_epi8(lows, _mm256_and_si256(block, nibble));
            const __m256i high =
                _mm256_shuffle_epi8(highs, _mm256_and_si256(_mm256_srli_epi16(block, 4), nibble));
            const __m256i classes = _mm256_and_si256(low, high);
            const auto others = static_cast<std::uint32_t>(
                _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(classes, nameBits), zero)));
            // The value ends are the classes from 16 on, which adding 0x70 carries into the high bit.
            const auto ends =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_add_epi8(classes, endCarry)));
            notName |= static_cast<std::uint64_t>(others) << j;
            endsValue |= static_cast<std::uint64_t>(ends) << j;
        }
        notNames[k] = notName;
        valueEnds[k] = endsValue;
    }
}
#endif

// The places of the bits the masks of `blocks` blocks set, in order, into `places`, which only grows;
// its start. Eight are written for each block whatever its count, so that most blocks take no branch on
// it.
QEL_SCAN_STEP std::uint32_t* ListMarkedIn(const std::uint64_t* masks, std::size_t blocks,
                                          std::vector<std::uint32_t>& places) {
    std::size_t count = 0;
    for (std::size_t k = 0; k < blocks; ++k) count += static_cast<std::size_t>(std::popcount(masks[k]));
    if (places.size() < count + kBlock) places.resize(count + kBlock);
    std::uint32_t* out = places.data();
    for (std::size_t k = 0; k < blocks; ++k) {
        std::uint64_t mask = masks[k];
        const auto base = static_cast<std::uint32_t>(k * kBlock);
        const int marked = std::popcount(mask);
        for (int i = 0; i < 8; ++i, mask &= mask - 1) {
            out[i] = base + static_cast<std::uint32_t>(std::countr_zero(mask));
#if defined(__GNUC__)
            // Hidden from the compiler, which would otherwise leave the loop once the mask is empty: a
            // branch on each block's count, which is what the eight writes avoid.
            __asm__("" : "+r"(mask));
#endif
        }
        for (int i = 8; i < marked; ++i, mask &= mask - 1)
            out[i] = base + static_cast<std::uint32_t>(std::countr_zero(mask));
        out += marked;
    }
    // The places end with the copy's end; what follows stays past it, so that a look a few places
    // ahead reads no stale place of a longer text.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint32_t>(blocks * kBlock);
    return places.data();
}

using ListMarked = std::uint32_t* (*)(const std::uint64_t* masks, std::size_t blocks,
                                      std::vector<std::uint32_t>& places);

std::uint32_t* ListMarkedPlain(const std::uint64_t* masks, std::size_t blocks,
                               std::vector<std::uint32_t>& places) {
    return ListMarkedIn(masks, blocks, places);
}

#if defined(QEL_SCAN_AVX2)
// With the counting and trailing-zero instructions the machines with AVX2 have.
[[gnu::target("popcnt,bmi,bmi2")]] std::uint32_t* ListMarkedAvx2(const std::uint64_t* masks,
                                                                 std::size_t blocks,
                                                                 std::vector<std::uint32_t>& places) {
    return ListMarkedIn(masks, blocks, places);
}
#endif

using Kernel = TableScan::Kernel;
using Element = TableScan::Element;
using Attribute = TableScan::Attribute;

// The copy ends in NULs, which every test below refuses, so no scan runs past the end: a NUL inside
// the text ends the scan the same way.
QEL_SCAN_STEP char* SkipBlanks(char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

#if defined(__SSE2__)
// The first byte from p on that `stops` marks in its block of 16, a block at a time.
template <class Stops>
QEL_SCAN_STEP char* FirstOf(char* p, Stops stops) {
    for (;; p += 16)
        if (const unsigned marks = stops(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))))
            return p + std::countr_zero(marks);
}

// The control characters of the block other than the blanks, a byte each.
QEL_SCAN_STEP __m128i NonBlankControls(__m128i block) {
    const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1f)), block);
    const __m128i blanks =
        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')));
    return _mm_andnot_si128(blanks, controls);
}
#endif

// Blanks between elements: a line end and an indent, a block at a time.
template <Kernel K>
QEL_SCAN_STEP char* SkipBlankRun(char* p) {
#if defined(__SSE2__)
    if constexpr (K != Kernel::Bytes) {
        // Mostly a line end and a few spaces: the first byte of the next word that is no space (the
        // machines with SSE2 put a word's first byte lowest).
        if (*p == '\n') {
            std::uint64_t word;
            std::memcpy(&word, p + 1, sizeof word);
            if (const std::uint64_t others = word ^ 0x2020202020202020u) {
                char* q = p + 1 + std::countr_zero(others) / 8;
                if (!IsBlank(*q)) return q;
            }
        }
        return FirstOf(p, [](__m128i block) {
            const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')),
                                                _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                                             _mm_cmpeq_epi8(block, _mm_set1_epi8('\t'))));
            return ~static_cast<unsigned>(_mm_movemask_epi8(blanks)) & 0xffffu;
        });
    }
#endif
    return SkipBlanks(p);
}

// The declaration's closing '?' from p on; null when a byte before it is a control character other than
// a blank, '<', '>' or '&'.
template <Kernel K>
[[gnu::noinline]] char* DeclarationEnd(char* p) {
#if defined(__SSE2__)
    if constexpr (K != Kernel::Bytes) {
        p = FirstOf(p, [](__m128i block) {
            const __m128i marks = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('?')),
                                               _mm_cmpeq_epi8(block, _mm_set1_epi8('<')));
            const __m128i others = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('>')),
                                                _mm_cmpeq_epi8(block, _mm_set1_epi8('&')));
            return static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(marks, others), NonBlankControls(block))));
        });
        return *p == '?' ? p : nullptr;
    }
#endif
    while (*p != '?') {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 ? !IsBlank(*p) : (c == '<' || c == '>' || c == '&')) return nullptr;
        ++p;
    }
    return p;
}

// Past the first "-->" from p on, the end of a comment; null when a control character other than a
// blank comes first.
template <Kernel K>
[[gnu::noinline]] char* CommentEnd(char* p) {
#if defined(__SSE2__)
    if constexpr (K != Kernel::Bytes) {
        for (;; ++p) {
            p = FirstOf(p, [](__m128i block) {
                return static_cast<unsigned>(_mm_movemask_epi8(
                    _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('-')), NonBlankControls(block))));
            });
            if (*p != '-') return nullptr;
            if (p[1] == '-' && p[2] == '>') return p + 3;
        }
    }
#endif
    for (; !(p[0] == '-' && p[1] == '-' && p[2] == '>'); ++p)
        if (static_cast<unsigned char>(*p) < 0x20 && !IsBlank(*p)) return nullptr;
    return p + 3;
}

// Blanks and comments, which the general parse drops as well: a comment ends at the first "-->".
// Null for a comment that does not end or holds a control character other than a blank.
template <Kernel K>
QEL_SCAN_STEP char* SkipBlanksAndComments(char* p) {
    for (;;) {
        p = SkipBlankRun<K>(p);
        if (!(p[0] == '<' && p[1] == '!' && p[2] == '-' && p[3] == '-')) return p;
        p = CommentEnd<K>(p + 4);
        if (!p) return nullptr;
    }
}

// The place of the first byte from `at` on that the mask marks. The copy's end, a NUL, is marked in both
// masks, and the scan never passes it, so the search ends within the copy.
QEL_SCAN_STEP std::size_t NextMarked(const std::uint64_t* mask, std::size_t at) {
    std::size_t block = at / kBlock;
    if (const std::uint64_t marks = mask[block] >> (at % kBlock)) [[likely]]
        return at + static_cast<unsigned>(std::countr_zero(marks));
    while (!mask[++block]) {
    }
    return block * kBlock + static_cast<unsigned>(std::countr_zero(mask[block]));
}

// The first of the places from `places` on that is `at` or after, which the places end with. Mostly a
// line end and a '<' or two lie between one element's attributes and the next's: up to four are
// passed without a branch on their number.
QEL_SCAN_STEP const std::uint32_t* FirstFrom(const std::uint32_t* places, std::size_t at) {
    places += static_cast<std::size_t>(places[0] < at) + static_cast<std::size_t>(places[1] < at) +
              static_cast<std::size_t>(places[2] < at) + static_cast<std::size_t>(places[3] < at);
    while (*places < at) ++places;
    return places;
}

// Whether the two bytes at p are '="', which open a value after its attribute's name.
QEL_SCAN_STEP bool OpensValue(const char* p) {
    constexpr std::uint16_t kOpening =
        std::endian::native == std::endian::little ? '=' | '"' << 8 : '"' | '=' << 8;
    std::uint16_t two;
    std::memcpy(&two, p, sizeof two);
    return two == kOpening;
}

// The elements and attributes of the classified copy `text`, which ends at `end`, into the buffers from
// their first records on; the number of elements, 0 when the text is not of the narrow form. `ends` are
// the places of the bytes that valueEnds marks, in order, the copy's end among them. The buffers only
// grow.
template <Kernel K>
QEL_SCAN_STEP std::size_t Walk(char* text, const char* end, const std::uint64_t* notNames,
                               const std::uint32_t* ends, std::vector<Element>& elementBuffer,
                               std::vector<Attribute>& attributeBuffer) {
    char* p = text;
    // The records go through locals, which the stores into the text cannot touch.
    Element* elements = elementBuffer.data();
    std::size_t elementRoom = elementBuffer.size();
    std::size_t count = 0;
    Attribute* attributes = attributeBuffer.data();
    Attribute* attributesEnd = attributes + attributeBuffer.size();
    Attribute* out = attributes;

    // The declaration, when there is one, opens the text and says nothing the tables need.
    constexpr std::string_view kDeclaration = "<?xml ";
    if (std::string_view(p, static_cast<std::size_t>(end - p)).starts_with(kDeclaration)) {
        p = DeclarationEnd<K>(p + kDeclaration.size());
        if (!p || p[1] != '>') return 0;
        p += 2;
    }
    p = SkipBlanksAndComments<K>(p);

    // The elements not yet closed; the innermost is the parent of the next.
    std::array<std::uint32_t, TableScan::kMaxLevels> open;
    int depth = 0;
    std::uint32_t parent = TableScan::kNone;
    // The loop ends as the root element does, so a second root element is what follows the loop.
    for (;;) {
        if (!p || *p != '<') return 0;  // text content, or the end before the root element closes
        ++p;
        if (*p == '/') {
            // An end tag, exactly "</name>" for the innermost open element.
            if (depth == 0) return 0;
            Element& e = elements[open[static_cast<std::size_t>(depth - 1)]];
            ++p;
            const std::size_t size = e.name.size();
            if (static_cast<std::size_t>(end - p) <= size || !SameName(std::string_view(p, size), e.name) ||
                p[size] != '>')
                return 0;
            p += size + 1;
            e.end = static_cast<std::uint32_t>(count);
            if (--depth == 0) break;
            parent = open[static_cast<std::size_t>(depth - 1)];
            p = SkipBlanksAndComments<K>(p);
            continue;
        }
        // A start tag: the name, then blank-separated name="value" pairs, then ">" or "/>".
        // "<!", "<?" and anything else that is no element ends the scan.
        if (!Is(*p, kNameStart)) return 0;
        if (depth == TableScan::kMaxLevels) return 0;
        char* name = p;
        p = text + NextMarked(notNames, static_cast<std::size_t>(p + 1 - text));
        if (count == elementRoom) [[unlikely]] {
            elementBuffer.resize(elementRoom * 2);
            elements = elementBuffer.data();
            elementRoom = elementBuffer.size();
        }
        // Written before its attributes are read, so that little stays in hand across them.
        const auto index = static_cast<std::uint32_t>(count++);
        Element& element = elements[index];
        element.name = std::string_view(name, static_cast<std::size_t>(p - name));
        element.parent = parent;
        element.end = index + 1;
        element.firstAttribute = static_cast<std::uint32_t>(out - attributes);
        if (IsBlank(*p)) {
            p = SkipBlanks(p + 1);
            if (Is(*p, kNameStart)) {
                auto at = static_cast<std::size_t>(p - text);  // the next attribute's name
                // The value ends from the name on: its opening quote, then its closing one.
                ends = FirstFrom(ends, at);
                for (;;) {
                    // The quotes come from the list of value ends, whose loads wait on nothing before
                    // them, so the attributes of an element are found without one search waiting on the
                    // last; the masks then confirm what lies between, off that path.
                    const std::size_t opening = ends[0];
                    const std::size_t valueEnd = ends[1];
                    const std::size_t nameEnd = NextMarked(notNames, at + 1);
                    if (nameEnd + 1 != opening || !OpensValue(text + nameEnd)) return 0;
                    // A value the general parse would change or refuse ends the scan: references,
                    // markup, and every control character (tabs and line ends become spaces there).
                    if (text[valueEnd] != '"') return 0;
                    text[valueEnd] = '\0';
                    if (out == attributesEnd) [[unlikely]] {
                        attributeBuffer.resize(attributeBuffer.size() * 2);
                        out = attributeBuffer.data() + (out - attributes);
                        attributes = attributeBuffer.data();
                        attributesEnd = attributes + attributeBuffer.size();
                    }
                    *out++ = {std::string_view(text + at, nameEnd - at),
                              std::string_view(text + opening + 1, valueEnd - opening - 1)};
                    ends += 2;
                    at = valueEnd + 1;
                    // Mostly a single space and the next name, where no value end lies between.
                    if (text[at] == ' ' && Is(text[at + 1], kNameStart)) {
                        ++at;
                        continue;
                    }
                    if (!IsBlank(text[at])) break;
                    at = static_cast<std::size_t>(SkipBlanks(text + at + 1) - text);
                    if (!Is(text[at], kNameStart)) break;
                    ends = FirstFrom(ends, at);
                }
                p = text + at;
            }
        }
        element.attributeEnd = static_cast<std::uint32_t>(out - attributes);
        if (*p == '/') {
            if (p[1] != '>') return 0;
            p += 2;
            if (depth == 0) break;  // an empty root element
        } else if (*p == '>') {
            ++p;
            open[static_cast<std::size_t>(depth++)] = index;
            parent = index;
        } else {
            return 0;
        }
        p = SkipBlanksAndComments<K>(p);
    }
    // Only blanks and comments may follow the root element.
    p = SkipBlanksAndComments<K>(p);
    return p && p == end ? count : 0;
}

using WalkFunction = std::size_t (*)(char* text, const char* end, const std::uint64_t* notNames,
                                     const std::uint32_t* ends, std::vector<Element>& elements,
                                     std::vector<Attribute>& attributes);

std::size_t WalkBytes(char* text, const char* end, const std::uint64_t* notNames, const std::uint32_t* ends,
                      std::vector<Element>& elements, std::vector<Attribute>& attributes) {
    return Walk<Kernel::Bytes>(text, end, notNames, ends, elements, attributes);
}

#if defined(__SSE2__)
std::size_t WalkSse2(char* text, const char* end, const std::uint64_t* notNames, const std::uint32_t* ends,
                     std::vector<Element>& elements, std::vector<Attribute>& attributes) {
    return Walk<Kernel::Sse2>(text, end, notNames, ends, elements, attributes);
}
#endif

#if defined(QEL_SCAN_AVX2)
// The same walk, in the instructions of the machines that have AVX2, which all have BMI2 and POPCNT as well.
[[gnu::target("avx2,bmi,bmi2")]] std::size_t WalkAvx2(char* text, const char* end,
                                                      const std::uint64_t* notNames,
                                                      const std::uint32_t* ends,
                                                      std::vector<Element>& elements,
                                                      std::vector<Attribute>& attributes) {
    return Walk<Kernel::Avx2>(text, end, notNames, ends, elements, attributes);
}
#endif

struct KernelFunctions {
    Classify classify;
    ListMarked list;
    WalkFunction walk;
};

KernelFunctions FunctionsOf(Kernel kernel) {
    switch (kernel) {
#if defined(__SSE2__)
        case Kernel::Sse2:
            return {ClassifySse2, ListMarkedPlain, WalkSse2};
#endif
#if defined(QEL_SCAN_AVX2)
        case Kernel::Avx2:
            return {ClassifyAvx2, ListMarkedAvx2, WalkAvx2};
#endif
        default:
            return {ClassifyBytes, ListMarkedPlain, WalkBytes};
    }
}

#undef QEL_SCAN_STEP

}  // namespace

bool TableScan::Supports(Kernel kernel) {
    switch (kernel) {
        case Kernel::Bytes:
            return true;
        case Kernel::Sse2:
#if defined(__SSE2__)
            return true;
#else
            return false;
#endif
        case Kernel::Avx2:
#if defined(QEL_SCAN_AVX2)
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                   __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
#else
            return false;
#endif
    }
    return false;
}

TableScan::Kernel TableScan::Fastest() {
    static const Kernel fastest = Supports(Kernel::Avx2)   ? Kernel::Avx2
                                  : Supports(Kernel::Sse2) ? Kernel::Sse2
                                                           : Kernel::Bytes;
    return fastest;
}

bool TableScan::Scan(std::string_view text) {
    // The places in the copy are kept in 32 bits; a longer text, which no table comes near, takes the
    // general parse.
    if (text.size() > kLongestText) return false;
    // The copy is whole blocks and one more: the last block of the text holds at least its end, a NUL
    // as every byte after it, and the block after lets the steps read a little ahead. The buffers are
    // kept from the last scan, so a text no longer than the ones before allocates nothing.
    const std::size_t size = text.size();
    const std::size_t blocks = size / kBlock + 1;
    m_text.resize((blocks + 1) * kBlock);
    if (m_masks.size() < 2 * blocks) m_masks.resize(2 * blocks);
    char* copy = m_text.data();
    const KernelFunctions kernel = FunctionsOf(Supports(m_kernel) ? m_kernel : Kernel::Bytes);
    const std::size_t whole = (blocks - 1) * kBlock;
    std::uint64_t* const notNames = m_masks.data();
    std::uint64_t* const valueEnds = notNames + blocks;
    kernel.classify(text.data(), copy, blocks - 1, notNames, valueEnds);
    if (size > whole) std::memcpy(copy + whole, text.data() + whole, size - whole);
    std::memset(copy + size, 0, m_text.size() - size);
    kernel.classify(copy + whole, copy + whole, 1, notNames + blocks - 1, valueEnds + blocks - 1);
    const std::uint32_t* const ends = kernel.list(valueEnds, blocks, m_ends);
    // About one element per 64 bytes and one attribute per 18 in the shipped tables: grown at most
    // once or twice.
    if (m_elements.size() < size / 48 + 4) m_elements.resize(size / 48 + 4);
    if (m_attributes.size() < size / 16 + 8) m_attributes.resize(size / 16 + 8);
    m_elementCount = kernel.walk(copy, copy + size, notNames, ends, m_elements, m_attributes);
    return m_elementCount != 0;
}

}  // namespace VornQel::TableReader
