#pragma once
// Two advert sample components no scene uses: one binds a button to the interstitial advert and one to
// the rewarded advert of the advert facade; the other only makes itself the instance.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace VornQel {

class Moravel3to1Sample : public engine::Component {
    ENGINE_COMPONENT(Moravel3to1Sample)
public:
    engine::Ref<engine::ui::Button> interstitialButton;
    engine::Ref<engine::ui::Button> rewardedButton;

    // Shows an interstitial at once when one is ready, else as soon as one is.
    void ShowInterstitial();
    void ShowRewarded();

    static void Describe(engine::TypeDescriber<Moravel3to1Sample>& d) {
        d.Param("interstitialButton", &Moravel3to1Sample::interstitialButton);
        d.Param("rewardedButton", &Moravel3to1Sample::rewardedButton);
    }

protected:
    void Start() override;
};

class Moravel3to1SampleUI : public engine::Component {
    ENGINE_COMPONENT(Moravel3to1SampleUI)
public:
    static void Describe(engine::TypeDescriber<Moravel3to1SampleUI>&) {}

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<Moravel3to1SampleUI> instance;
    };
    static Statics s_statics;
    static void ResetStatics() { s_statics = {}; }

protected:
    void Awake() override { s_statics.instance = this; }
};

inline Moravel3to1SampleUI::Statics Moravel3to1SampleUI::s_statics;

}  // namespace VornQel
