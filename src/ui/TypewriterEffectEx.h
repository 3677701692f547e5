#pragma once
// Reveals a label's text one character at a time in real time: charsPerSecond characters a second, with a
// pause four times as long after a line break, "!", "." or "?".
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class TypewriterEffectEx : public engine::Component {
    ENGINE_COMPONENT(TypewriterEffectEx)
public:
    int charsPerSecond = 60;
    engine::Ref<engine::ui::Label> mLabel;
    std::string mText;
    int mOffset = 0;         // characters shown
    double mNextChar = 0.0;  // real time of the next character

    // Takes the label's text as the text to type, empties the label and starts again at once.
    void Reset();
    // Every character has been revealed.
    bool ShowFinish() const { return mOffset >= Length(); }

    static void Describe(engine::TypeDescriber<TypewriterEffectEx>& d) {
        d.Param("charsPerSecond", &TypewriterEffectEx::charsPerSecond);
    }

protected:
    void Update() override;

private:
    bool Take();
    int Length() const;
    std::size_t ByteOffset(int characters) const;
};

}  // namespace VornQel
