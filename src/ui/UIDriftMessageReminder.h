#pragma once
// The drift toast: a short text that slides up from the lower part of the screen while fading in, stays,
// then fades out. A new text restarts it from the drift-in. The tweens run on unscaled time; the hold is
// counted in game time.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UIDriftMessageReminder : public engine::Component {
    ENGINE_COMPONENT(UIDriftMessageReminder)
public:
    engine::Ref<engine::ui::TweenAlpha> tweenAlpha;
    engine::Ref<engine::ui::TweenPosition> tweenPos;
    engine::Ref<engine::ui::Label> label;
    float startPosYOfScreenHeightPercent = 0.3f;
    float endPosYOfScreenHeightPercent = 0.5f;
    float driftPosAndFadeInDurationSec = 0.5f;
    float continueSec = 1.5f;
    float fadeOutSec = 0.5f;
    // Local heights (origin at the screen's centre, screen pixels), worked out when the toast is created.
    float startPosY = 0.0f;
    float endPosY = 0.0f;
    // Game time at which the current toast started; -1 when none is pending.
    float fStartTime = -1.0f;

    void UpdateLabel(const std::string& text);
    // Starts (or restarts) the toast.
    void Do();
    void SetLabelSize(int fontSize);

    static void Describe(engine::TypeDescriber<UIDriftMessageReminder>& d);

protected:
    void Awake() override;
    void Update() override;

private:
    bool m_placed = false;
    void Place();
};

}  // namespace VornQel
