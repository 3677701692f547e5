/*
 * Looks up the effects of one battle object by name and plays, moves or stops them. The
 * constructor fills two maps from the children of "Effects": one with the controls to play, one
 * with the objects whose pose marks the spot. Playing goes through Find, may move the effect from
 * the model to the shared effect root, and ends in StartEmit. Without an owner or an "Effects"
 * object both maps stay empty and every name is unknown.
 */
#include "combat/EffectPlayManager.h"

#include "battle/QelActiveObject.h"
#include "combat/BattleBufferManager.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

// Null without an effect root, in which case a detached effect is given no parent.
engine::Transform* EffectRoot() {
    engine::SceneObject* root = BattleBufferManager::s_statics.effectObjectRoot.Get();
    return root ? &root->GetTransform() : nullptr;
}

}  // namespace

EffectPlayManager::EffectPlayManager(QelActiveObject* owner) : m_object(owner) {
    engine::Transform* root = owner ? owner->GetTransform() : nullptr;
    engine::Transform* effects = root ? root->FindInChildren("Effects") : nullptr;
    if (!effects) return;
    // An effect whose only component is inactive is a bind point and nothing more.
    for (engine::Transform* child : effects->Children()) {
        const std::string& name = child->GetObject().Name();
        if (EffectControl* effect = child->GetObject().GetComponentInChildren<EffectControl>(false)) {
            effect->StopEmit();
            // emplace keeps the first entry, so of two children with the same name only the first
            // can be played.
            m_effects.emplace(name, engine::Ref<EffectControl>(effect));
        }
        m_bindObject.emplace(name, engine::Ref<engine::SceneObject>(&child->GetObject()));
    }
}

EffectControl* EffectPlayManager::Find(const std::string& effectName) const {
    auto it = m_effects.find(effectName);
    return it == m_effects.end() ? nullptr : it->second.Get();
}

engine::SceneObject* EffectPlayManager::GetEffect(const std::string& effectName) const {
    EffectControl* effect = Find(effectName);
    return effect ? effect->Root() : nullptr;
}

EffectControl* EffectPlayManager::GetEffectControl(const std::string& effectName) const {
    EffectControl* effect = Find(effectName);
    if (!effect) engine::Log::Info("Have no this effectControl! name " + effectName);
    return effect;
}

void EffectPlayManager::PlayEffect(const std::string& effectName, bool bind) {
    EffectControl* effect = Find(effectName);
    if (!effect) return;
    engine::SceneObject* root = effect->Root();
    if (!bind) {
        // Stays where it was started instead of following the owner.
        auto bindIt = m_bindObject.find(effectName);
        engine::SceneObject* bindPoint = bindIt == m_bindObject.end() ? nullptr : bindIt->second.Get();
        engine::Transform& t = root->GetTransform();
        // Detached before the pose is copied, because the local scale counts relative to the
        // parent the effect has by then.
        t.SetParent(EffectRoot(), true);
        if (bindPoint) {
            const engine::Transform& b = bindPoint->GetTransform();
            t.Position(b.Position());
            t.Rotation(b.Rotation());
            t.LocalScale(b.LocalScale());
        }
    }
    // The component may sit on another object than the root it shows, so its own object is
    // activated as well.
    effect->GetObject().SetActive(true);
    effect->StartEmit(true);
}

void EffectPlayManager::PlayEffect(const std::string& effectName, const engine::Vector3& position,
                                   bool worldPosition) {
    EffectControl* effect = Find(effectName);
    if (!effect) return;
    engine::Transform& t = effect->GetTransform();
    // Moves the component's own object, where the overload above moves Root().
    t.Position(position);
    if (worldPosition) t.SetParent(EffectRoot(), true);
    effect->GetObject().SetActive(true);
    effect->StartEmit(true);
}

void EffectPlayManager::StopEffect(const std::string& effectName) {
    if (EffectControl* effect = Find(effectName)) effect->StopEmit();
}

}  // namespace VornQel
