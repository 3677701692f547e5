#pragma once
// The device-information bridge. This platform supplies none of its values: every query answers with
// an empty text, and callers fall back to the engine's own values.
#include <string>

namespace VornQel {

class DevicePlugin {
public:
    DevicePlugin() = delete;

    static std::string GetUUID() { return {}; }
    static std::string GetDeviceModel() { return {}; }
    static std::string GetDeviceModelDetail() { return {}; }
    static std::string GetCountryCode() { return {}; }
    static std::string GetSysVersion() { return {}; }
    static std::string GetLanguageCode() { return {}; }
    static std::string GetAppVersion() { return {}; }
    static std::string GetAppBundleId() { return {}; }
};

}  // namespace VornQel
