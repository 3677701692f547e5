#pragma once
// The boot scene's fetch of the version file: on its first frame it sends one GET of the address with a
// fresh random number after it (against caches) and hands the reply text, or the error, to its handlers.
// A reply that has not come within 20 s of real time is an error, so the boot never waits for ever.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace VornQel {

class DownloadText : public engine::Component {
    ENGINE_COMPONENT(DownloadText)
public:
    static constexpr double kTimeoutSeconds = 20.0;
    static constexpr const char* kVersionPath = "/static/zorq/DravikEncrypt.txt?time=";

    // Empty: the resource host followed by the version file's path.
    std::string url;
    std::function<void(const std::string&)> m_DownLoadOKEvent;
    std::function<void(const std::string&)> m_DownLoadErrorEvent;
    // Runs after either handler when set.
    std::function<void()> m_defaultEvent;

    // The address without the random number.
    std::string Address() const;

    static void Describe(engine::TypeDescriber<DownloadText>& d) { d.Param("url", &DownloadText::url); }

protected:
    void Start() override;

private:
    engine::Routine Download();
};

}  // namespace VornQel
