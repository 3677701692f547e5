#pragma once
// The game's hold on the native web view: one persistent object "BrenikWebViewWrapper" that loads,
// shows, hides and closes the page and passes the page's reports on as events. Releasing the back key
// hides the page.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace Brenik::Plugin {

class BrenikWebViewWrapper : public engine::Component {
    ENGINE_COMPONENT(BrenikWebViewWrapper)
public:
    static constexpr const char* kObjectName = "BrenikWebViewWrapper";

    // Made on first use and kept across scene loads.
    static BrenikWebViewWrapper* Instance();

    engine::Event<const std::string&> EventJsCallback;
    engine::Event<> EventFailLoading;
    engine::Event<> EventFinishLoading;

    void Load(const std::string& url);
    void Show();
    void Hide();
    void Close();

    // The native side's reports (the page's address, or the script's command text).
    void OnFinishLoading(const std::string& url);
    void OnFailLoading(const std::string& url);
    void OnJsCallback(const std::string& text);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BrenikWebViewWrapper> inst;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BrenikWebViewWrapper::Statics BrenikWebViewWrapper::s_statics;
inline void BrenikWebViewWrapper::ResetStatics() { s_statics = {}; }

}  // namespace Brenik::Plugin
