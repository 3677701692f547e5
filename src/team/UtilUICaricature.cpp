/*
 * Plays the comic as a chain of alpha tweens in which the end of one fade starts the next. Each
 * fade carries the name of the step to call when it finishes, and that step picks the next picture
 * and direction. No timer or counter holds the position, so the chain lives entirely in these step
 * names. Note that "FadeOut" here makes a picture appear and "FadeIn" makes it vanish.
 */
#include "team/UtilUICaricature.h"

#include "engine/ui/Tween.h"
#include "ui/SceneManager.h"

namespace VornQel {

void UtilUICaricature::Describe(engine::TypeDescriber<UtilUICaricature>& d) {
    d.Param("textures", &UtilUICaricature::textures);
    // These names must match the strings passed to TargetFadeOut and TargetFadeIn, since the tween
    // knows its next step by name alone.
    d.Message("Texture1FadeOutFinished", &UtilUICaricature::Texture1FadeOutFinished);
    d.Message("Texture1FadeInFinished", &UtilUICaricature::Texture1FadeInFinished);
    d.Message("Texture2FadeOutFinished", &UtilUICaricature::Texture2FadeOutFinished);
    d.Message("Texture3FadeInFinished", &UtilUICaricature::Texture3FadeInFinished);
    d.Message("Texture3FadeOutFinished", &UtilUICaricature::Texture3FadeOutFinished);
}

// Gives nullptr for an index past the end as well as for an unlinked entry.
engine::SceneObject* UtilUICaricature::Picture(std::size_t i) const {
    return i < textures.size() && textures[i] ? &textures[i]->GetObject() : nullptr;
}

void UtilUICaricature::Start() {
    // Picture 1 opaque, the others transparent; then picture 1 comes in from transparent.
    for (std::size_t i = 0; i < textures.size(); ++i)
        if (textures[i]) textures[i]->Alpha(i == 0 ? 1.0f : 0.0f);
    TargetFadeOut(Picture(0), "Texture1FadeOutFinished");
}

void UtilUICaricature::Fade(engine::SceneObject* go, float from, float to, float duration,
                            const std::string& onFinishEvent) {
    // Without a picture no tween starts, and so onFinishEvent is not called either.
    if (!go) return;
    auto* tween = go->GetComponent<engine::ui::TweenAlpha>();
    // Pictures 1 and 2 are faded twice and reuse their first tween, which is why the fields below
    // are all set anew.
    if (!tween) tween = go->AddComponent<engine::ui::TweenAlpha>();
    tween->m_from = from;
    tween->m_to = to;
    tween->m_duration = duration;
    tween->m_style = engine::ui::Tweener::Style::Once;
    // The finish call goes to this component's object, where the steps are, and not to the picture
    // that carries the tween.
    tween->m_eventReceiver = &GetObject();
    tween->m_callWhenFinished = onFinishEvent;
    // Rewinds after the new range is set; a reused tween has already run to its end.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void UtilUICaricature::TargetFadeOut(engine::SceneObject* go, const std::string& onFinishEvent) {
    Fade(go, 0.0f, 1.0f, kFadeOutSeconds, onFinishEvent);
}

void UtilUICaricature::TargetFadeIn(engine::SceneObject* go, const std::string& onFinishEvent) {
    Fade(go, 1.0f, 0.0f, kFadeInSeconds, onFinishEvent);
}

// Picture 1 has come in: it goes again.
void UtilUICaricature::Texture1FadeOutFinished() { TargetFadeIn(Picture(0), "Texture1FadeInFinished"); }

// Picture 1 has gone: picture 2 comes in.
void UtilUICaricature::Texture1FadeInFinished() { TargetFadeOut(Picture(1), "Texture2FadeOutFinished"); }

// Picture 2 has come in: it goes again.
void UtilUICaricature::Texture2FadeOutFinished() { TargetFadeIn(Picture(1), "Texture3FadeInFinished"); }

// Picture 2 has gone: picture 3 comes in, and stays.
void UtilUICaricature::Texture3FadeInFinished() { TargetFadeOut(Picture(2), "Texture3FadeOutFinished"); }

// Picture 3 has come in: back to the home screen.
void UtilUICaricature::Texture3FadeOutFinished() {
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("UIBase");
}

}  // namespace VornQel
