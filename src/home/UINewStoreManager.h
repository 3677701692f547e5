#pragma once
// The store scene "UIShop": a top bar titled "Store" whose back button returns to the previous scene, and
// the shop dialog opened as soon as the scene starts.
#include <string>

#include "engine/core/SceneObject.h"
#include "home/HomeScreen.h"

namespace VornQel {

class UINewStoreManager : public HomeScreen {
    ENGINE_COMPONENT(UINewStoreManager)
public:
    void BlindFunction();
    // The store keeps its title.
    void HandleShopFinishedEvent(int code) override;
    void HandleBackBtnClickEvent() override;

    static void Describe(engine::TypeDescriber<UINewStoreManager>& d) {
        d.Param("m_scriptUIPropertyInfo", &UINewStoreManager::m_scriptUIPropertyInfo);
    }

protected:
    void Start() override;
};

}  // namespace VornQel
