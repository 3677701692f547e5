#pragma once
// A reader of the narrow form the server tables are written in: an optional XML declaration, one root
// element, elements with double-quoted attributes nested inside it, blanks and comments between them,
// nothing else.
// It builds no general document: the elements in document order, each with its attributes, on three
// allocations. Whatever the form does not allow (text content, comments, CDATA, references, other quotes,
// carriage returns, tabs or line ends inside a value, an unended comment, a deep nesting, a mismatched end
// tag, ...) makes the scan give up, and the reader then parses the text as a general XML document, which
// gives that text its errors, its defaults and its normalised values exactly as before.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VornQel::TableReader {

// Whether two short texts (names) are equal: the lengths first, then the characters in line, without the
// call a library comparison costs on texts of a few bytes.
inline bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

class TableScan {
public:
    // Deeper than this the scan gives up; no table nests more than a few levels.
    static constexpr int kMaxLevels = 64;

    struct Attribute {
        std::string_view name;
        const char* value;  // NUL-ended in the scan's own copy of the text
    };
    struct Element {
        std::string_view name;
        std::uint32_t parent;  // kNone for the root element
        std::uint32_t end;     // one past its last descendant
        std::uint32_t firstAttribute;
        std::uint32_t attributeEnd;
    };
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // Scans `text`; false when it is not of the narrow form, and then nothing is kept.
    bool Scan(std::string_view text);

    // Element 0 is the root element; the others follow in document order, so an element's
    // descendants are the elements after it up to its `end`.
    std::span<const Element> Elements() const { return m_elements; }
    std::span<const Attribute> AttributesOf(const Element& e) const {
        return std::span<const Attribute>(m_attributes)
            .subspan(e.firstAttribute, e.attributeEnd - e.firstAttribute);
    }

private:
    bool ScanElements(char* p, const char* end);

    std::string m_text;
    std::vector<Element> m_elements;
    std::vector<Attribute> m_attributes;
};

}  // namespace VornQel::TableReader
