#pragma once
// The account record of the account service: the device id, the e-mail and account id (kept in the
// settings store) and the password (kept only in the platform's protected credential store, never in
// the settings store, the save file or a log line), and the account that the account server binds to
// this device.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"

namespace VornQel {

class UtilAccountData : public engine::Component {
    ENGINE_COMPONENT(UtilAccountData)
public:
    static constexpr std::string_view kEmailKey = "AccountEmail";
    static constexpr std::string_view kAccountIdKey = "AccountTId";
    static constexpr std::string_view kPasswordKey = "AccountPassword";

    struct BAccountInfo {
        std::string deviceid;
        std::string email;
        std::string password;
        std::string uuid;
    };

    std::string m_devicedid;
    std::string m_email;
    std::string m_password;
    std::string m_uuid;
    // Filled by the device login reply; absent before.
    std::optional<BAccountInfo> deviceAccountInfo;

    const std::string& deviceid() const { return m_devicedid; }
    const std::string& uuid() const { return m_uuid; }
    // A changed account id resets the player model's session login code to "0"; the record is written
    // at once.
    void uuid(std::string value);
    const std::string& email() const { return m_email; }
    void email(std::string value);
    const std::string& password() const { return m_password; }
    void password(std::string value);
    // The device account's e-mail; empty while no device login has answered.
    std::string DeviceAccountEmail() const { return deviceAccountInfo ? deviceAccountInfo->email : ""; }

    // Writes e-mail and account id to the settings store (flushed) and the password to the credential
    // store (removed there when empty).
    void SaveAccountInfo() const;
    // Reads the three stored values; each absent one stays as it is.
    void GetFromData();

protected:
    // The device id, then the stored record.
    void Awake() override;
};

// The values staged for the next account request.
class UtilUIAccountDataState : public engine::Component {
    ENGINE_COMPONENT(UtilUIAccountDataState)
public:
    std::string deviceid;
    std::string email;
    std::string password;
    std::string uuid;  // not used
};

}  // namespace VornQel
