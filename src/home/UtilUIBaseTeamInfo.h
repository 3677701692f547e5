#pragma once
// The team summary of the home screen: the squad's name, level and power, the experience bar, and a
// detail box that its button shows and hides.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIBaseTeamInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseTeamInfo)
public:
    engine::Ref<engine::ui::Label> name;
    engine::Ref<engine::ui::Label> level;
    engine::Ref<engine::ui::Label> combat;
    engine::Ref<engine::ui::Sprite> expSlider;  // a filled sprite
    engine::Ref<engine::ui::Label> detailLabel;
    engine::Ref<engine::SceneObject> detailGO;

    void UpdateName(const std::string& text) { Set(name, text); }
    void UpdateLevel(const std::string& text) { Set(level, text); }
    void UpdateCombat(const std::string& text) { Set(combat, text); }
    // The bar's fill is own / total; nothing of a total of 0 (the maximum level) fills it.
    void UpdateExpPercent(float own, float total);
    void UpdateDetailInfo(int teamLevel, float own, float total);
    void UpdateDetailInfo(const std::string& text) { Set(detailLabel, text); }
    void HandleTeamBtnClickEvent();
    void SetDetailVisable(bool visible);

    static void Describe(engine::TypeDescriber<UtilUIBaseTeamInfo>& d) {
        d.Param("name", &UtilUIBaseTeamInfo::name);
        d.Param("level", &UtilUIBaseTeamInfo::level);
        d.Param("combat", &UtilUIBaseTeamInfo::combat);
        d.Param("expSlider", &UtilUIBaseTeamInfo::expSlider);
        d.Param("detailLabel", &UtilUIBaseTeamInfo::detailLabel);
        d.Param("detailGO", &UtilUIBaseTeamInfo::detailGO);
        d.Message("HandleTeamBtnClickEvent", &UtilUIBaseTeamInfo::HandleTeamBtnClickEvent);
    }

private:
    static void Set(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->Text(text);
    }
};

}  // namespace VornQel
