#pragma once
// What the screens between battles share of their top bar: the bar itself, its back and shop buttons
// wired to the screen, its title over the save's honour, gold and crystals, and the shop dialog that
// shows the amounts again when it closes.
#include <string>

#include "engine/core/Component.h"
#include "ui/UtilUIPropertyInfo.h"

namespace VornQel {

class HomeScreen : public engine::Component {
public:
    engine::Ref<UtilUIPropertyInfo> m_scriptUIPropertyInfo;
    UtilUIPropertyInfo* UIPROPERTYINFO() const { return m_scriptUIPropertyInfo.Get(); }

    // Through the dialog layer's bar; "null#" keeps the title.
    void UpdatePropertyInfoPart(const std::string& name, int honor, int gold, int crystal);
    // The shop dialog; its close comes back only while the screen still exists.
    void HandleOpenShopBtnClickEvent();
    // The save's amounts again under the same title.
    virtual void HandleShopFinishedEvent(int code);
    virtual void HandleBackBtnClickEvent() = 0;

protected:
    // The bar's back button (and its shop button, when asked) to the screen.
    void WireTopBar(bool shopButton);
    // The title ("null#" keeps it) over the save's amounts.
    void ShowSaveAmounts(const std::string& title);
};

}  // namespace VornQel
