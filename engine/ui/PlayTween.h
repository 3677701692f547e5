#pragma once
// Click behaviours: PlayTween plays the tweens of a target object when its own object is clicked (or
// pressed), PlaySound names the clip that a click should play.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

enum class Trigger { OnClick = 0, OnPress = 1, OnRelease = 2 };

class PlayTween : public Component {
    ENGINE_COMPONENT(PlayTween)
public:
    Ref<SceneObject> m_tweenTarget;  // own object when not set
    int m_tweenGroup = 0;
    bool m_includeChildren = false;
    Trigger m_trigger = Trigger::OnClick;
    Tweener::Direction m_playDirection = Tweener::Direction::Forward;
    bool m_resetOnPlay = false;
    bool m_activateTarget = true;  // an inactive target is activated first
    // After the tweens finish: deactivate the target when they ended in that direction (0: never).
    int m_disableWhenFinished = 0;
    // Once every tween played has finished.
    Event<> onFinished;
    Bindings m_onFinished;

    // Plays the target's tweens of the group in the direction (Toggle flips each one).
    void Play(Tweener::Direction direction);
    void Play() { Play(m_playDirection); }

    void OnClick();
    void OnPress(bool down);

    static void Describe(TypeDescriber<PlayTween>& d);

private:
    void TweenFinished();

    int m_playing = 0;
    Tweener::Direction m_lastDirection = Tweener::Direction::Forward;
};

// A stand-in until the audio module plays clips: it records each clip it is asked to play (in
// PlaySound::Played()) and passes it to the player hook when one is set.
class PlaySound : public Component {
    ENGINE_COMPONENT(PlaySound)
public:
    struct Request {
        std::string clip;
        float volume;
        float pitch;
    };

    std::string m_clip;  // the clip's resource path
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    Trigger m_trigger = Trigger::OnClick;

    void Play();
    void OnClick();
    void OnPress(bool down);

    // Every clip asked for since the last Reset, in order.
    static const std::vector<Request>& Played();
    // Where the audio module takes the requests; none by default.
    static void SetPlayer(std::function<void(const Request&)> player);
    static void Reset();

    static void Describe(TypeDescriber<PlaySound>& d);
};

}  // namespace engine::ui
