#pragma once
// The account service of the boot scene; it survives scene loads. So far it carries the account record
// that the transient-state reset edits.
#include "net/UtilAccountData.h"

namespace VornQel {

class UtilUIAccountManager {
public:
    // The service registers itself here when it starts; null before.
    static inline UtilUIAccountManager* mInstance = nullptr;

    UtilAccountData accountData;
};

}  // namespace VornQel
