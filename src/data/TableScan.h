#pragma once
// A reader of the narrow form the server tables are written in: an optional XML declaration, one root
// element, elements with double-quoted attributes nested inside it, blanks and comments between them,
// nothing else.
// It builds no general document: the elements in document order, each with its attributes, in buffers
// that a scan kept for the next text reuses. Whatever the form does not allow (text content, comments, CDATA,
// references, other quotes, carriage returns, tabs or line ends inside a value, an unended comment, a deep
// nesting, a mismatched end tag, ...) makes the scan give up, and the reader then parses the text as a
// general XML document, which gives that text its errors, its defaults and its normalised values exactly as
// before.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VornQel::TableReader {

// Whether two short texts (names) are equal: the lengths, then the characters a word at a time, without
// the call a library comparison costs on texts of a few bytes.
inline bool SameName(std::string_view a, std::string_view b) {
    std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (x[i] != y[i]) return false;
        return true;
    }
    // Whole words, then the last word, which may overlap the one before.
    const auto word = [](const char* p, auto w) {
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    if (n < 8)
        return word(x, std::uint32_t{}) == word(y, std::uint32_t{}) &&
               word(x + n - 4, std::uint32_t{}) == word(y + n - 4, std::uint32_t{});
    for (; n > 8; x += 8, y += 8, n -= 8)
        if (word(x, std::uint64_t{}) != word(y, std::uint64_t{})) return false;
    return word(x + n - 8, std::uint64_t{}) == word(y + n - 8, std::uint64_t{});
}

class TableScan {
public:
    // Deeper than this the scan gives up; no table nests more than a few levels.
    static constexpr int kMaxLevels = 64;
    // Longer texts are left to the general parse.
    static constexpr std::size_t kLongestText = std::size_t{1} << 30;

    struct Attribute {
        std::string_view name;
        std::string_view value;  // NUL-ended in the scan's own copy of the text
    };
    struct Element {
        std::string_view name;
        std::uint32_t parent;  // kNone for the root element
        std::uint32_t end;     // one past its last descendant
        std::uint32_t firstAttribute;
        std::uint32_t attributeEnd;
    };
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // How the text is sorted into name and value bytes, 64 at a time: a byte at a time, with SSE2, or with
    // AVX2. Each gives the same scan; a scan takes the fastest the machine has unless told otherwise, and
    // one the machine lacks goes a byte at a time.
    enum class Kernel : std::uint8_t { Bytes, Sse2, Avx2 };
    static bool Supports(Kernel kernel);
    static Kernel Fastest();
    void UseKernel(Kernel kernel) { m_kernel = kernel; }

    // Scans `text`; false when it is not of the narrow form, and then nothing is kept.
    bool Scan(std::string_view text);

    // Element 0 is the root element; the others follow in document order, so an element's
    // descendants are the elements after it up to its `end`.
    std::span<const Element> Elements() const { return {m_elements.data(), m_elementCount}; }
    std::span<const Attribute> AttributesOf(const Element& e) const {
        return {m_attributes.data() + e.firstAttribute, m_attributes.data() + e.attributeEnd};
    }
    std::size_t TextCapacity() const { return m_text.capacity(); }

private:
    Kernel m_kernel = Fastest();
    std::string m_text;
    // A bit per byte of the copy, a word per block of 64: the bytes that are no name character, then the
    // bytes that end a value.
    std::vector<std::uint64_t> m_masks;
    // The places of the bytes that end a value, in order.
    std::vector<std::uint32_t> m_ends;
    // Only ever grown: the scan's records are their first ones.
    std::vector<Element> m_elements;
    std::vector<Attribute> m_attributes;
    std::size_t m_elementCount = 0;
};

}  // namespace VornQel::TableReader
