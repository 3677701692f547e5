#include "data/TableScan.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

constexpr std::size_t kPadding = 8;

// The copy ends in a NUL, which every test below refuses, so no scan runs past the end: a NUL inside
// the text ends the scan the same way.
char* SkipBlanks(char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

// Blanks and comments, which the general parse drops as well: a comment ends at the first "-->".
// Null for a comment that does not end or holds a control character other than a blank.
char* SkipBlanksAndComments(char* p) {
    for (;;) {
        p = SkipBlanks(p);
        if (!(p[0] == '<' && p[1] == '!' && p[2] == '-' && p[3] == '-')) return p;
        for (p += 4; !(p[0] == '-' && p[1] == '-' && p[2] == '>'); ++p)
            if (static_cast<unsigned char>(*p) < 0x20 && !IsBlank(*p)) return nullptr;
        p += 3;
    }
}

char* SkipName(char* p) {
    if (!Is(*p, kNameStart)) return p;
    ++p;
    // Four at a time: names are mostly longer, and the loop's one branch is the cost.
    while (Is(p[0], kName) && Is(p[1], kName) && Is(p[2], kName) && Is(p[3], kName)) p += 4;
    while (Is(*p, kName)) ++p;
    return p;
}

// The first byte of a value that is its quote or that the general parse would change or refuse there.
// On a little-endian machine eight bytes at a time: a word's bytes that are below 0x20 or equal to '"',
// '&' or '<' mark their high bits, exactly up to the first one, which is all that is read. The copy of
// the text ends in padding, so a word read never leaves it.
char* SkipValue(char* p) {
    if constexpr (std::endian::native != std::endian::little) {
        while (!Is(*p, kValueEnd)) ++p;
        return p;
    }
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const auto below = [](std::uint64_t x, std::uint64_t n) { return (x - kOnes * n) & ~x & kHigh; };
    for (;; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        const std::uint64_t marks = below(w, 0x20) | below(w ^ (kOnes * '"'), 1) |
                                    below(w ^ (kOnes * '&'), 1) | below(w ^ (kOnes * '<'), 1);
        if (marks) return p + std::countr_zero(marks) / 8;
    }
}

}  // namespace

bool TableScan::Scan(std::string_view text) {
    // The padding lets SkipValue read whole words; it ends the text as its NUL does.
    m_text.reserve(text.size() + kPadding);
    m_text.assign(text);
    m_text.append(kPadding, '\0');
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
            if (std::strncmp(p, e.name.data(), e.name.size()) != 0 || p[e.name.size()] != '>') return false;
            p += e.name.size() + 1;
            e.end = static_cast<std::uint32_t>(m_elements.size());
            if (--depth == 0) break;
            p = SkipBlanksAndComments(p);
            continue;
        }
        // A start tag: the name, then blank-separated name="value" pairs, then ">" or "/>".
        char* name = p;
        p = SkipName(p);
        if (p == name) return false;  // "<!", "<?" and anything else that is no element
        if (depth == 0 && !m_elements.empty()) return false;  // a second root element
        if (depth == kMaxLevels) return false;
        const auto index = static_cast<std::uint32_t>(m_elements.size());
        const auto first = static_cast<std::uint32_t>(m_attributes.size());
        m_elements.push_back({std::string_view(name, static_cast<std::size_t>(p - name)),
                              depth == 0 ? kNone : open[static_cast<std::size_t>(depth - 1)], index + 1,
                              first, first});
        while (IsBlank(*p)) {
            p = SkipBlanks(p);
            char* attribute = p;
            p = SkipName(p);
            if (p == attribute) break;
            if (p[0] != '=' || p[1] != '"') return false;
            const std::string_view attributeName(attribute, static_cast<std::size_t>(p - attribute));
            p += 2;
            char* value = p;
            // A value the general parse would change or refuse ends the scan: references, markup,
            // and every control character (tabs and line ends become spaces there).
            p = SkipValue(p);
            if (*p != '"') return false;
            *p++ = '\0';
            m_attributes.push_back({attributeName, value});
        }
        m_elements.back().attributeEnd = static_cast<std::uint32_t>(m_attributes.size());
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
