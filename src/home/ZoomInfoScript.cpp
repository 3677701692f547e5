/*
 * Plays a scale tween between normal and double size, started by ZoomIn and ZoomOut or by the two
 * flags that Update polls. Both directions restart the same tween through Zoom.
 */
#include "home/ZoomInfoScript.h"

namespace VornQel {

void ZoomInfoScript::Awake() {
    if (!targetCompent) targetCompent = &GetObject();
    tweenScale = GetComponent<engine::ui::TweenScale>();
    if (engine::ui::TweenScale* tween = tweenScale.Get()) {
        // The tween is set to play once and left disabled, so nothing moves before the first zoom.
        tween->m_style = engine::ui::Tweener::Style::Once;
        tween->m_delay = 0;
        tween->Enabled(false);
    }
}

void ZoomInfoScript::Update() {
    // With both flags set in one frame the zoom out is started last and replaces the zoom in.
    if (bZoomIn) {
        bZoomIn = false;
        ZoomIn(1);
    }
    if (bZoomOut) {
        bZoomOut = false;
        ZoomOut(1);
    }
}

void ZoomInfoScript::ZoomIn(float durationTime) { Zoom(durationTime, {1, 1, 1}, {2, 2, 1}); }

void ZoomInfoScript::ZoomOut(float durationTime) { Zoom(durationTime, {2, 2, 1}, {1, 1, 1}); }

void ZoomInfoScript::Zoom(float durationTime, const engine::Vector3& from, const engine::Vector3& to) {
    engine::ui::TweenScale* tween = tweenScale.Get();
    if (!tween) {
        // A tween that is gone is made again on the target, to play from the next zoom on.
        if (targetCompent) tweenScale = targetCompent->AddComponent<engine::ui::TweenScale>();
        if (tweenScale) tweenScale->Enabled(false);
        return;
    }
    // Each zoom starts from its fixed scale, not from the present one.
    tween->ResetToBeginning();
    tween->m_duration = durationTime;
    tween->m_from = from;
    tween->m_to = to;
    tween->PlayForward();
}

}  // namespace VornQel
