/*
 * Holds the account record in memory and mirrors it in two stores. Awake settles the device id,
 * then loads the rest. From then on each setter changes its field and saves the whole record.
 */
#include "net/UtilAccountData.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/services/Credentials.h"
#include "engine/services/Device.h"
#include "engine/services/Settings.h"
#include "net/DevicePlugin.h"

namespace VornQel {

void UtilAccountData::Awake() {
    m_devicedid = DevicePlugin::GetUUID();
    // The engine's id stands in only when the plugin gives none.
    if (m_devicedid.empty()) m_devicedid = engine::Device::UniqueId();
    GetFromData();
}

void UtilAccountData::uuid(std::string value) {
    // Compared before the move, while the old id is still there; loading writes m_uuid directly
    // and so leaves the login code alone.
    if (value != m_uuid) DataCenter::Save().loginCode("0");
    m_uuid = std::move(value);
    SaveAccountInfo();
}

void UtilAccountData::email(std::string value) {
    m_email = std::move(value);
    SaveAccountInfo();
}

void UtilAccountData::password(std::string value) {
    m_password = std::move(value);
    SaveAccountInfo();
}

void UtilAccountData::SaveAccountInfo() const {
    engine::Settings::SetString(kEmailKey, m_email);
    engine::Settings::SetString(kAccountIdKey, m_uuid);
    engine::Settings::Save();
    if (m_password.empty())
        engine::Credentials::Remove(kPasswordKey);
    else
        engine::Credentials::Store(kPasswordKey, m_password);
}

void UtilAccountData::GetFromData() {
    if (engine::Settings::HasKey(kEmailKey)) m_email = engine::Settings::GetString(kEmailKey);
    if (engine::Settings::HasKey(kAccountIdKey)) m_uuid = engine::Settings::GetString(kAccountIdKey);
    if (std::optional<std::string> secret = engine::Credentials::Load(kPasswordKey)) m_password = *secret;
}

}  // namespace VornQel
