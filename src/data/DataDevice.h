#pragma once
// Device and account identifiers of an older account scheme. Only messages outside the live request set
// read or write them, so in the running game the record keeps its initial (absent) values.
#include <optional>
#include <string>

namespace VornQel {

class DataDevice {
public:
    const std::optional<std::string>& GetAccountId() const { return m_accountId; }
    void SetAccountId(std::optional<std::string> value) { m_accountId = std::move(value); }
    const std::optional<std::string>& GetAccountToken() const { return m_accountToken; }
    void SetAccountToken(std::optional<std::string> value) { m_accountToken = std::move(value); }
    const std::optional<std::string>& GetGameCenterAccountId() const { return m_gameCenterAccountId; }
    void SetGameCenterAccountId(std::optional<std::string> value) {
        m_gameCenterAccountId = std::move(value);
    }

    // Fixed tokens, settings of the build ("DeviceToken", "GameCenterToken"); empty when not configured.
    // Never logged or shown.
    std::string GetDeviceToken() const;
    std::string GetGameCenterToken() const;

private:
    std::optional<std::string> m_accountId;
    std::optional<std::string> m_accountToken;
    std::optional<std::string> m_gameCenterAccountId;
};

}  // namespace VornQel
