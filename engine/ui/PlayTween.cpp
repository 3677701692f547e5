/*
 * Both behaviours wait for click and press messages and act only when the message matches their
 * trigger and the component is active and enabled. PlayTween starts the matching tweens and hooks
 * a one-time handler on each; a counter falls as they finish, and the last one ends the play.
 * PlaySound keeps its requests and its player hook in one state shared by all instances.
 */
#include "engine/ui/PlayTween.h"

namespace engine::ui {
namespace {

std::initializer_list<std::pair<const char*, Trigger>> kTriggers = {
    {"OnClick", Trigger::OnClick}, {"OnPress", Trigger::OnPress}, {"OnRelease", Trigger::OnRelease}};

struct SoundState {
    std::vector<PlaySound::Request> played;
    std::function<void(const PlaySound::Request&)> player;
};

SoundState& Sounds() {
    static SoundState s;
    return s;
}

}  // namespace

// ---- PlayTween ----

void PlayTween::Describe(TypeDescriber<PlayTween>& d) {
    d.Param("tweenTarget", &PlayTween::m_tweenTarget);
    d.Param("tweenGroup", &PlayTween::m_tweenGroup);
    d.Param("includeChildren", &PlayTween::m_includeChildren);
    d.Param("trigger", &PlayTween::m_trigger, kTriggers);
    d.Param("playDirection", &PlayTween::m_playDirection,
            {{"Reverse", Tweener::Direction::Reverse},
             {"Toggle", Tweener::Direction::Toggle},
             {"Forward", Tweener::Direction::Forward}});
    d.Param("resetOnPlay", &PlayTween::m_resetOnPlay);
    d.Param("activateTarget", &PlayTween::m_activateTarget);
    d.Param("disableWhenFinished", &PlayTween::m_disableWhenFinished);
    DescribeBindings(d, "onFinished", &PlayTween::m_onFinished);
    d.Message("OnClick", &PlayTween::OnClick);
    d.Message("OnPress", &PlayTween::OnPress);
}

void PlayTween::OnClick() {
    if (IsActiveAndEnabled() && m_trigger == Trigger::OnClick) Play();
}

void PlayTween::OnPress(bool down) {
    if (!IsActiveAndEnabled()) return;
    if ((down && m_trigger == Trigger::OnPress) || (!down && m_trigger == Trigger::OnRelease)) Play();
}

void PlayTween::Play(Tweener::Direction direction) {
    // The target falls back to the component's own object, and TweenFinished makes the same
    // choice.
    SceneObject* target = m_tweenTarget ? m_tweenTarget.Get() : &GetObject();
    if (m_activateTarget && !target->ActiveSelf()) target->SetActive(true);
    std::vector<Tweener*> tweens =
        m_includeChildren ? target->GetComponentsInChildren<Tweener>(true) : target->GetComponents<Tweener>();
    // Counts the tweens started by this play. When no tween belongs to the group it stays 0, and
    // since only tween handlers call TweenFinished, onFinished does not run.
    m_playing = 0;
    m_lastDirection = direction;
    for (Tweener* t : tweens) {
        if (t->m_tweenGroup != m_tweenGroup) continue;
        if (direction == Tweener::Direction::Toggle) {
            t->Toggle();
        } else {
            // Only Forward and Reverse plays honour the reset; a toggled tween goes through Toggle
            // alone.
            if (m_resetOnPlay) {
                t->Play(direction == Tweener::Direction::Forward);
                t->ResetToBeginning();
            }
            t->Play(direction == Tweener::Direction::Forward);
        }
        ++m_playing;
        // One call per play, bound to this component: a handler outliving it is dropped.
        auto id = std::make_shared<Event<>::Id>(0);
        *id = t->onFinished.Add(this, [this, id, tween = Ref<Tweener>(t)] {
            // The tween is held by reference because it may be gone by then. Removing the handler
            // keeps the tween's next run from counting again.
            if (tween) tween->onFinished.Remove(*id);
            TweenFinished();
        });
    }
}

void PlayTween::TweenFinished() {
    // Passes only on the step from 1 to 0. With three tweens, the first two calls leave 2 and 1
    // and return, and the third goes on.
    if (m_playing <= 0 || --m_playing > 0) return;
    const Ref<SceneObject> target = m_tweenTarget ? m_tweenTarget : Ref<SceneObject>(&GetObject());
    // Only Reverse counts as -1, so a Toggle play counts as 1, whichever way each tween went.
    const int ended = m_lastDirection == Tweener::Direction::Reverse ? -1 : 1;
    // The target is deactivated before the handlers run, so they already find it inactive.
    if (m_disableWhenFinished != 0 && m_disableWhenFinished == ended && target) target->SetActive(false);
    // Copied before the code handlers run, so what they do to the list does not affect this call.
    const Bindings bindings = m_onFinished;
    InvokeCopy(onFinished);
    InvokeBindings(bindings);
}

// ---- PlaySound ----

void PlaySound::Describe(TypeDescriber<PlaySound>& d) {
    d.Param("clip", &PlaySound::m_clip);
    d.Param("volume", &PlaySound::m_volume);
    d.Param("pitch", &PlaySound::m_pitch);
    d.Param("trigger", &PlaySound::m_trigger, kTriggers);
    d.Message("OnClick", &PlaySound::OnClick);
    d.Message("OnPress", &PlaySound::OnPress);
}

void PlaySound::Play() {
    // A component without a clip leaves no entry in the record and does not reach the player.
    if (m_clip.empty()) return;
    Request r{m_clip, m_volume, m_pitch};
    // Recorded before the hook is called, so the player already finds the request at the end of
    // Played().
    Sounds().played.push_back(r);
    if (Sounds().player) Sounds().player(r);
}

void PlaySound::OnClick() {
    if (IsActiveAndEnabled() && m_trigger == Trigger::OnClick) Play();
}

void PlaySound::OnPress(bool down) {
    if (!IsActiveAndEnabled()) return;
    if ((down && m_trigger == Trigger::OnPress) || (!down && m_trigger == Trigger::OnRelease)) Play();
}

const std::vector<PlaySound::Request>& PlaySound::Played() { return Sounds().played; }
void PlaySound::SetPlayer(std::function<void(const Request&)> player) { Sounds().player = std::move(player); }
// Drops the player hook along with the record, so it has to be set again afterwards.
void PlaySound::Reset() { Sounds() = SoundState{}; }

}  // namespace engine::ui
