#pragma once
// One row of the inbox: its select toggle, the read state icon, the attachment mark, title and date.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIMailInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIMailInfo)
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::ui::Sprite> stateIcon;
    engine::Ref<engine::SceneObject> accessoryIcon;
    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> date;
    // The row object and the toggle's new state.
    std::function<void(engine::SceneObject*, bool)> toggleValueChangedEvent;

    void SetMailBReadState(bool read);
    void SetAccessoryTipsVisable(bool show);
    void UpdateTitle(const std::string& text);
    // Seconds since 1970-01-01 as year/month/day without leading zeros.
    void UpdateDate(std::int64_t seconds);
    void BlindFuntion(std::function<void(engine::SceneObject*, bool)> callback) {
        toggleValueChangedEvent = std::move(callback);
    }
    void HandleMailToggleValueChanged();

    static std::string DateText(std::int64_t seconds);

    static void Describe(engine::TypeDescriber<UtilUIMailInfo>& d) {
        d.Param("toggle", &UtilUIMailInfo::toggle);
        d.Param("stateIcon", &UtilUIMailInfo::stateIcon);
        d.Param("accessoryIcon", &UtilUIMailInfo::accessoryIcon);
        d.Param("title", &UtilUIMailInfo::title);
        d.Param("date", &UtilUIMailInfo::date);
        d.Message("HandleMailToggleValueChanged", &UtilUIMailInfo::HandleMailToggleValueChanged);
    }
};

}  // namespace VornQel
