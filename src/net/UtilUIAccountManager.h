#pragma once
// The account service of the boot scene; it survives scene loads. So far it carries the account record
// that the transient-state reset edits, and the hiding of its panels that every scene load asks for.
#include "net/UtilAccountData.h"

namespace VornQel {

class UtilUIAccountManager {
public:
    // The service registers itself here when it starts; null before.
    static inline UtilUIAccountManager* mInstance = nullptr;

    UtilAccountData accountData;

    // Hides the login, retrieval, account-information and register panels (the panels join with the
    // account screens; until then there is nothing to hide).
    void HideAll() {}
};

}  // namespace VornQel
