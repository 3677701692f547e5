#include "data/TableReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/core/Utf8.h"

namespace VornQel::TableReader {
namespace {

// The blanks around a table value: spaces, tabs and line ends.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal of the form [-]digits[.digits] with at most seven digits: the digits as a whole number and a
// division by a power of ten, both exact in a float, give the correctly rounded value from_chars gives.
// False for any other form, which from_chars reads.
bool PlainDecimal(std::string_view text, float& value) {
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    std::size_t i = text.front() == '-' ? 1 : 0;
    const bool negative = i == 1;
    std::int32_t digits = 0;
    int count = 0;
    int fraction = 0;
    const std::size_t start = i;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++count) {
        if (count == 7) return false;  // before the sum could leave the int
        digits = digits * 10 + (text[i] - '0');
    }
    if (i == start) return false;
    if (i < text.size()) {
        if (text[i] != '.') return false;
        const std::size_t point = ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++count) {
            if (count == 7) return false;
            digits = digits * 10 + (text[i] - '0');
        }
        if (i == point || i != text.size()) return false;
        fraction = static_cast<int>(i - point);
    }
    value = static_cast<float>(digits) / kPowers[fraction];
    if (negative) value = -value;
    return true;
}

// A short, printable, quoted excerpt of a bad value, followed by what is wrong with it.
std::string Bad(std::string_view value, std::string_view what) {
    std::string out = "\"";
    for (char c : value.substr(0, 24)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (value.size() > 24) out += "...";
    out += "\" ";
    out += what;
    return out;
}

pugi::xml_node FindFirst(const pugi::xml_node& node, const char* name) {
    pugi::xml_node found;
    detail::Walk(node, [&](const pugi::xml_node& e, int) {
        if (!detail::IsElement(e, name)) return false;
        found = e;
        return true;
    });
    return found;
}

}  // namespace

namespace detail {

int LevelOf(pugi::xml_node node) {
    int level = 0;
    for (; node && node.type() != pugi::node_document; node = node.parent()) ++level;
    return level;
}

void TooDeep(std::string_view table) {
    throw TableLoadError((table.empty() ? std::string() : std::string(table) + ": ") +
                         "the document nests elements deeper than " + std::to_string(kMaxDepth) + " levels");
}

}  // namespace detail

void detail::Load(pugi::xml_document& doc, std::string_view text, std::string_view table) {
    if (!engine::IsValidUtf8(text))
        throw TableLoadError(std::string(table) + ": the document is not UTF-8 text");
    // The default options, less those that can change nothing in this text: with no '&' there is no
    // reference to expand and with no carriage return no line end to normalise, so the document comes
    // out the same and the parse is quicker. The parse works on a copy it owns, as load_buffer's would.
    unsigned options = pugi::parse_default;
    if (text.find('&') == std::string_view::npos) options &= ~pugi::parse_escapes;
    if (text.find('\r') == std::string_view::npos) options &= ~pugi::parse_eol;
    pugi::xml_parse_result result;
    void* copy = options == pugi::parse_default || text.empty()
                     ? nullptr
                     : pugi::get_memory_allocation_function()(text.size());
    if (copy) {
        std::memcpy(copy, text.data(), text.size());
        result = doc.load_buffer_inplace_own(copy, text.size(), options, pugi::encoding_utf8);
    }
    // A text that fails is parsed again as it always was, so that its error is the same.
    if (!copy || !result)
        result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result || !doc.document_element())
        throw TableLoadError(std::string(table) + ": the document is not well-formed XML (" +
                             result.description() + " at offset " + std::to_string(result.offset) + ")");
}

void Parse(pugi::xml_document& doc, std::string_view text, std::string_view table) {
    Parse(doc, text, table, [](const pugi::xml_node&) {});
}

namespace {

// Scans a text of the narrow form into the document; false for any other text, which takes the
// general parse.
bool ScanNarrowForm(Document& doc, std::string_view text, std::string_view table) {
    if (!engine::IsValidUtf8(text))
        throw TableLoadError(std::string(table) + ": the document is not UTF-8 text");
    return Document::s_statics.scanNarrowForm && doc.Scan().Scan(text);
}

// Scans whose documents are gone, for the next documents of the thread; a few are enough for documents
// read inside one another, and a scan of a very large text gives its memory back.
struct ScanPool {
    static constexpr std::size_t kKept = 4;
    static constexpr std::size_t kLargest = std::size_t{1} << 20;
    std::vector<std::unique_ptr<TableScan>> free;
};

ScanPool& Pool() {
    thread_local ScanPool pool;
    return pool;
}

}  // namespace

TableScan& Document::Scan() {
    if (!m_scan) {
        ScanPool& pool = Pool();
        if (pool.free.empty()) {
            m_scan = std::make_unique<TableScan>();
        } else {
            m_scan = std::move(pool.free.back());
            pool.free.pop_back();
        }
    }
    return *m_scan;
}

Document::~Document() {
    if (!m_scan) return;
    ScanPool& pool = Pool();
    if (pool.free.size() < ScanPool::kKept && m_scan->TextCapacity() <= ScanPool::kLargest)
        pool.free.push_back(std::move(m_scan));
}

void Parse(Document& doc, std::string_view text, std::string_view table) {
    doc.m_scanned = ScanNarrowForm(doc, text, table);
    if (!doc.m_scanned) Parse(doc.m_xml.emplace(), text, table);
}

std::vector<Node> ParseRecords(Document& doc, std::string_view text, std::string_view table,
                               const char* name) {
    std::vector<Node> out;
    doc.m_scanned = ScanNarrowForm(doc, text, table);
    if (doc.m_scanned) {
        return AllElements(doc.Root(), name);
    }
    Parse(doc.m_xml.emplace(), text, table, [&](const pugi::xml_node& node) {
        if (detail::IsElement(node, name)) out.emplace_back(node);
    });
    return out;
}

std::vector<pugi::xml_node> ParseRecords(pugi::xml_document& doc, std::string_view text,
                                         std::string_view table, const char* name) {
    std::vector<pugi::xml_node> out;
    Parse(doc, text, table, [&](const pugi::xml_node& node) {
        if (detail::IsElement(node, name)) out.push_back(node);
    });
    return out;
}

std::vector<pugi::xml_node> AllElements(const pugi::xml_node& node, const char* name) {
    std::vector<pugi::xml_node> out;
    EachElement(node, name, [&out](const pugi::xml_node& e) { out.push_back(e); });
    return out;
}

pugi::xml_node FirstElement(const pugi::xml_node& node, const char* name) { return FindFirst(node, name); }

pugi::xml_node RequiredChild(const pugi::xml_node& node, const char* name) {
    pugi::xml_node child = node.child(name);
    if (!child)
        throw TableLoadError(std::string(node.name()) + ": the required element <" + name + "> is missing");
    return child;
}

pugi::xml_node RequiredElement(const pugi::xml_node& node, const char* name) {
    pugi::xml_node found = FindFirst(node, name);
    if (!found) throw TableLoadError(std::string("the required element <") + name + "> is missing");
    return found;
}

std::vector<Node> AllElements(const Node& node, const char* name) {
    std::vector<Node> out;
    if (const TableScan* scan = node.Scan()) {
        // Counted first, so that the list is allocated once.
        const std::span<const TableScan::Element> elements = scan->Elements();
        const std::string_view wanted(name);
        const std::uint32_t first = node.ScannedIndex() + 1;
        const std::uint32_t end = elements[node.ScannedIndex()].end;
        std::size_t count = 0;
        for (std::uint32_t i = first; i < end; ++i) count += SameName(elements[i].name, wanted) ? 1 : 0;
        out.reserve(count);
        for (std::uint32_t i = first; i < end; ++i)
            if (SameName(elements[i].name, wanted)) out.emplace_back(*scan, i);
        return out;
    }
    EachElement(node, name, [&out](const Node& e) { out.push_back(e); });
    return out;
}

std::size_t CountElements(const Node& node, const char* name) {
    std::size_t count = 0;
    if (const TableScan* scan = node.Scan()) {
        const std::span<const TableScan::Element> elements = scan->Elements();
        const std::string_view wanted(name);
        const std::uint32_t end = elements[node.ScannedIndex()].end;
        for (std::uint32_t i = node.ScannedIndex() + 1; i < end; ++i)
            count += SameName(elements[i].name, wanted) ? 1 : 0;
        return count;
    }
    EachElement(node, name, [&count](const Node&) { ++count; });
    return count;
}

Node FirstElement(const Node& node, const char* name) {
    if (const TableScan* scan = node.Scan()) {
        const std::span<const TableScan::Element> elements = scan->Elements();
        const std::string_view wanted(name);
        for (std::uint32_t i = node.ScannedIndex() + 1; i < elements[node.ScannedIndex()].end; ++i)
            if (SameName(elements[i].name, wanted)) return Node(*scan, i);
        return Node();
    }
    return FindFirst(node.Xml(), name);
}

Node RequiredChild(const Node& node, const char* name) {
    const TableScan* scan = node.Scan();
    if (!scan) return RequiredChild(node.Xml(), name);
    const std::span<const TableScan::Element> elements = scan->Elements();
    const std::string_view wanted(name);
    // The children, each followed by its descendants.
    for (std::uint32_t i = node.ScannedIndex() + 1; i < elements[node.ScannedIndex()].end;
         i = elements[i].end)
        if (SameName(elements[i].name, wanted)) return Node(*scan, i);
    throw TableLoadError(std::string(node.Name()) + ": the required element <" + name + "> is missing");
}

Node RequiredElement(const Node& node, const char* name) {
    if (!node.Scan()) return RequiredElement(node.Xml(), name);
    const Node found = FirstElement(node, name);
    if (!found) throw TableLoadError(std::string("the required element <") + name + "> is missing");
    return found;
}

bool Node::Find(std::string_view attribute, std::string_view& value) const {
    if (m_scan) {
        for (const TableScan::Attribute& a : m_scan->AttributesOf(Scanned()))
            if (SameName(a.name, attribute)) {
                value = a.value;
                return true;
            }
        return false;
    }
    for (pugi::xml_attribute a = m_xml.first_attribute(); a; a = a.next_attribute())
        if (attribute == a.name()) {
            value = a.value();
            return true;
        }
    return false;
}

const char* Node::Value(std::string_view attribute) const {
    std::string_view value;
    return Find(attribute, value) ? value.data() : nullptr;
}

std::string Text(const Node& node, const char* attribute) { return std::string(TextView(node, attribute)); }

std::string_view TextView(const Node& node, const char* attribute) {
    std::string_view value;
    return node.Find(attribute, value) ? value : std::string_view("");
}

bool Has(const Node& node, const char* attribute) {
    std::string_view value;
    return node.Find(attribute, value);
}

void Fail(const Node& node, std::string_view attribute, std::string_view what) {
    std::string message = "<";
    message += node.Name();
    message += "> attribute \"";
    message += attribute;
    message += "\": ";
    message += what;
    throw TableLoadError(message);
}

namespace {

// The number readers answer through a reference and a flag rather than an optional, which the compiler
// returns through memory and reads back at a stall on every value.

bool ReadInteger(std::string_view text, std::int64_t& value) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // Most values are a few digits, which need no overflow checks; anything else goes to from_chars.
    if (const std::size_t sign = text.front() == '-' ? 1 : 0;
        text.size() > sign && text.size() - sign <= 18) {
        std::int64_t digits = 0;
        std::size_t i = sign;
        for (; i < text.size() && IsDigit(text[i]); ++i) digits = digits * 10 + (text[i] - '0');
        if (i == text.size()) {
            value = sign ? -digits : digits;
            return true;
        }
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ReadFloat(std::string_view text, float& value) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    if (PlainDecimal(text, value)) return true;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Infinity and NaN are no table values: they would poison every sum they enter.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

template <class T>
bool ReadIntegerIn(std::string_view piece, T& out) {
    std::int64_t v = 0;
    if (!ReadInteger(piece, v) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return false;
    out = static_cast<T>(v);
    return true;
}

// The first two pieces of the text split at every '-'; false when there is no '-'.
// A value is a few bytes: a loop in line finds a character sooner than a library search is called.
std::size_t Position(std::string_view text, char c, std::size_t from = 0) {
    std::size_t i = from;
    while (i < text.size() && text[i] != c) ++i;
    return i;  // text.size() when absent
}

bool RangePieces(std::string_view text, std::string_view& left, std::string_view& right) {
    const std::size_t dash = Position(text, '-');
    if (dash == text.size()) return false;
    left = text.substr(0, dash);
    const std::size_t end = Position(text, '-', dash + 1);
    right = text.substr(dash + 1, end - dash - 1);
    return true;
}

// A piece of bare digits that fits T, which is most of them; false for any other piece, which
// ReadIntegerIn then reads, errors and all.
template <class T>
bool QuickIntegerIn(std::string_view piece, T& out) {
    if (piece.empty() || piece.size() > 9) return false;
    std::int32_t v = 0;
    for (char c : piece) {
        if (!IsDigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    if constexpr (sizeof(T) < sizeof(std::int32_t))
        if (v > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(v);
    return true;
}

template <class T>
bool ReadPieceInteger(std::string_view piece, T& out) {
    return QuickIntegerIn(piece, out) || ReadIntegerIn(piece, out);
}

// With nothing to trim and no '+', ReadFloat comes to PlainDecimal first.
bool ReadPieceFloat(std::string_view piece, float& out) {
    if (!piece.empty() && !IsBlank(piece.front()) && !IsBlank(piece.back()) && piece.front() != '+' &&
        PlainDecimal(piece, out))
        return true;
    return ReadFloat(piece, out);
}

// The common pieces read where they are, up to the separator (',' in a list, '-' in a range) or the end
// that follows them: bare digits that fit T, or PlainDecimal's form, unsigned in a range, whose '-' parts
// its bounds. Null for any other piece, which the full reads then take. With kEnded the text is NUL-ended
// at `end`, so the digits are read up to the first that is none without a bound.
// In line: a piece is a few bytes, and a call cost about as much as reading it.
template <bool kEnded, char kSeparator = ',', class T>
[[gnu::always_inline]] inline const char* QuickIntegerPiece(const char* p, const char* end, T& out) {
    // Unsigned, so that a longer piece wraps harmlessly before its length refuses it.
    std::uint32_t v = 0;
    const char* const start = p;
    for (; (kEnded || p != end) && IsDigit(*p); ++p) v = v * 10 + static_cast<std::uint32_t>(*p - '0');
    if (p == start || p - start > 9 || (p != end && *p != kSeparator)) return nullptr;
    if (v > static_cast<std::uint32_t>(std::numeric_limits<T>::max())) return nullptr;
    out = static_cast<T>(v);
    return p;
}

template <bool kEnded, char kSeparator = ','>
[[gnu::always_inline]] inline const char* QuickFloatPiece(const char* p, const char* end, float& out) {
    // PlainDecimal's form and result. The digits are counted once at the end: a longer piece wraps the
    // sum, which is unsigned, and is refused all the same.
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const bool negative = kSeparator != '-' && (kEnded || p != end) && *p == '-';
    if (negative) ++p;
    const char* const start = p;
    std::uint32_t digits = 0;
    for (; (kEnded || p != end) && IsDigit(*p); ++p)
        digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
    const std::ptrdiff_t whole = p - start;
    if (whole == 0) return nullptr;
    std::ptrdiff_t fraction = 0;
    if (p != end && *p == '.') {
        const char* const point = ++p;
        for (; (kEnded || p != end) && IsDigit(*p); ++p)
            digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
        fraction = p - point;
        if (fraction == 0) return nullptr;
    }
    if ((p != end && *p != kSeparator) || whole + fraction > 7) return nullptr;
    out = static_cast<float>(digits) / kPowers[fraction];
    if (negative) out = -out;
    return p;
}

// Both bounds of "a-b", anything from a second '-' on ignored, when both have the common form; false
// for any other text, which the general read then takes, errors and all.
template <class T>
const char* QuickBound(const char* p, const char* end, T& out) {
    if constexpr (std::is_same_v<T, float>)
        return QuickFloatPiece<false, '-'>(p, end, out);
    else
        return QuickIntegerPiece<false, '-'>(p, end, out);
}
template <class T>
bool QuickRange(std::string_view text, NumberSection<T>& out) {
    const char* const end = text.data() + text.size();
    const char* p = QuickBound(text.data(), end, out.left);
    return p != nullptr && p != end && QuickBound(p + 1, end, out.right) != nullptr;
}

// Pieces between ',' each read by `Quick`, else by `Read`.
// The readers as objects, so that List calls them in line rather than through a pointer.
template <bool kEnded, class T>
struct IntegerPieces {
    const char* Quick(const char* p, const char* end, T& out) const {
        return QuickIntegerPiece<kEnded>(p, end, out);
    }
    bool Read(std::string_view piece, T& out) const { return ReadPieceInteger(piece, out); }
};
template <bool kEnded>
struct FloatPieces {
    const char* Quick(const char* p, const char* end, float& out) const {
        return QuickFloatPiece<kEnded>(p, end, out);
    }
    bool Read(std::string_view piece, float& out) const { return ReadPieceFloat(piece, out); }
};

constexpr std::string_view kNotInts = "is not a list of whole numbers";
constexpr std::string_view kNotFloats = "is not a list of numbers";
constexpr std::string_view kNotShorts = "is not a list of numbers from 0 to 65535";

// Reads the list: its values into `room` while they fit, and every value into `spill` once they do not;
// the number of values. Any bad piece fails the load.
// In line in each reader that calls it: a list is a few values, and the call cost nearly as much.
template <class T, class Pieces>
[[gnu::always_inline]] inline std::size_t Gather(const Node& node, std::string_view attribute,
                                                 std::string_view text, Pieces pieces, std::string_view what,
                                                 std::span<T> room, std::vector<T>& spill) {
    std::size_t count = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (;;) {
        T v{};
        const char* next = pieces.Quick(p, end, v);
        if (!next) {
            next = p;
            while (next != end && *next != ',') ++next;
            // Read into a value of its own, so that `v` stays in a register on the common path.
            T read{};
            if (!pieces.Read(std::string_view(p, static_cast<std::size_t>(next - p)), read))
                Fail(node, attribute, Bad(text, what));
            v = read;
        }
        if (count < room.size()) {
            room[count] = v;
        } else {
            if (count == room.size()) spill.assign(room.begin(), room.end());
            spill.push_back(v);
        }
        ++count;
        if (next == end) break;
        p = next + 1;
    }
    return count;
}

// Reads the list into `out`, which it replaces. The values gather on the stack, so that the list is
// allocated once at its size.
template <class T, class Pieces>
void List(const Node& node, std::string_view attribute, std::string_view text, Pieces pieces,
          std::string_view what, std::vector<T>& out) {
    std::array<T, 32> gathered;
    std::vector<T> spill;
    const std::size_t count = Gather<T>(node, attribute, text, pieces, what, std::span<T>(gathered), spill);
    if (count <= gathered.size())
        out.assign(gathered.begin(), gathered.begin() + static_cast<std::ptrdiff_t>(count));
    else
        out = std::move(spill);
}

template <class T, class Pieces>
std::vector<T> List(const Node& node, std::string_view attribute, std::string_view text, Pieces pieces,
                    std::string_view what) {
    std::vector<T> out;
    List(node, attribute, text, pieces, what, out);
    return out;
}

}  // namespace

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    if (!ReadInteger(text, value)) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    if (!ReadFloat(text, value)) return std::nullopt;
    return value;
}

namespace Value {

std::int32_t Int(const Node& node, std::string_view attribute, std::string_view text) {
    std::int32_t v = 0;
    if (!ReadIntegerIn(text, v)) Fail(node, attribute, Bad(text, "is not a whole number"));
    return v;
}

std::uint16_t UInt16(const Node& node, std::string_view attribute, std::string_view text) {
    std::uint16_t v = 0;
    if (!ReadIntegerIn(text, v)) Fail(node, attribute, Bad(text, "is not a number from 0 to 65535"));
    return v;
}

float Float(const Node& node, std::string_view attribute, std::string_view text) {
    float v = 0;
    if (!ReadFloat(text, v)) Fail(node, attribute, Bad(text, "is not a number"));
    return v;
}

NumberSection<float> FloatRange(const Node& node, std::string_view attribute, std::string_view text) {
    std::string_view left, right;
    if (!RangePieces(text, left, right)) Fail(node, attribute, Bad(text, "is not a range a-b"));
    float l = 0, r = 0;
    if (!ReadPieceFloat(left, l) || !ReadPieceFloat(right, r))
        Fail(node, attribute, Bad(text, "is not a range of numbers"));
    return {l, r};
}

NumberSection<int> IntRange(const Node& node, std::string_view attribute, std::string_view text) {
    std::string_view left, right;
    if (!RangePieces(text, left, right)) Fail(node, attribute, Bad(text, "is not a range a-b"));
    int l = 0, r = 0;
    if (!ReadPieceInteger(left, l) || !ReadPieceInteger(right, r))
        Fail(node, attribute, Bad(text, "is not a range of whole numbers"));
    return {l, r};
}

NumberSection<float> QuickFloatRange(const Node& node, std::string_view attribute, std::string_view text) {
    NumberSection<float> out;
    return QuickRange(text, out) ? out : FloatRange(node, attribute, text);
}

NumberSection<int> QuickIntRange(const Node& node, std::string_view attribute, std::string_view text) {
    NumberSection<int> out;
    return QuickRange(text, out) ? out : IntRange(node, attribute, text);
}

std::vector<int> IntList(const Node& node, std::string_view attribute, std::string_view text) {
    return List<int>(node, attribute, text, IntegerPieces<false, int>{}, kNotInts);
}

std::vector<float> FloatList(const Node& node, std::string_view attribute, std::string_view text) {
    return List<float>(node, attribute, text, FloatPieces<false>{}, kNotFloats);
}

std::vector<std::uint16_t> UInt16List(const Node& node, std::string_view attribute, std::string_view text) {
    return List<std::uint16_t>(node, attribute, text, IntegerPieces<false, std::uint16_t>{}, kNotShorts);
}

}  // namespace Value

std::int32_t Int(const Node& node, const char* attribute) {
    return Value::Int(node, attribute, TextView(node, attribute));
}

std::uint16_t UInt16(const Node& node, const char* attribute) {
    return Value::UInt16(node, attribute, TextView(node, attribute));
}

float Float(const Node& node, const char* attribute) {
    return Value::Float(node, attribute, TextView(node, attribute));
}

NumberSection<float> FloatRange(const Node& node, const char* attribute) {
    return Value::FloatRange(node, attribute, TextView(node, attribute));
}

NumberSection<int> IntRange(const Node& node, const char* attribute) {
    return Value::IntRange(node, attribute, TextView(node, attribute));
}

std::vector<int> IntList(const Node& node, const char* attribute) {
    return Value::IntList(node, attribute, TextView(node, attribute));
}

std::vector<float> FloatList(const Node& node, const char* attribute) {
    return Value::FloatList(node, attribute, TextView(node, attribute));
}

std::vector<std::uint16_t> UInt16List(const Node& node, const char* attribute) {
    return Value::UInt16List(node, attribute, TextView(node, attribute));
}

Attributes::Attributes(const Node& node, std::span<const std::string_view> names)
    : m_node(node), m_names(names.first(std::min(names.size(), kMaxNames))) {
    if (const TableScan* scan = node.Scan()) {
        const std::span<const TableScan::Attribute> attributes = scan->AttributesOf(node.Scanned());
        m_scanned = attributes.data();
        m_count = static_cast<std::uint32_t>(attributes.size());
        return;
    }
    const std::size_t count = m_names.size();
    std::fill_n(m_values.begin(), count, nullptr);
    std::size_t next = 0;  // documents mostly write the names in the list's order
    node.EachAttribute([&](std::string_view name, const char* value) {
        for (std::size_t tried = 0; tried < count; ++tried) {
            const std::size_t i = next + tried < count ? next + tried : next + tried - count;
            if (!SameName(name, m_names[i])) continue;
            if (!m_values[i]) m_values[i] = value;
            next = i + 1;
            break;
        }
        if (next == count) next = 0;
    });
}

// The values Find gives are NUL-ended in the document, so their lists are read without a bound.
std::vector<int> Attributes::IntList(std::string_view name) const {
    std::vector<int> out;
    IntList(name, out);
    return out;
}

std::vector<float> Attributes::FloatList(std::string_view name) const {
    std::vector<float> out;
    FloatList(name, out);
    return out;
}

std::vector<std::uint16_t> Attributes::UInt16List(std::string_view name) const {
    std::vector<std::uint16_t> out;
    UInt16List(name, out);
    return out;
}

void Attributes::IntList(std::string_view name, std::vector<int>& into) const {
    List(m_node, name, EndedText(name), IntegerPieces<true, int>{}, kNotInts, into);
}

void Attributes::FloatList(std::string_view name, std::vector<float>& into) const {
    List(m_node, name, EndedText(name), FloatPieces<true>{}, kNotFloats, into);
}

void Attributes::UInt16List(std::string_view name, std::vector<std::uint16_t>& into) const {
    List(m_node, name, EndedText(name), IntegerPieces<true, std::uint16_t>{}, kNotShorts, into);
}

std::size_t Attributes::Gather(std::string_view name, std::span<int> room, std::vector<int>& spill) const {
    return TableReader::Gather(m_node, name, EndedText(name), IntegerPieces<true, int>{}, kNotInts, room,
                               spill);
}

std::size_t Attributes::Gather(std::string_view name, std::span<float> room,
                               std::vector<float>& spill) const {
    return TableReader::Gather(m_node, name, EndedText(name), FloatPieces<true>{}, kNotFloats, room, spill);
}

std::size_t Attributes::Gather(std::string_view name, std::span<std::uint16_t> room,
                               std::vector<std::uint16_t>& spill) const {
    return TableReader::Gather(m_node, name, EndedText(name), IntegerPieces<true, std::uint16_t>{},
                               kNotShorts, room, spill);
}

bool Attributes::PassedOver(std::string_view name) const {
    for (std::size_t i = 0; i < m_next; ++i)
        if (SameName(m_scanned[i].name, name)) return true;
    return false;
}

const std::string_view* Attributes::SearchScanned(std::string_view name) const {
    // A read mostly skips at most one attribute the record does not keep: the one after it is the value
    // unless an attribute before it has the name.
    if (const std::size_t i = m_next + 1; i < m_count && SameName(m_scanned[i].name, name) &&
                                          !SameName(m_scanned[m_next].name, name) &&
                                          !((m_passed & NameBit(name)) && PassedOver(name))) {
        m_passed |= NameBit(m_scanned[m_next].name) | NameBit(name);
        m_next = i + 1;
        return &m_scanned[i].value;
    }
    // From the first, so that a repeated name gives its first value.
    for (std::size_t i = 0; i < m_count; ++i) {
        if (!SameName(m_scanned[i].name, name)) continue;
        // Reads mostly go on from here: the attributes passed on the way count as passed over.
        for (; m_next <= i; ++m_next) m_passed |= NameBit(m_scanned[m_next].name);
        return &m_scanned[i].value;
    }
    return nullptr;
}

const std::string_view* Attributes::Search(std::string_view name) const {
    const std::size_t count = m_names.size();
    const auto at = [&](std::size_t i) {
        m_next = i + 1;
        return Found(m_values[i]);
    };
    // Reads name the list's own literals, so the same text is found first by where it is.
    for (std::size_t i = 0; i < count; ++i)
        if (m_names[i].data() == name.data() && m_names[i].size() == name.size()) return at(i);
    for (std::size_t i = 0; i < count; ++i)
        if (m_names[i] == name) return at(i);
    if (!m_node.Find(name, m_found)) return nullptr;
    return &m_found;
}

}  // namespace VornQel::TableReader
