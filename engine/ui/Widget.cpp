/*
 * Works out where widgets lie, whether they show, how wide their text runs and what natural size a
 * sprite has. Pivot and size give a local rectangle, its corners go through the object's
 * transform, and the bounds functions gather those corners over a subtree. Alpha and depth depend
 * on a panel that is looked up again on each call. Text loses its mark-up before it is measured by
 * code point. Parsed atlases are shared by path through one cache, which ResetCache empties.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Math.h"
#include "engine/ui/Panel.h"

namespace engine::ui {
namespace {

// The transparent comparator lets Load search by string_view without building a string first.
std::map<std::string, std::shared_ptr<const Atlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> cache;
    return cache;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the mark-up tag at text[i] ('['), or 0 when the bracket starts plain text.
std::size_t TagLength(std::string_view text, std::size_t i) {
    // Searching for the nearest ']' means "[[b]" fails at its first bracket, and the caller then
    // finds "[b]" at the second. The length counts both brackets: "[ff0000]" gives 8.
    const std::size_t close = text.find(']', i);
    if (close == std::string_view::npos) return 0;
    const std::string_view inner = text.substr(i + 1, close - i - 1);
    const bool colour =
        (inner.size() == 6 || inner.size() == 8) && std::all_of(inner.begin(), inner.end(), IsHex);
    static constexpr std::string_view kStyles[] = {"-", "b", "/b", "i", "/i", "u", "/u", "s", "/s"};
    const bool style = std::find(std::begin(kStyles), std::end(kStyles), inner) != std::end(kStyles);
    return colour || style ? close - i + 1 : 0;
}

// Decodes one UTF-8 code point at text[i] and moves i past it; a malformed byte counts as one character.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = c < 0x80             ? 1
                         : (c & 0xE0) == 0xC0 ? 2
                         : (c & 0xF0) == 0xE0 ? 3
                         : (c & 0xF8) == 0xF0 ? 4
                                              : 1;
    // A sequence cut off by the end of the text is read as one byte, so the loop below stays
    // inside the text.
    if (i + length > text.size()) length = 1;
    // The mask drops the length bits of the lead byte. For E4 B8 AD it keeps 4, and the loop then
    // makes 0x138 and finally 0x4E2D.
    char32_t cp = length == 1 ? c : (c & (0xFF >> (length + 1)));
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    return cp;
}

// East Asian scripts and full-width forms take a whole em.
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

// The first point replaces the box instead of growing it, so the caller's fallback position never
// stretches the result.
void Encapsulate(Bounds& box, bool& any, const Vector3& p) {
    if (!any) {
        box = Bounds(p, Vector3::Zero());
        any = true;
    } else {
        box.Encapsulate(p);
    }
}

}  // namespace

Vector2 PivotOffset(Pivot pivot) {
    // Relies on the enum's row-by-row numbering: Bottom is 7, so column 1 and row 2 give (0.5, 0).
    const int index = static_cast<int>(pivot);
    const int column = index % 3, row = index / 3;
    return {column * 0.5f, 1.0f - row * 0.5f};
}

// ---- Widget ----

Rect Widget::LocalRect() const {
    // Puts the pivot at the object's origin: a 100 by 40 widget with pivot TopLeft starts at (0,
    // -40).
    const Vector2 p = PivotOffset(m_pivot);
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    return Rect(-p.x * w, -p.y * h, w, h);
}

std::array<Vector3, 4> Widget::LocalCorners() const {
    const Rect r = LocalRect();
    return {Vector3(r.XMin(), r.YMin()), Vector3(r.XMin(), r.YMax()), Vector3(r.XMax(), r.YMax()),
            Vector3(r.XMax(), r.YMin())};
}

std::array<Vector3, 4> Widget::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& c : corners) c = GetTransform().TransformPoint(c);
    return corners;
}

Panel* Widget::GetPanel() const { return Panel::Find(GetObject()); }

int Widget::PanelDepth() const {
    const Panel* p = GetPanel();
    // A widget without a panel sorts as if its panel had depth 0.
    return p ? p->m_depth : 0;
}

float Widget::FinalAlpha() const {
    if (!IsActiveAndEnabled()) return 0.0f;
    const Panel* p = GetPanel();
    return m_color.a * (p ? p->FinalAlpha() : 1.0f);
}

bool Widget::IsVisible() const { return FinalAlpha() > 0.001f; }

Bounds Widget::AbsoluteBounds(const SceneObject& object) {
    Bounds box(object.GetTransform().Position(), Vector3::Zero());
    bool any = false;
    for (const Widget* w : object.GetComponentsInChildren<Widget>())
        if (w->Enabled())
            for (const Vector3& c : w->WorldCorners()) Encapsulate(box, any, c);
    return box;
}

// Each world corner is converted on its own, so the box fits the axes of relativeTo even when that
// transform is rotated.
Bounds Widget::RelativeBounds(const Transform& relativeTo, const SceneObject& content) {
    Bounds box(relativeTo.InverseTransformPoint(content.GetTransform().Position()), Vector3::Zero());
    bool any = false;
    for (const Widget* w : content.GetComponentsInChildren<Widget>())
        if (w->Enabled())
            for (const Vector3& c : w->WorldCorners())
                Encapsulate(box, any, relativeTo.InverseTransformPoint(c));
    return box;
}

// ---- Label ----

std::string Label::StripSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '[')
            if (std::size_t n = TagLength(text, i)) {
                // Output is not scanned again: "[[b]b]" becomes "[b]", which stays as text.
                i += n;
                continue;
            }
        out += text[i++];
    }
    return out;
}

std::string Label::ProcessedText() const { return m_supportEncoding ? StripSymbols(m_text) : m_text; }

float Label::OneLineWidth() const {
    const std::string shown = ProcessedText();
    const float em = static_cast<float>(m_fontSize);
    float width = 0.0f;
    for (std::size_t i = 0; i < shown.size();) {
        const char32_t cp = NextCodePoint(shown, i);
        if (cp == U'\n' || cp == U'\r') continue;
        // At font size 20, two Latin letters and one Chinese character measure 10 + 10 + 20 = 40.
        width += IsWide(cp) ? em : em * 0.5f;
    }
    return width;
}

// ---- Atlas and Sprite ----

const std::pair<int, int>* Atlas::Find(std::string_view sprite) const {
    auto it = m_sprites.find(sprite);
    return it == m_sprites.end() ? nullptr : &it->second;
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view path) {
    // Only successful loads are cached, so a path that failed is read again on the next call.
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (!doc.load_buffer(text->data(), text->size()) || !(root = doc.child("Atlas"))) {
        Log::Error("Atlas " + std::string(path) + " is not an atlas document");
        return nullptr;
    }
    auto atlas = std::make_shared<Atlas>();
    atlas->m_name = std::string(path);
    // A repeated sprite name keeps the last size, and a missing width or height reads as 0.
    for (auto s : root.children("Sprite"))
        atlas->m_sprites[s.attribute("name").value()] = {s.attribute("width").as_int(),
                                                         s.attribute("height").as_int()};
    Cache()[std::string(path)] = atlas;
    return atlas;
}

// Atlases still held by callers stay alive; later loads read the documents again.
void Atlas::ResetCache() { Cache().clear(); }

void Sprite::FillAmount(float amount) { m_fillAmount = Math::Clamp01(amount); }

void Sprite::MakePixelPerfect() {
    auto atlas = m_atlasPath.empty() ? nullptr : Atlas::Load(m_atlasPath);
    // The size points into the atlas's map, so the local shared pointer must outlive its use.
    const std::pair<int, int>* size = atlas ? atlas->Find(m_spriteName) : nullptr;
    if (!size) return;
    m_width = size->first;
    m_height = size->second;
}

}  // namespace engine::ui
