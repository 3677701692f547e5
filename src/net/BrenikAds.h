#pragma once
// House adverts: the maker's promotion page in the web view, chosen instead of a network advert by a
// configuration on the resource host. One persistent object, made on first use.
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"

namespace Brenik::Plugin {

class BrenikAds : public engine::Component {
    ENGINE_COMPONENT(BrenikAds)
public:
    static constexpr const char* kConfigurePath = "/static/brenik/BrenikAds.txt";

    // The house-advert configuration, read by member name; a missing member keeps its default.
    struct Configure {
        std::string apple;
        std::string google;
        std::string taptap;
        int adsType = 0;  // 0: house adverts; any other value: the advert network
        int useRewardChinaiOS = 0;
        int useRewardGlobaliOS = 0;
        int useRewardChinaAndroid = 0;
        int useRewardGlobalAndroid = 0;
        std::string admobTestDeviceIds;  // comma-separated; empty for none

        // Nullopt when the text is no JSON object. Members of another kind keep their defaults.
        static std::optional<Configure> Parse(const std::string& text);
    };

    static BrenikAds* Instance();

    // Forgets readiness and fetches the configuration again (once per facade initialisation).
    void Initialize();

    const std::optional<Configure>& Config() const { return m_config; }
    bool IsConfigReady() const { return m_config.has_value(); }
    // "adsType" 0; false without the configuration.
    bool IsUseBrenikAds() const { return m_config && m_config->adsType == 0; }
    // The page has loaded and nothing failed.
    bool IsAdsReady() const { return m_isReady && !m_isError; }
    // The configuration's Android flag for the system language is 1.
    bool IsOpenRewardedAds() const;
    static bool RewardsOpenFor(const Configure& config, bool chineseLanguage);
    void Show();
    void Hide();

    // The system language's name ("English", "Chinese"...), and whether it is a Chinese language.
    static std::string SystemLanguageName();
    static bool IsChineseLanguage();
    // The promotion page with its query: "lang", "packet", "screenW", "screenH", values percent-encoded.
    // Empty when the configuration names no promotion page.
    static std::string PromotionPageUrl();

protected:
    void OnDestroy() override;

private:
    engine::Routine GetConfigure();
    void OnFinishLoading();
    void OnFailLoading();
    void OnJsCallback(const std::string& text);

    bool m_isReady = false;
    bool m_isError = false;
    bool m_pageBound = false;
    std::optional<Configure> m_config;
    engine::RoutineId m_fetch = 0;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BrenikAds> inst;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BrenikAds::Statics BrenikAds::s_statics;
inline void BrenikAds::ResetStatics() { s_statics = {}; }

}  // namespace Brenik::Plugin
