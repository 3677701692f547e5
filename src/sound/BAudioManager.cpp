#include "sound/BAudioManager.h"

namespace VornQel {

BAudioManager& BAudioManager::instance() {
    static BAudioManager manager;
    return manager;
}

}  // namespace VornQel
