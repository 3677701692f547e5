/*
 * Calls the component registry once for each of three component types, ignoring whatever the calls
 * return.
 */
#include "GameComponents.h"
#include "data/CurrencyMoneyInfo.h"
#include "data/TimeManager.h"

namespace VornQel {

void RegisterDataComponents() {
    engine::ComponentRegistry::Of<TimeManager>();
    engine::ComponentRegistry::Of<TimeCalculagraph>();
    engine::ComponentRegistry::Of<CurrencyMoneyInfo>();
}

}  // namespace VornQel
