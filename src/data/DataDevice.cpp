/*
 * Looks up both token settings in the configuration on each call, keeping no copy.
 */
#include "data/DataDevice.h"

#include "engine/services/Config.h"

namespace VornQel {

std::string DataDevice::GetDeviceToken() const { return engine::Config::GetOr("DeviceToken", ""); }
std::string DataDevice::GetGameCenterToken() const { return engine::Config::GetOr("GameCenterToken", ""); }

}  // namespace VornQel
