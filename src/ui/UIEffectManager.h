#pragma once
// The busy overlays on "Effect Dialog": the loading spinner, shown exactly while at least one busy id
// holds it, and the particle bursts of the squad screens. It survives scene loads.
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace VornQel {

class UIEffectManager : public engine::Component {
    ENGINE_COMPONENT(UIEffectManager)
public:
    // Also the index of the overlay object in lsEffectGOS.
    enum class EffectType : int { E_Loading = 0, E_Team_LevelUp = 1, E_Team_Break = 2, E_Team_Unlock = 3 };
    static std::string Name(EffectType type);

    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::SceneObject>> lsEffectGOS;
    engine::OrderedMap<int, EffectType> ids;  // busy id -> the overlay shown under it
    int usedMaxIDS = 51;

    // The manager of "Effect Dialog", looked up again once the cached one is gone.
    static UIEffectManager* Instance();

    void ShowEffect(EffectType type, int id);
    void HideEffect(EffectType type, int id);
    // Warns for every id still recorded, hides every overlay, forgets all ids.
    void ClearEffects();
    // The overlay at the anchor's place as the overlay camera sees it, with its particles playing.
    void ShowEffectParticle(engine::Transform& anchor, EffectType type);
    void ShowEffectParticle(EffectType type, float x, float y, float z);
    engine::SceneObject* GetCameraObject() const;
    engine::SceneObject* GetEffectObject(EffectType type) const;
    void CheckCameraMode() {}

    static void Describe(engine::TypeDescriber<UIEffectManager>& d);

protected:
    void Awake() override;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<UIEffectManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UIEffectManager::Statics UIEffectManager::s_statics;
inline void UIEffectManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
