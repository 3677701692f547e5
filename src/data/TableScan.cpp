#include "data/TableScan.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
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

// Two blocks of 16 bytes may be read from anywhere up to the text's end.
constexpr std::size_t kPadding = 32;

// The scan's steps are forced in line, so that their constants stay in registers across the loop.
#if defined(__GNUC__)
#define QEL_SCAN_STEP [[gnu::always_inline]] inline
#else
#define QEL_SCAN_STEP inline
#endif

// The copy ends in NULs, which every test below refuses, so no scan runs past the end: a NUL inside
// the text ends the scan the same way.
QEL_SCAN_STEP char* SkipBlanks(char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

// Blanks between elements: a line end and an indent, a block at a time.
QEL_SCAN_STEP char* SkipBlankRun(char* p) {
#if defined(__SSE2__)
    for (;; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')),
                                            _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\n')),
                                                         _mm_cmpeq_epi8(block, _mm_set1_epi8('\t'))));
        const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(blanks)) & 0xffffu;
        if (others) return p + std::countr_zero(others);
    }
#else
    return SkipBlanks(p);
#endif
}

// Blanks and comments, which the general parse drops as well: a comment ends at the first "-->".
// Null for a comment that does not end or holds a control character other than a blank.
QEL_SCAN_STEP char* SkipBlanksAndComments(char* p) {
    for (;;) {
        p = SkipBlankRun(p);
        if (!(p[0] == '<' && p[1] == '!' && p[2] == '-' && p[3] == '-')) return p;
        for (p += 4; !(p[0] == '-' && p[1] == '-' && p[2] == '>'); ++p)
            if (static_cast<unsigned char>(*p) < 0x20 && !IsBlank(*p)) return nullptr;
        p += 3;
    }
}

#if defined(__SSE2__)
// Bytes of the block within [low, high], as a mask of their high bits.
QEL_SCAN_STEP __m128i InRange(__m128i block, char low, char high) {
    // Shifted so that the range starts at the lowest signed byte, one signed comparison tells.
    const __m128i shifted = _mm_add_epi8(block, _mm_set1_epi8(static_cast<char>(0x80 - low)));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + (high - low) + 1)));
}
#endif

// Past the name at p, p itself when no name starts there. Names are mostly under 16 bytes: one block
// classified at once costs less than a lookup per byte.
#if defined(__SSE2__)
// The bytes of the block that are no name characters, a bit each.
QEL_SCAN_STEP std::uint32_t NotName(__m128i block) {
    const __m128i letters = InRange(_mm_or_si128(block, _mm_set1_epi8(0x20)), 'a', 'z');
    const __m128i marks = InRange(block, '-', '.');
    const __m128i digits = InRange(block, '0', ':');  // the digits and ':'
    const __m128i under = _mm_cmpeq_epi8(block, _mm_set1_epi8('_'));
    const __m128i name = _mm_or_si128(_mm_or_si128(letters, marks), _mm_or_si128(digits, under));
    return ~static_cast<std::uint32_t>(_mm_movemask_epi8(name)) & 0xffffu;
}

// The bytes of the block that end a value (see SkipValue), a bit each.
QEL_SCAN_STEP std::uint32_t ValueEnds(__m128i block) {
    const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1f)), block);
    const __m128i quotes = _mm_cmpeq_epi8(block, _mm_set1_epi8('"'));
    const __m128i amps = _mm_cmpeq_epi8(block, _mm_set1_epi8('&'));
    const __m128i opens = _mm_cmpeq_epi8(block, _mm_set1_epi8('<'));
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(controls, quotes), _mm_or_si128(amps, opens))));
}
#endif

QEL_SCAN_STEP char* SkipName(char* p) {
    if (!Is(*p, kNameStart)) return p;
#if defined(__SSE2__)
    for (char* q = p;; q += 16)
        if (const std::uint32_t others = NotName(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q))))
            return q + std::countr_zero(others);
#else
    ++p;
    while (Is(*p, kName)) ++p;
    return p;
#endif
}

// The first byte of a value that is its quote or that the general parse would change or refuse there:
// a control character, '"', '&' or '<'. The copy of the text ends in padding, so a block read never
// leaves it.
QEL_SCAN_STEP char* SkipValue(char* p) {
#if defined(__SSE2__)
    for (;; p += 16)
        if (const std::uint32_t marks = ValueEnds(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))))
            return p + std::countr_zero(marks);
#else
    while (!Is(*p, kValueEnd)) ++p;
    return p;
#endif
}

// An attribute at p, a name start: false when no '="' follows its name, else its name's end and its
// value's end, the first byte SkipValue stops at. Most attributes fit in 32 bytes, which are classified
// once for both, so that the value's search need not wait for the name's end.
QEL_SCAN_STEP bool ScanAttribute(char* p, char*& nameEnd, char*& valueEnd) {
#if defined(__SSE2__)
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const std::uint32_t others = NotName(low) | NotName(high) << 16;
    const std::uint32_t ends = ValueEnds(low) | ValueEnds(high) << 16;
    const int name = others ? std::countr_zero(others) : 32;
    nameEnd = name < 32 ? p + name : SkipName(p + 32);
    if (nameEnd[0] != '=' || nameEnd[1] != '"') return false;
    // The quote that opens the value is itself a value end; the ends after it are the value's.
    const std::uint32_t after = name + 2 < 32 ? ends >> (name + 2) : 0;
    valueEnd =
        after ? nameEnd + 2 + std::countr_zero(after) : SkipValue(name + 2 < 32 ? p + 32 : nameEnd + 2);
    return true;
#else
    nameEnd = SkipName(p);
    if (nameEnd[0] != '=' || nameEnd[1] != '"') return false;
    valueEnd = SkipValue(nameEnd + 2);
    return true;
#endif
}

#undef QEL_SCAN_STEP

}  // namespace

bool TableScan::Scan(std::string_view text) {
    // The padding lets the scan read whole blocks; it ends the text as its NUL does. The buffers are
    // kept from the last scan, so a text no longer than the ones before allocates nothing.
    m_text.resize(text.size() + kPadding);
    std::memcpy(m_text.data(), text.data(), text.size());
    std::memset(m_text.data() + text.size(), 0, kPadding);
    m_elements.clear();
    m_attributes.clear();
    // About one element per 64 bytes and one attribute per 18 in the shipped tables: grown at most
    // once or twice.
    m_elements.reserve(text.size() / 48 + 4);
    m_attributes.reserve(text.size() / 16 + 8);
    if (!ScanElements(m_text.data(), m_text.data() + text.size())) {
        m_elements.clear();
        m_attributes.clear();
        return false;
    }
    return true;
}

bool TableScan::ScanElements(char* p, const char* end) {
    // The declaration, when there is one, opens the text and says nothing the tables need.
    constexpr std::string_view kDeclaration = "<?xml ";
    if (std::string_view(p, static_cast<std::size_t>(end - p)).starts_with(kDeclaration)) {
        p += kDeclaration.size();
        while (*p != '?') {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c < 0x20 ? !IsBlank(*p) : (c == '<' || c == '>' || c == '&')) return false;
            ++p;
        }
        if (p[1] != '>') return false;
        p += 2;
    }
    p = SkipBlanksAndComments(p);

    std::array<std::uint32_t, kMaxLevels> open{};  // the elements not yet closed
    int depth = 0;
    for (;;) {
        if (!p || *p != '<') return false;  // text content, or the end before the root element closes
        ++p;
        if (*p == '/') {
            // An end tag, exactly "</name>" for the innermost open element.
            if (depth == 0) return false;
            Element& e = m_elements[open[static_cast<std::size_t>(depth - 1)]];
            ++p;
            const std::size_t size = e.name.size();
            if (static_cast<std::size_t>(end - p) <= size || !SameName(std::string_view(p, size), e.name) ||
                p[size] != '>')
                return false;
            p += size + 1;
            e.end = static_cast<std::uint32_t>(m_elements.size());
            if (--depth == 0) break;
            p = SkipBlanksAndComments(p);
            continue;
        }
        // A start tag: the name, then blank-separated name="value" pairs, then ">" or "/>".
        char* name = p;
        p = SkipName(p);
        if (p == name) return false;  // "<!", "<?" and anything else that is no element
        const std::string_view elementName(name, static_cast<std::size_t>(p - name));
        if (depth == 0 && !m_elements.empty()) return false;  // a second root element
        if (depth == kMaxLevels) return false;
        const auto index = static_cast<std::uint32_t>(m_elements.size());
        const auto first = static_cast<std::uint32_t>(m_attributes.size());
        while (IsBlank(*p)) {
            p = SkipBlanks(p);
            if (!Is(*p, kNameStart)) break;
            char* attribute = p;
            char* nameEnd;
            if (!ScanAttribute(attribute, nameEnd, p)) return false;
            const auto nameSize = static_cast<std::size_t>(nameEnd - attribute);
            char* value = nameEnd + 2;
            // A value the general parse would change or refuse ends the scan: references, markup,
            // and every control character (tabs and line ends become spaces there).
            if (*p != '"') return false;
            *p = '\0';
            m_attributes.push_back({std::string_view(attribute, nameSize),
                                    std::string_view(value, static_cast<std::size_t>(p - value))});
            ++p;
        }
        m_elements.push_back({elementName, depth == 0 ? kNone : open[static_cast<std::size_t>(depth - 1)],
                              index + 1, first, static_cast<std::uint32_t>(m_attributes.size())});
        if (*p == '/') {
            if (p[1] != '>') return false;
            p += 2;
            if (depth == 0) break;  // an empty root element
        } else if (*p == '>') {
            ++p;
            open[static_cast<std::size_t>(depth++)] = index;
        } else {
            return false;
        }
        p = SkipBlanksAndComments(p);
    }
    // Only blanks and comments may follow the root element.
    p = SkipBlanksAndComments(p);
    return p && p == end;
}

}  // namespace VornQel::TableReader
