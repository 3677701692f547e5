#pragma once
// The create-name panel of a new player: it checks the name on the device (4 to 15 Latin letters or
// digits, mark-up removed first), asks the game server to take it, records the tutorial step, loads the
// world progress and starts the home screen over with the new name.
#include <regex>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"

namespace VornQel {

class UtilUIBaseCreateNameInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseCreateNameInfo)
public:
    static constexpr int kBusyCreate = 38;
    static constexpr int kBusyWorldNodes = 39;
    static constexpr int kInvalidUserName = 1053;
    static constexpr const char* kNamePattern = "^[A-Za-z0-9]+$";

    engine::Ref<engine::SceneObject> go;
    engine::Ref<engine::ui::Input> mInput;
    std::regex myRex;

    // The name as it is sent, or empty when the device refuses it.
    static std::string AcceptedName(const std::string& typed);

    void SetVisable(bool visible);
    void OnSubmit() { RequestCreatePlayer(); }
    void OnOKBtnClickEvent() { RequestCreatePlayer(); }
    void RequestCreatePlayer();
    void OnCreatePlayerDateFinished(int code);
    void CreateWorldNodeListCallBack(int code);

    static void Describe(engine::TypeDescriber<UtilUIBaseCreateNameInfo>& d) {
        d.Param("go", &UtilUIBaseCreateNameInfo::go);
        d.Param("mInput", &UtilUIBaseCreateNameInfo::mInput);
        d.Message("OnSubmit", &UtilUIBaseCreateNameInfo::OnSubmit);
        d.Message("OnOKBtnClickEvent", &UtilUIBaseCreateNameInfo::OnOKBtnClickEvent);
    }

protected:
    void Start() override;

private:
    void ClearInput();
};

}  // namespace VornQel
