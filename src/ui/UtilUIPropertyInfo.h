#pragma once
// The top bar of a home screen: a title, the honor, gold and crystal amounts, a back button and a shop
// button. Each screen fills it, binds the two buttons and registers it with the dialog layer, which
// rewrites the amounts after a shop transaction.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIPropertyInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIPropertyInfo)
public:
    engine::Ref<engine::ui::Button> m_backBtn;
    engine::Ref<engine::ui::Label> m_nameLabel;
    engine::Ref<engine::ui::Label> m_rankLabel;
    engine::Ref<engine::ui::Label> m_goldLabel;
    engine::Ref<engine::ui::Label> m_crystalLabel;
    engine::Ref<engine::ui::Button> m_shopBtn;
    std::function<void()> BackBtnClickEvent;
    std::function<void()> ShopBtnClickEvent;

    // Bound to the two buttons; without a callback they write the debug line "Delegate Event Is NULL!!!".
    void HandleEvent_BackBtnClicked();
    void HandleEvent_ShopBtnClicked();
    void SetBackBtnClickDelegate(std::function<void()> callback) { BackBtnClickEvent = std::move(callback); }
    void SetShopBtnClickDelegate(std::function<void()> callback) { ShopBtnClickEvent = std::move(callback); }
    void SetBackBtnVisable(bool visible);

    void UpdateName(const std::string& text) { Set(m_nameLabel, text); }
    void UpdateRank(const std::string& text) { Set(m_rankLabel, text); }
    void UpdateGold(const std::string& text) { Set(m_goldLabel, text); }
    void UpdateCrystal(const std::string& text) { Set(m_crystalLabel, text); }

    static void Describe(engine::TypeDescriber<UtilUIPropertyInfo>& d) {
        d.Param("m_backBtn", &UtilUIPropertyInfo::m_backBtn);
        d.Param("m_nameLabel", &UtilUIPropertyInfo::m_nameLabel);
        d.Param("m_rankLabel", &UtilUIPropertyInfo::m_rankLabel);
        d.Param("m_goldLabel", &UtilUIPropertyInfo::m_goldLabel);
        d.Param("m_crystalLabel", &UtilUIPropertyInfo::m_crystalLabel);
        d.Param("m_shopBtn", &UtilUIPropertyInfo::m_shopBtn);
        d.Message("HandleEvent_BackBtnClicked", &UtilUIPropertyInfo::HandleEvent_BackBtnClicked);
        d.Message("HandleEvent_ShopBtnClicked", &UtilUIPropertyInfo::HandleEvent_ShopBtnClicked);
    }

private:
    static void Set(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->Text(text);
    }
};

}  // namespace VornQel
