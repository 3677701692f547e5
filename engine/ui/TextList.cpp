/*
 * Keeps paragraphs and writes a window of their lines to a label. Adding, clearing and scrolling
 * each end in Show, which splits the paragraphs anew, clamps the scroll offset and rebuilds the
 * text. The offset counts back from the newest line, so a list at 0 follows new paragraphs.
 */
#include "engine/ui/TextList.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void TextList::Describe(TypeDescriber<TextList>& d) {
    d.Param("label", &TextList::m_label);
    d.Param("maxEntries", &TextList::m_maxEntries);
    d.Param("visibleLines", &TextList::m_visibleLines);
    d.Message("OnDrag", &TextList::OnDrag);
}

void TextList::Add(std::string paragraph) {
    m_paragraphs.push_back(std::move(paragraph));
    // maxEntries of 0 or less keeps nothing.
    const std::size_t keep = static_cast<std::size_t>(std::max(0, m_maxEntries));
    if (m_paragraphs.size() > keep)
        m_paragraphs.erase(m_paragraphs.begin(), m_paragraphs.end() - static_cast<std::ptrdiff_t>(keep));
    Show();
}

void TextList::Clear() {
    m_paragraphs.clear();
    m_scroll = 0;
    Show();
}

std::vector<std::string> TextList::Lines() const {
    std::vector<std::string> lines;
    for (const auto& p : m_paragraphs) {
        std::size_t start = 0;
        // A trailing break yields an empty last line, and an empty paragraph still takes up one
        // line.
        for (std::size_t end; (end = p.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(p.substr(start, end - start));
        lines.push_back(p.substr(start));
    }
    return lines;
}

void TextList::Scroll(int lines) {
    m_scroll += lines;
    Show();
}

void TextList::OnDrag(Vector2 delta) {
    const Label* label = m_label ? m_label.Get() : GetComponent<Label>();
    const float lineHeight = label && label->m_fontSize > 0 ? static_cast<float>(label->m_fontSize) : 20.0f;
    // A NaN or infinity would stay in m_dragRest and spoil later drags.
    if (!std::isfinite(delta.y)) return;
    // Dragging up shows older lines; the remainder carries to the next step.
    m_dragRest += delta.y / lineHeight;
    // At a line height of 20, a drag of 30 scrolls 1 line and keeps 0.5; a further 10 completes
    // the next line.
    const int whole = static_cast<int>(m_dragRest);
    m_dragRest -= static_cast<float>(whole);
    if (whole != 0) Scroll(whole);
}

void TextList::Show() {
    const std::vector<std::string> lines = Lines();
    const int count = static_cast<int>(lines.size());
    const int visible = m_visibleLines > 0 ? std::min(m_visibleLines, count) : count;
    // visible is at most count, so the upper bound is never negative. With 10 lines, 4 visible and
    // an offset of 2, the indices 4 to 7 are shown.
    m_scroll = std::clamp(m_scroll, 0, count - visible);
    Label* label = m_label ? m_label.Get() : GetComponent<Label>();
    if (!label) return;
    std::string text;
    const int end = count - m_scroll;
    for (int i = end - visible; i < end; ++i) {
        if (i > end - visible) text += '\n';
        text += lines[static_cast<std::size_t>(i)];
    }
    label->Text(std::move(text));
}

}  // namespace engine::ui
