#pragma once
// The store scene "UIShop": a top bar titled "Store" whose back button returns to the previous scene, and
// the shop dialog opened as soon as the scene starts.
#include <string>

#include "engine/core/SceneObject.h"
#include "ui/UtilUIPropertyInfo.h"

namespace VornQel {

class UINewStoreManager : public engine::Component {
    ENGINE_COMPONENT(UINewStoreManager)
public:
    engine::Ref<UtilUIPropertyInfo> m_scriptUIPropertyInfo;
    UtilUIPropertyInfo* UIPROPERTYINFO() const { return m_scriptUIPropertyInfo.Get(); }

    void BlindFunction();
    void UpdatePropertyInfoPart(const std::string& name, int honor, int gold, int crystal);
    void HandleShopFinishedEvent(int code);
    void HandleBackBtnClickEvent();

    static void Describe(engine::TypeDescriber<UINewStoreManager>& d) {
        d.Param("m_scriptUIPropertyInfo", &UINewStoreManager::m_scriptUIPropertyInfo);
    }

protected:
    void Start() override;
};

}  // namespace VornQel
