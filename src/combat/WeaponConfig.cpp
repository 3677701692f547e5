/*
 * Creates the single instance on demand; ResetStatics frees it, so don't keep the pointer.
 */
#include "combat/WeaponConfig.h"

namespace VornQel {

WeaponConfig* WeaponConfig::Instance() {
    if (!s_statics.instance) s_statics.instance.reset(new WeaponConfig());
    return s_statics.instance.get();
}

}  // namespace VornQel
