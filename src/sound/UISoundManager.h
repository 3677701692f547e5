#pragma once
// The holder of the two UI sounds of the home screens (level-up and break-through) on the scene object
// "UISound".
#include "engine/ui/PlayTween.h"

namespace VornQel {

class UISoundManager : public engine::Component {
    ENGINE_COMPONENT(UISoundManager)
public:
    engine::Ref<engine::ui::PlaySound> levelUpSound;
    engine::Ref<engine::ui::PlaySound> breakSound;

    // Cached on first use, and found again once the cached object is gone.
    static UISoundManager* Instance();
    void PlayLevelUpSound();
    void PlayBreakSound();

    static void Describe(engine::TypeDescriber<UISoundManager>& d);

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<UISoundManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UISoundManager::Statics UISoundManager::s_statics;
inline void UISoundManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
