#pragma once
// The 3D markers of the world nodes on the home map: a cleared node glows yellow, the current node shows
// its effects, every other node (locked or not) is grey.
#include <vector>

#include "engine/core/SceneObject.h"

namespace VornQel {

// The marker of one world node.
class UtilUIBase3DMapStateControlInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIBase3DMapStateControlInfo)
public:
    engine::Ref<engine::SceneObject> bUnlockEffctGO;  // its renderer's material colour is set
    std::vector<engine::Ref<engine::SceneObject>> bCurrentEffectGO;

    // The unlock flag takes no part: cleared wins over current.
    void SetState(bool bCurrent, bool bUnlock, bool bClear);

    static void Describe(engine::TypeDescriber<UtilUIBase3DMapStateControlInfo>& d) {
        d.Param("bUnlockEffctGO", &UtilUIBase3DMapStateControlInfo::bUnlockEffctGO);
        d.Param("bCurrentEffectGO", &UtilUIBase3DMapStateControlInfo::bCurrentEffectGO);
    }
};

class UtilUIBase3DMapStateControlManager : public engine::Component {
    ENGINE_COMPONENT(UtilUIBase3DMapStateControlManager)
public:
    std::vector<engine::Ref<UtilUIBase3DMapStateControlInfo>> arr3DMapStateControl;  // one per world node

    // A node without a marker is left alone.
    void SetState(int worldIndex, bool bCurrent, bool bUnlock, bool bClear);

    static void Describe(engine::TypeDescriber<UtilUIBase3DMapStateControlManager>& d) {
        d.Param("arr3DMapStateControl", &UtilUIBase3DMapStateControlManager::arr3DMapStateControl);
    }

protected:
    void Awake() override { s_statics.mInstance = this; }

public:
    struct Statics {
        engine::Ref<UtilUIBase3DMapStateControlManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UtilUIBase3DMapStateControlManager::Statics UtilUIBase3DMapStateControlManager::s_statics;
inline void UtilUIBase3DMapStateControlManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
