#pragma once
// The account record of the account service: e-mail and account id in the settings store, the password
// in the platform's protected credential store. The password is never logged.
#include <string>
#include <string_view>

namespace VornQel {

class UtilAccountData {
public:
    static constexpr std::string_view kEmailKey = "AccountEmail";
    static constexpr std::string_view kAccountIdKey = "AccountTId";
    static constexpr std::string_view kPasswordKey = "AccountPassword";

    const std::string& uuid() const { return m_uuid; }
    // A changed account id resets the player model's session login code to "0"; the record is written
    // at once.
    void uuid(std::string value);
    const std::string& email() const { return m_email; }
    void email(std::string value);
    const std::string& password() const { return m_password; }
    void password(std::string value);

    std::string m_uuid;

private:
    void Save() const;

    std::string m_email;
    std::string m_password;
};

}  // namespace VornQel
