#pragma once
// The full-screen cover of "Fade Anchor" that hides every scene switch: an alpha tween between clear (0)
// and covered (1) on unscaled time. It survives scene loads.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Tween.h"

namespace VornQel {

class FadeInfoScript : public engine::Component {
    ENGINE_COMPONENT(FadeInfoScript)
public:
    engine::Ref<engine::ui::TweenAlpha> tweenAlpha;
    // When set, its alpha tween drives the cover; else the tween of the child "Panel/Sprite".
    engine::Ref<engine::SceneObject> targetCompent;
    bool bFadeIn = false;
    bool bFadeOut = false;

    // The fade of "Fade Anchor", looked up again once the cached one is gone.
    static FadeInfoScript* Instance();

    // Covers the screen: 0 at once, then to 1 over the duration.
    void FadeOut(float duration);
    // Clears the screen: 1 at once, then to 0 over the duration.
    void FadeIn(float duration);
    // The message sent to the receiver when the tween finishes; a null receiver and "" clear it.
    void SubFinishEvent(engine::SceneObject* receiver, const std::string& message);
    // Adds a finish callback, dropped once the receiver is destroyed.
    void SubFinishEvent(engine::Object* receiver, std::function<void()> callback);

    static void Describe(engine::TypeDescriber<FadeInfoScript>& d) {
        d.Param("targetCompent", &FadeInfoScript::targetCompent);
        d.Param("bFadeIn", &FadeInfoScript::bFadeIn);
        d.Param("bFadeOut", &FadeInfoScript::bFadeOut);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Restart(float from, float to, float duration);

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<FadeInfoScript> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline FadeInfoScript::Statics FadeInfoScript::s_statics;
inline void FadeInfoScript::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
