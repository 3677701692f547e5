#pragma once
// The base of every battle object that has hp, belongs to a side, takes hits and is driven by named AI
// states: the fighting units, buildings and combat props. It adds hp with its previous value, the side,
// its own hit record, the owner side of the state machine and thin wrappers over the model's animation.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleInterfaces.h"
#include "battle/HitInfo.h"
#include "battle/QelObject.h"
#include "combat/AIState.h"
#include "combat/EffectPlayManager.h"
#include "engine/anim/Animation.h"
#include "engine/math/Color.h"

namespace VornQel {

class ColorAnimationScript;

class QelActiveObject : public QelObject, public ICollider, public IFighter {
public:
    enum class Clique { Player = 0, Neutral = 1, Computer = 2 };

    QelActiveObject() = default;
    ~QelActiveObject() override;

    // ---- Creation and life ----
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    void Initialize(engine::SceneObject* sceneObject) override;
    // The state machine steps, then the object is kept upright.
    void Update(float deltaTime) override;
    ICollider* GetCollider() override { return this; }
    IFighter* GetFighter() override { return this; }
    QelActiveObject* AsActive() override { return this; }
    // true also empties the state map and drops the hit record.
    void Destroy(bool destroy) override;

    void OnCollide(ICollider*) override {}
    void UpdateFire(float) override {}
    // The object's own record itself, not a copy.
    std::shared_ptr<HitInfo> GetHitInfo() override { return hitInfo; }
    virtual IPathFinding* GetPathFinding() { return nullptr; }
    virtual IBuffManager* GetBuffManager() { return nullptr; }
    // Plain reads: the target searches ask them of every enemy several times a frame.
    bool Alive() const { return m_hp > 0; }
    bool Visible() const { return m_visible; }
    virtual void Visible(bool visible) { m_visible = visible; }
    // A target the battle's searches may pick: alive and shown.
    bool IsTargetable() const { return Alive() && Visible(); }
    // Full hp and the creation layer again (a pooled object is reused).
    virtual void Reset();
    virtual void Betray(Clique toClique) { clique = toClique; }
    // The plain hit: damage roll plus the percentage of the current hp, reported to the source.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
    // Switches to "Hurt" when asked to and that state says a hurt should play.
    virtual void OnHurt(bool switchHurtState);
    virtual void OnDeath();
    virtual void OnDeathOver() {}
    void HitResult(const HitResultInfo&) override {}

    // ---- Values ----
    int Hp() const { return m_hp; }
    // Keeps the old value in hpLast and clamps to 0..hpMax.
    void Hp(int value);
    // hp over hpMax (1 at full hp); 0 when hpMax is 0.
    float HpPercent() const;

    // ---- Level triggers the object is inside ----
    // Only "Death" acts: every listed trigger still present gets "TargetDead" with this object, once.
    void SendMessageToImplicate(const std::string& eventName);
    void AddImplicate(engine::SceneObject* trigger);
    void RemoveImplicate(engine::SceneObject* trigger);
    void RemoveAllImplicate() { m_implicate.clear(); }

    // ---- Colour flash ----
    void ChangeColor(const engine::Color& color);
    void ResetColor();
    void SetSplash(bool enable);

    // ---- AI state machine, owner side ----
    void AddAIState(const std::string& stateName, std::shared_ptr<AIState> state);
    void RemoveAIState(const std::string& stateName) { m_AIStateMap.erase(stateName); }
    virtual void ClearAIState() { m_AIStateMap.clear(); }
    void RemoveAllAIState() { m_AIStateMap.clear(); }
    // The registered state, or nullptr after logging "Get ai state error!! + " and the name.
    virtual std::shared_ptr<AIState> GetAIState(const std::string& stateName);
    virtual const std::shared_ptr<AIState>& GetCurrentAIState() const { return m_state; }
    virtual const std::shared_ptr<AIState>& GetLastAIState() const { return m_lastState; }
    virtual const std::shared_ptr<AIState>& GetDefaultAIState() const { return m_defaultState; }
    virtual void SetDefaultAIState(std::shared_ptr<AIState> state) { m_defaultState = std::move(state); }
    // Changes at once: exits the current state, clears the last one, enters the given one. Asked for
    // during an exit, the change (like a request then) is applied once that exit has completed.
    virtual void SwitchFSM(std::shared_ptr<AIState> state);
    // Requests: they take effect at the end of the owner's UpdateFSM, and only when made while the
    // current state updates (every state step first resets its request).
    virtual bool ChangeAIState(const std::string& stateName, bool useDefault);
    virtual bool ChangeAIState(std::shared_ptr<AIState> state, bool useDefault);
    virtual void ChangeToDefaultAIState();
    virtual void ChangeToLastAIState();
    virtual void UpdateFSM(float deltaTime);
    const std::shared_ptr<AIState>& AutoNextState() const { return autoNextState; }
    void AutoNextState(std::shared_ptr<AIState> state) { autoNextState = std::move(state); }

    // ---- Animation of the model ----
    virtual void AnimationPlay(const std::string& clip, bool loop, bool clamp);
    virtual void AnimationStop(const std::string& clip);
    virtual bool AnimationPlaying(const std::string& clip);
    virtual bool HasAnimation(const std::string& clip);
    virtual void AnimationStop();
    virtual void AnimationCrossFade(const std::string& clip, bool loop, bool clamp, float fadeLength);
    virtual float AnimationLength(const std::string& clip);
    virtual void SetAnimationSpeed(const std::string& clip, float speed);
    virtual engine::AnimationState* GetAnimationState(const std::string& clip);
    virtual engine::Transform* GetMoveTransform() { return GetTransform(); }

    // The operations a model's clips may call by name: each class answers true for the names it lets
    // them reach (and runs the operation), then asks its base. No name reaches this class.
    virtual bool InvokeMethod(const std::string& methodName) {
        (void)methodName;
        return false;
    }

    std::shared_ptr<HitInfo> hitInfo;  // its source is this object
    int hpLast = 0;
    int hpMax = 0;
    Clique clique = Clique::Player;
    bool isBetray = false;    // fights for the other side for a while
    bool isBuilding = false;  // a building ignores damage
    std::string animLowerBody;
    std::string animUpperBody;
    std::unique_ptr<EffectPlayManager> effectPlayManager;
    engine::Ref<engine::SceneObject> m_effectPoint;
    engine::Ref<engine::SceneObject> m_effectPointFoward;
    engine::Ref<engine::SceneObject> m_effectPointGround;
    engine::Ref<engine::SceneObject> m_effectPointUpHead;

protected:
    engine::Animation* ModelAnimation() const;
    // The wrap choice of the play and cross-fade wrappers; false when there is nothing to play.
    engine::AnimationState* PrepareClip(const std::string& clip, bool loop, bool clamp);
    // The current state's request slot, where the request operations write.
    void Request(std::shared_ptr<AIState> state);
    // Runs the state's exit; a request or switch made meanwhile replaces `next` once the exit is over.
    void ExitState(const std::shared_ptr<AIState>& state, std::shared_ptr<AIState>& next);
    void Defer(std::shared_ptr<AIState> state);
    // Requests the default state; false (with a line) when there is none.
    bool RequestDefaultState();
    void ReleaseStates();

    int m_hp = 0;
    bool m_visible = false;
    std::vector<engine::Ref<engine::SceneObject>> m_implicate;
    std::vector<engine::Ref<ColorAnimationScript>> m_splash;
    std::map<std::string, std::shared_ptr<AIState>> m_AIStateMap;
    std::shared_ptr<AIState> m_state;
    std::shared_ptr<AIState> m_exitingState;  // set while its exit runs
    std::shared_ptr<AIState> m_deferredState;
    bool m_hasDeferred = false;  // a change was asked for during the exit (it may be to no state)
    std::shared_ptr<AIState> m_lastState;
    std::shared_ptr<AIState> m_defaultState;
    std::shared_ptr<AIState> autoNextState;  // taken by the next change to the default or last state

private:
    void TakeSplash();

    // The model's animation, kept from the last lookup while it and its model live: the clip helpers
    // ask for it several times a frame.
    mutable engine::Ref<engine::Animation> m_modelAnimation;
    mutable const engine::SceneObject* m_modelAnimationOf = nullptr;
};

}  // namespace VornQel
