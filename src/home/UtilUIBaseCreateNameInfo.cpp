#include "home/UtilUIBaseCreateNameInfo.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/Defined.h"
#include "data/UIConstant.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "ui/ScreenRequest.h"

namespace VornQel {

using RT = HttpRequestHandle::RequestType;

void UtilUIBaseCreateNameInfo::Start() {
    myRex = std::regex(kNamePattern);
    if (engine::ui::Input* input = mInput.Get())
        input->m_keyboardType = engine::ui::Input::KeyboardType::ASCII;
}

std::string UtilUIBaseCreateNameInfo::AcceptedName(const std::string& typed) {
    static const std::regex pattern(kNamePattern);
    const std::string name = engine::ui::Label::StripSymbols(typed);
    const auto length = static_cast<int>(name.size());
    if (length < UIConstant::UserNameMinLength || length > UIConstant::UserNameMaxLength) return {};
    if (!std::regex_match(name, pattern)) return {};
    return name;
}

void UtilUIBaseCreateNameInfo::SetVisable(bool visible) {
    if (go) go->SetActive(visible);
}

void UtilUIBaseCreateNameInfo::RequestCreatePlayer() {
    // The name without mark-up, checked here before the server sees it.
    const std::string name = AcceptedName(mInput ? mInput->Value() : std::string());
    if (name.empty()) {
        ScreenRequest::ShowResultCode(kInvalidUserName);
        return;
    }
    // The request.
    DataCenter::Save().userName(name);
    ScreenRequest::Send(RT::CreatePlayerData, kBusyCreate, this,
                        &UtilUIBaseCreateNameInfo::OnCreatePlayerDateFinished);
}

void UtilUIBaseCreateNameInfo::ClearInput() {
    if (engine::ui::Input* input = mInput.Get()) {
        input->Value("");
        input->Selected(false);
    }
}

void UtilUIBaseCreateNameInfo::OnCreatePlayerDateFinished(int code) {
    ClearInput();
    DataSave& save = DataCenter::Save();
    if (code != 0) {
        // A refused name is recorded on the server; the panel stays for another try.
        ScreenRequest::ShowResultCode(code);
        save.tutorialStep = Defined::TutorialStep::CreateNameFialed;
        ScreenRequest::Send(RT::Lesson);
        return;
    }
    save.tutorialStep = Defined::TutorialStep::CreateNameFinish;
    ScreenRequest::Send(RT::Lesson);
    save.bNewUser = false;
    ScreenRequest::Send(RT::Get_WorldNodeList, kBusyWorldNodes, this,
                        &UtilUIBaseCreateNameInfo::CreateWorldNodeListCallBack);
}

void UtilUIBaseCreateNameInfo::CreateWorldNodeListCallBack(int code) {
    if (code != 0) {
        ScreenRequest::ShowResultCode(code);
        engine::Log::Error("Create world node list from sever failed!");
        return;
    }
    SetVisable(false);
    // The home screen starts over with the new name and the tutorial's next course: a direct load, no
    // fade, the scene stack untouched.
    engine::SceneLoader::LoadScene("UIBase");
}

}  // namespace VornQel
