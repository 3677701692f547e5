#include "net/UtilAccountData.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/services/Credentials.h"
#include "engine/services/Settings.h"

namespace VornQel {

void UtilAccountData::uuid(std::string value) {
    if (value != m_uuid) DataCenter::Save().loginCode("0");
    m_uuid = std::move(value);
    Save();
}

void UtilAccountData::email(std::string value) {
    m_email = std::move(value);
    Save();
}

void UtilAccountData::password(std::string value) {
    m_password = std::move(value);
    Save();
}

void UtilAccountData::Save() const {
    engine::Settings::SetString(kEmailKey, m_email);
    engine::Settings::SetString(kAccountIdKey, m_uuid);
    if (m_password.empty())
        engine::Credentials::Remove(kPasswordKey);
    else
        engine::Credentials::Store(kPasswordKey, m_password);
}

}  // namespace VornQel
