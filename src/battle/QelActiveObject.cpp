#include "battle/QelActiveObject.h"

#include <algorithm>
#include <cmath>

#include "battle/Enemy.h"
#include "battle/ExcuteAnimationEvent.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle_ui/BattleUIEvent.h"
#include "combat/AIStateHurt.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ui/ColorAnimationScript.h"

namespace VornQel {

QelActiveObject::~QelActiveObject() { ReleaseStates(); }

// ---- Creation and life ----

void QelActiveObject::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                 const engine::Vector3& position, const engine::Quaternion& rotation,
                                 int layer) {
    QelObject::Initialize(templ, objectName, position, rotation, layer);
    hitInfo = std::make_shared<HitInfo>();
    hitInfo->source = this;
    TakeSplash();
    effectPlayManager = std::make_unique<EffectPlayManager>(this);
    Visible(true);
    isBetray = false;
}

void QelActiveObject::Initialize(engine::SceneObject* sceneObject) {
    QelObject::Initialize(sceneObject);
    hitInfo = std::make_shared<HitInfo>();
    hitInfo->source = this;
    TakeSplash();
    // The model's animation events lead to the wrap object; this form creates no effect player.
    if (engine::SceneObject* model = m_modelObject.Get()) {
        auto* events = model->GetComponent<ExcuteAnimationEvent>();
        if (!events) events = model->AddComponent<ExcuteAnimationEvent>();
        events->belong = m_wrapObject;
    }
    Visible(true);
    isBetray = false;
}

void QelActiveObject::TakeSplash() {
    m_splash.clear();
    if (engine::SceneObject* model = m_modelObject.Get())
        for (ColorAnimationScript* c : model->GetComponentsInChildren<ColorAnimationScript>(true))
            m_splash.emplace_back(c);
}

void QelActiveObject::Update(float deltaTime) {
    UpdateFSM(deltaTime);
    // Upright: any tilt about x is dropped. An upright object keeps its rotation as it is, since a trip
    // through the angles would rewrite it, and move everything below it, for nothing.
    if (engine::Transform* t = GetTransform()) {
        // A turn about the vertical alone (the common case) has no tilt, and its angles, whose arc
        // tangents are most of this step's cost, need not be read.
        const engine::Quaternion r = t->Rotation();
        if (r.x == 0.0f && r.z == 0.0f) return;
        const engine::Vector3 e = r.EulerAngles();
        if (e.x != 0.0f) t->EulerAngles({0.0f, e.y, e.z});
    }
}

void QelActiveObject::Destroy(bool destroy) {
    if (destroy && m_destroyed) return;
    QelObject::Destroy(destroy);
    if (!destroy) return;
    ReleaseStates();
    m_AIStateMap.clear();
    hitInfo.reset();
}

void QelActiveObject::ReleaseStates() {
    // States may point at each other (a request, a child); the links go so that they are freed.
    for (auto& [stateName, state] : m_AIStateMap)
        if (state) state->ReleaseLinks();
    for (const auto* s : {&m_state, &m_lastState, &m_defaultState, &autoNextState})
        if (*s) (*s)->ReleaseLinks();
}

void QelActiveObject::Reset() {
    Hp(hpMax);
    if (engine::SceneObject* wrap = m_wrapObject.Get()) wrap->Layer(m_gameLayer);
}

HitResultInfo QelActiveObject::OnHit(std::shared_ptr<HitInfo> hit) {
    HitResultInfo result;
    if (!Alive() || !hit) return result;
    // Damage: the rolled part and the percentage of the current hp, each truncated.
    const NumberSection<float>& range = hit->damage ? *hit->damage : NumberSection<float>();
    const int rolled = static_cast<int>(engine::Random::Range(range.left, range.right));
    const int extra = static_cast<int>(hit->percentDamage * static_cast<float>(m_hp));
    const int d = std::max(rolled + extra, 0);
    Hp(m_hp - d);
    result.damage = static_cast<float>(d);
    // The controlled hero (or any hero in squad mode) locks on; a boss or elite shows in the panel.
    if (auto* hero = PlayerOf(hit->source); hero && hero->Layer() == GameLayer::Player &&
                                            (hero->m_bCurrentController || DataCenter::Save().squadMode)) {
        hero->lockedTarget = this;
        if (auto* enemy = dynamic_cast<Enemy*>(this);
            enemy && (enemy->isBoss || enemy->eliteType != Enemy::EnemyEliteType::None))
            if (GameBattle* battle = GameBattle::Instance()) {
                if (engine::SceneObject* panel = battle->m_UITargetPanel.Get()) {
                    panel->SetActive(true);
                    if (auto* event = panel->GetComponent<BattleUIEvent>()) event->SetTarget(this);
                }
                battle->UIVisableTarget = this;
            }
    }
    result.isHit = true;
    result.target = this;
    if (hit->source) hit->source->HitResult(result);
    return result;
}

void QelActiveObject::OnHurt(bool switchHurtState) {
    if (!switchHurtState) return;
    auto hurt = std::dynamic_pointer_cast<AIStateHurt>(GetAIState("Hurt"));
    if (hurt && hurt->m_hurtTime > 0.0f && hurt->ShouldHurt()) SwitchFSM(hurt);
}

void QelActiveObject::OnDeath() {
    Hp(0);
    SwitchFSM(GetAIState("Death"));
}

// ---- Values ----

void QelActiveObject::Hp(int value) {
    hpLast = m_hp;
    m_hp = std::clamp(value, 0, std::max(hpMax, 0));
}

float QelActiveObject::HpPercent() const {
    if (hpMax == 0) return 0.0f;
    return static_cast<float>(m_hp) / static_cast<float>(hpMax);
}

// ---- Level triggers ----

void QelActiveObject::SendMessageToImplicate(const std::string& eventName) {
    if (m_implicate.empty() || eventName != "Death") return;
    // Copied first: a trigger's handler may edit the list.
    std::vector<engine::Ref<engine::SceneObject>> triggers = std::move(m_implicate);
    m_implicate.clear();
    // The triggers find this object again through the wrap object's stub.
    engine::Object* self = m_wrapObject.Get();
    for (const auto& t : triggers)
        if (t) t->SendMessage("TargetDead", self);
}

void QelActiveObject::AddImplicate(engine::SceneObject* trigger) {
    if (trigger) m_implicate.emplace_back(trigger);
}

void QelActiveObject::RemoveImplicate(engine::SceneObject* trigger) {
    auto it = std::find_if(m_implicate.begin(), m_implicate.end(),
                           [&](const auto& r) { return r.Get() == trigger; });
    if (it != m_implicate.end()) m_implicate.erase(it);
}

// ---- Colour flash ----

void QelActiveObject::ChangeColor(const engine::Color& color) {
    for (const auto& c : m_splash)
        if (c) c->ChangeColor(color);
}

void QelActiveObject::ResetColor() {
    for (const auto& c : m_splash)
        if (c) c->ResetColor();
}

void QelActiveObject::SetSplash(bool enable) {
    for (const auto& c : m_splash) {
        if (!c) continue;
        if (enable) {
            c->PlayColorAnimation(0.4f);
        } else {
            c->ResetColorAnimation();
        }
    }
}

// ---- AI state machine, owner side ----

void QelActiveObject::AddAIState(const std::string& stateName, std::shared_ptr<AIState> state) {
    m_AIStateMap[stateName] = std::move(state);
}

std::shared_ptr<AIState> QelActiveObject::GetAIState(const std::string& stateName) {
    auto it = m_AIStateMap.find(stateName);
    if (it == m_AIStateMap.end()) {
        engine::Log::Info("Get ai state error!! + " + stateName);
        return nullptr;
    }
    return it->second;
}

void QelActiveObject::SwitchFSM(std::shared_ptr<AIState> state) {
    // Asked from inside an exit: it replaces the change under way once that exit has completed.
    if (m_exitingState) {
        Defer(std::move(state));
        return;
    }
    // The current state (and its children) ends.
    if (std::shared_ptr<AIState> current = m_state) {
        ExitState(current, state);
        m_state.reset();
    }
    m_state = state;
    m_lastState.reset();
    if (state) state->NextState(state);
    if (state) state->Enter();
}

void QelActiveObject::ExitState(const std::shared_ptr<AIState>& state, std::shared_ptr<AIState>& next) {
    m_exitingState = state;
    m_hasDeferred = false;
    state->Exit();
    m_exitingState.reset();
    if (m_hasDeferred) {
        next = std::move(m_deferredState);
        m_hasDeferred = false;
    }
}

void QelActiveObject::Defer(std::shared_ptr<AIState> state) {
    m_deferredState = std::move(state);
    m_hasDeferred = true;
}

void QelActiveObject::Request(std::shared_ptr<AIState> state) {
    if (m_exitingState) {
        Defer(std::move(state));
        return;
    }
    if (m_state) m_state->NextState(std::move(state));
}

bool QelActiveObject::RequestDefaultState() {
    if (!m_defaultState) {
        engine::Log::Info(std::string(m_wrapObject ? m_wrapObject->Name() : std::string()) +
                          " default state is null!!");
        return false;
    }
    if (!m_state) return false;
    Request(m_defaultState);
    return true;
}

bool QelActiveObject::ChangeAIState(const std::string& stateName, bool useDefault) {
    auto it = m_AIStateMap.find(stateName);
    if (it != m_AIStateMap.end()) {
        // A registered state is requested only when it is active; there is no fallback for it.
        if (!it->second || !it->second->active || !m_state) return false;
        Request(it->second);
        return true;
    }
    return useDefault && RequestDefaultState();
}

bool QelActiveObject::ChangeAIState(std::shared_ptr<AIState> state, bool useDefault) {
    if (state && state->active) {
        if (!m_state) return false;
        Request(std::move(state));
        return true;
    }
    return useDefault && RequestDefaultState();
}

void QelActiveObject::ChangeToDefaultAIState() {
    if (autoNextState) {
        Request(std::move(autoNextState));
        autoNextState.reset();
    } else if (m_defaultState) {
        Request(m_defaultState);
    } else {
        engine::Log::Info("Change to default AI is faild because the dufault AIState is null!!");
    }
}

void QelActiveObject::ChangeToLastAIState() {
    if (autoNextState) {
        Request(std::move(autoNextState));
        autoNextState.reset();
    } else if (m_lastState) {
        Request(m_lastState);
    } else if (m_defaultState) {
        Request(m_defaultState);
    } else {
        engine::Log::Info("Change to last AIState error!!");
    }
}

void QelActiveObject::UpdateFSM(float deltaTime) {
    std::shared_ptr<AIState> current = m_state;
    if (!current) return;
    // Only a request made during this step survives it.
    current->Update(deltaTime);
    // A switch from inside the step already changed the state: the step ends there.
    if (m_state != current) return;
    // The next state is read before the old state's exit runs.
    std::shared_ptr<AIState> next = current->NextState();
    if (next == current) return;
    ExitState(current, next);
    m_lastState = current;
    m_state = next;
    if (next) next->Enter();
}

// ---- Animation of the model ----

engine::Animation* QelActiveObject::ModelAnimation() const {
    engine::SceneObject* model = m_modelObject.Get();
    if (!model) return nullptr;
    // Components are only appended, so while the kept one lives it is still the model's first.
    if (model == m_modelAnimationOf)
        if (engine::Animation* kept = m_modelAnimation.Get()) return kept;
    engine::Animation* anim = model->GetComponent<engine::Animation>();
    m_modelAnimation = anim;
    m_modelAnimationOf = model;
    return anim;
}

engine::AnimationState* QelActiveObject::PrepareClip(const std::string& clip, bool loop, bool clamp) {
    if (clip.empty()) return nullptr;
    engine::Animation* anim = ModelAnimation();
    if (!anim) return nullptr;
    engine::AnimationState* state = anim->GetState(clip);
    if (!state) {
        engine::Log::Warning("no animation clip " + clip + " on " +
                             (m_wrapObject ? m_wrapObject->Name() : name));
        return nullptr;
    }
    if (clamp) {
        anim->Rewind(clip);
        state->WrapMode(engine::WrapMode::ClampForever);
    } else {
        state->WrapMode(loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    }
    return state;
}

void QelActiveObject::AnimationPlay(const std::string& clip, bool loop, bool clamp) {
    if (PrepareClip(clip, loop, clamp)) ModelAnimation()->Play(clip);
}

void QelActiveObject::AnimationCrossFade(const std::string& clip, bool loop, bool clamp, float fadeLength) {
    if (!PrepareClip(clip, loop, clamp)) return;
    engine::Animation* anim = ModelAnimation();
    anim->Rewind(clip);
    anim->CrossFade(clip, fadeLength);
}

void QelActiveObject::AnimationStop(const std::string& clip) {
    // Lets the clip end at its end instead of cutting it off.
    if (clip.empty()) return;
    if (engine::Animation* anim = ModelAnimation())
        if (engine::AnimationState* state = anim->GetState(clip)) state->WrapMode(engine::WrapMode::Once);
}

void QelActiveObject::AnimationStop() {
    if (engine::Animation* anim = ModelAnimation()) anim->Stop();
}

bool QelActiveObject::AnimationPlaying(const std::string& clip) {
    engine::Animation* anim = ModelAnimation();
    return anim && !clip.empty() && anim->IsPlaying(clip);
}

bool QelActiveObject::HasAnimation(const std::string& clip) {
    engine::Animation* anim = ModelAnimation();
    return anim && anim->GetState(clip) != nullptr;
}

float QelActiveObject::AnimationLength(const std::string& clip) {
    engine::AnimationState* state = GetAnimationState(clip);
    return state ? state->Length() : 0.0f;
}

void QelActiveObject::SetAnimationSpeed(const std::string& clip, float speed) {
    if (clip.empty()) return;
    if (engine::AnimationState* state = GetAnimationState(clip)) state->Speed(speed);
}

engine::AnimationState* QelActiveObject::GetAnimationState(const std::string& clip) {
    engine::Animation* anim = ModelAnimation();
    return anim ? anim->GetState(clip) : nullptr;
}

}  // namespace VornQel
