/*
 * Types a label's text by writing an ever longer prefix of it back into the label. Take captures
 * the label and its text on first use, Reset starts over with the label's present text, and each
 * Update reveals at most one character. mOffset counts characters while mText is indexed in bytes,
 * so ByteOffset converts between the two.
 */
#include "ui/TypewriterEffectEx.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace VornQel {
namespace {

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx; skipping them counts
// characters instead of bytes.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

bool TypewriterEffectEx::Take() {
    if (mLabel) return true;
    engine::ui::Label* label = GetComponent<engine::ui::Label>();
    if (!label) return false;
    mLabel = label;
    // Colour tags are typed as they are, so the text is counted as it is shown.
    label->m_supportEncoding = false;
    mText = label->ProcessedText();
    return true;
}

int TypewriterEffectEx::Length() const {
    return static_cast<int>(
        std::count_if(mText.begin(), mText.end(), [](char c) { return !Continuation(c); }));
}

// Byte index at which the given character starts, or the text's size when there are no more
// characters. In "aé!" character 2 starts at byte 3, because é takes two bytes; cutting there
// can't split a character.
std::size_t TypewriterEffectEx::ByteOffset(int characters) const {
    std::size_t i = 0;
    for (int n = 0; i < mText.size(); ++i)
        if (!Continuation(mText[i]) && n++ == characters) break;
    return i;
}

void TypewriterEffectEx::Reset() {
    if (!Take()) return;
    mText = mLabel->Text();
    mLabel->Text("");
    mOffset = 0;
    mNextChar = 0.0;
}

void TypewriterEffectEx::Update() {
    if (!Take() || ShowFinish()) return;
    const double now = engine::Clock::RealtimeSinceStartup();
    if (now + engine::Clock::kDueTolerance < mNextChar) return;
    // The raised value is written back to the field; a rate of 0 would otherwise divide by zero in
    // the next line.
    charsPerSecond = std::max(1, charsPerSecond);
    double delay = 1.0 / charsPerSecond;
    // ShowFinish was false above, so the offset lies inside the text. The character now being
    // revealed sets the wait before the next one: at 60 a second that is 1/60 s, or 4/60 s after a
    // full stop.
    const char revealed = mText[ByteOffset(mOffset)];
    if (revealed == '\n' || revealed == '!' || revealed == '.' || revealed == '?') delay *= 4.0;
    mNextChar = now + delay;
    ++mOffset;
    mLabel->Text(mText.substr(0, ByteOffset(mOffset)));
}

}  // namespace VornQel
