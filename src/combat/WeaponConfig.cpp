#include "combat/WeaponConfig.h"

namespace VornQel {

WeaponConfig* WeaponConfig::Instance() {
    if (!m_instance) m_instance.reset(new WeaponConfig());
    return m_instance.get();
}

}  // namespace VornQel
