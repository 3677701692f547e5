#pragma once
// Headless runs have nobody to press buttons: the auto-clicker clicks listed objects, by path
// ("UI Dialog/PopupA/OK"), whenever they are shown. It clicks an object once each time it appears; it
// clicks again only after the object has been hidden, so a button that stays up is not pressed in a loop.
#include <string>
#include <vector>

#include "engine/ui/TestDriver.h"

namespace qelapp {

class AutoClicker {
public:
    // One path per line; blank lines and lines starting with "#" are skipped. False with `error` when
    // the file cannot be read or lists no path.
    bool Load(const std::string& file, std::string& error);
    // Clicks what is shown now (each click steps two frames of the engine).
    void Tick();
    bool Empty() const { return m_targets.empty(); }

private:
    struct Target {
        std::string path;
        bool clicked = false;  // clicked while shown; cleared once the object is hidden
    };
    std::vector<Target> m_targets;
    engine::ui::TestDriver m_driver;
};

}  // namespace qelapp
