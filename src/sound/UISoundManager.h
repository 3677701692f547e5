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

private:
    static engine::Ref<UISoundManager> mInstance;
};

}  // namespace VornQel
