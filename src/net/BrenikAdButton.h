#pragma once
// A promotion button: hidden until its link configuration (the store links by platform) has been
// fetched from confUrl; a click opens the link for this build's store.
#include <string>

#include "engine/core/SceneObject.h"

namespace engine::ui {
class Button;
}

namespace Brenik::Plugin {

class BrenikAdButton : public engine::Component {
    ENGINE_COMPONENT(BrenikAdButton)
public:
    struct URLConfig {
        std::string apple;
        std::string google;
        std::string taptap;
    };

    std::string taptapKeyword;
    std::string confUrl;
    // The button is hidden by deactivating its object, so it belongs on another object than this one.
    engine::Ref<engine::ui::Button> uiButton;
    URLConfig m_urlConfig;

    void OnClick();

    static void Describe(engine::TypeDescriber<BrenikAdButton>& d) {
        d.Param("taptapKeyword", &BrenikAdButton::taptapKeyword);
        d.Param("confUrl", &BrenikAdButton::confUrl);
        d.Param("uiButton", &BrenikAdButton::uiButton);
    }

protected:
    void Start() override;

private:
    engine::Routine FetchConfig();
};

}  // namespace Brenik::Plugin
