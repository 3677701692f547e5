/*
 * Starts the advert plugin with the configured app id, or an empty text when none is set.
 */
#include "net/InitGlobalInfo.h"

#include "engine/services/Config.h"
#include "net/MoravlPlugin.h"

namespace VornQel {

void InitGlobalInfo::Start() { MoravlPlugin::Initialize(engine::Config::GetOr("AdvertAppId", "")); }

}  // namespace VornQel
