#include "data/UserData.h"

#include "engine/services/Device.h"

namespace VornQel {

UserData::UserData() : m_myData(std::make_shared<PVP_Target>()) {
    m_myData->sUUID = engine::Device::UniqueId();
    m_myData->sName = engine::Device::Name();
    m_myData->iHonor = 0;
    m_myData->iNextActionTime = 0;
    m_myData->iPower = 5;
    m_myData->iPowerCost = 0;
}

}  // namespace VornQel
