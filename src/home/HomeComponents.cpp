#include "GameComponents.h"
#include "home/UtilUIShopControl.h"

namespace VornQel {

void RegisterHomeComponents() { engine::ComponentRegistry::Of<UtilUIShopControl>(); }

}  // namespace VornQel
