#pragma once
// The top bar of a home screen: title and the honor, gold and crystal amounts. So far: its labels; the
// back and shop buttons come with the home screens.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIPropertyInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIPropertyInfo)
public:
    engine::Ref<engine::ui::Label> m_nameLabel;
    engine::Ref<engine::ui::Label> m_rankLabel;
    engine::Ref<engine::ui::Label> m_goldLabel;
    engine::Ref<engine::ui::Label> m_crystalLabel;

    void UpdateName(const std::string& text) { Set(m_nameLabel, text); }
    void UpdateRank(const std::string& text) { Set(m_rankLabel, text); }
    void UpdateGold(const std::string& text) { Set(m_goldLabel, text); }
    void UpdateCrystal(const std::string& text) { Set(m_crystalLabel, text); }

    static void Describe(engine::TypeDescriber<UtilUIPropertyInfo>& d) {
        d.Param("m_nameLabel", &UtilUIPropertyInfo::m_nameLabel);
        d.Param("m_rankLabel", &UtilUIPropertyInfo::m_rankLabel);
        d.Param("m_goldLabel", &UtilUIPropertyInfo::m_goldLabel);
        d.Param("m_crystalLabel", &UtilUIPropertyInfo::m_crystalLabel);
    }

private:
    static void Set(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->Text(text);
    }
};

}  // namespace VornQel
