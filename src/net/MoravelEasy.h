#pragma once
// The advert facade: one persistent component that shows a full-screen advert when asked, at once when
// the facade stack has one ready, else as soon as it has.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace VornQel {

class MoravelEasy : public engine::Component {
    ENGINE_COMPONENT(MoravelEasy)
public:
    bool auto_connect = true;
    bool auto_show = false;
    std::string iOSMoravel3To1Key;
    // Empty: the configuration's AdvertAppId.
    std::string AndroidAdNetworkAppId;
    std::string AndroidAdNetworkAdId;
    std::string AndroidAdNetworkRewardedAdId;
    std::string IOSAdNetworkRewardedAdId;

    // The first facade made; a later one does not take over.
    static MoravelEasy* instance() { return s_statics.instance.Get(); }

    void Show();
    void Hide() { m_wait_to_show = false; }
    void Init(const std::string& key);
    // The callback gets true when the player earned the reward (or when rewarded adverts are off).
    void ShowRewardedAd(std::function<void(bool)> callback);
    bool IsWaitingToShow() const { return m_wait_to_show; }

    static void Describe(engine::TypeDescriber<MoravelEasy>& d) {
        d.Param("auto_connect", &MoravelEasy::auto_connect);
        d.Param("auto_show", &MoravelEasy::auto_show);
        d.Param("iOSMoravel3To1Key", &MoravelEasy::iOSMoravel3To1Key);
        d.Param("AndroidAdNetworkAppId", &MoravelEasy::AndroidAdNetworkAppId);
        d.Param("AndroidAdNetworkAdId", &MoravelEasy::AndroidAdNetworkAdId);
        d.Param("AndroidAdNetworkRewardedAdId", &MoravelEasy::AndroidAdNetworkRewardedAdId);
        d.Param("IOSAdNetworkRewardedAdId", &MoravelEasy::IOSAdNetworkRewardedAdId);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_wait_to_show = false;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<MoravelEasy> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline MoravelEasy::Statics MoravelEasy::s_statics;
inline void MoravelEasy::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
