#pragma once
// The chat room of the home screen: the lines of the chat server's room, the player's own lines sent at
// most once per 5 s of game time, and the time of the newest line seen, so that the home screen can
// badge the chat button when newer lines arrive.
#include <memory>
#include <vector>

#include "data/ServerRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextList.h"

namespace VornQel {

class UtilUIChatInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIChatInfo)
public:
    static constexpr int kBusySend = 36;
    static constexpr const char* kTooFrequent = "Please do not send messages frequently.";

    engine::Ref<engine::ui::Input> mInput;
    engine::Ref<engine::ui::TextList> textList;
    bool fillWithDummyData = false;
    bool bChatRoomIsUsing = false;
    engine::Ref<engine::SceneObject> ChatBtnNewTipsGO;
    float lastSendMsgTime = 0.0f;  // game time of the last line sent

    // The shown text of a line: coloured by the sender's kind, a system line without a name.
    static std::string LineText(const ChatData& line);

    void SetVisable(bool visible);
    void UpdateChatListInfo(const std::vector<std::shared_ptr<ChatData>>& lines);
    void AddChatInfo(const ChatData& line);
    void OnSubmit() { RequestSendChatMsg(); }
    void OnEnterBtnClickEvent() { RequestSendChatMsg(); }
    void RequestSendChatMsg();
    void OnSendChatMsgFinished(int code);

    static void Describe(engine::TypeDescriber<UtilUIChatInfo>& d) {
        d.Param("mInput", &UtilUIChatInfo::mInput);
        d.Param("textList", &UtilUIChatInfo::textList);
        d.Param("fillWithDummyData", &UtilUIChatInfo::fillWithDummyData);
        d.Param("ChatBtnNewTipsGO", &UtilUIChatInfo::ChatBtnNewTipsGO);
        d.Message("OnSubmit", &UtilUIChatInfo::OnSubmit);
        d.Message("OnEnterBtnClickEvent", &UtilUIChatInfo::OnEnterBtnClickEvent);
    }

protected:
    void Start() override;

private:
    void ClearInput();
};

}  // namespace VornQel
