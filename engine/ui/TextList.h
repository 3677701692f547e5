#pragma once
// A scrolling list of text paragraphs shown on one label (a chat log).
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A list of paragraphs on a label: the newest last, at most maxEntries (the oldest dropped first), showing
// the visibleLines lines that end scrollOffset lines above the newest (0: all lines).
class TextList : public Component {
    ENGINE_COMPONENT(TextList)
public:
    Ref<Label> m_label;  // the one on this object when not set
    int m_maxEntries = 50;
    int m_visibleLines = 0;

    void Add(std::string paragraph);
    void Clear();
    int Count() const { return static_cast<int>(m_paragraphs.size()); }
    const std::vector<std::string>& Paragraphs() const { return m_paragraphs; }
    // Lines scrolled back from the newest, clamped to what there is.
    int ScrollOffset() const { return m_scroll; }
    void Scroll(int lines);
    // A drag moves by whole lines of the label's font size.
    void OnDrag(Vector2 delta);

    static void Describe(TypeDescriber<TextList>& d);

protected:
    void Awake() override { Show(); }

private:
    std::vector<std::string> Lines() const;
    void Show();

    std::vector<std::string> m_paragraphs;
    int m_scroll = 0;
    float m_dragRest = 0.0f;
};

}  // namespace engine::ui
