/*
 * Shows the chat room's lines and sends the player's own. Incoming lines are kept in the shared
 * gLsChatData; the text list is a coloured copy that is rebuilt from it after a successful send.
 * RequestSendChatMsg checks the rate limit, puts the text into the shared state and starts the
 * request, and OnSendChatMsgFinished handles the reply. Showing the room and a successful send
 * both move gLastChatMsgTime to the newest line's time.
 */
#include "home/UtilUIChatInfo.h"

#include <exception>

#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "ui/ScreenRequest.h"
#include "ui/UIUtil.h"

namespace VornQel {

namespace {

std::string Coloured(const engine::Color& colour, const std::string& text) {
    return UIUtil::GetCombinationString(colour.r, colour.g, colour.b, colour.a, text);
}

}  // namespace

// A GM line with name "Ann" and text "hi" reads "Ann: hi" in green, an ordinary one the same in
// white.
std::string UtilUIChatInfo::LineText(const ChatData& line) {
    switch (line.userType) {
        case ChatData::EUSERTYPE::E_GM:
            return Coloured(UIUtil::UIGreenColor, line.userName + ": " + line.msg);
        case ChatData::EUSERTYPE::E_SystemInfo:
            return Coloured(UIUtil::UIRedColor, line.msg);
        default:
            return Coloured(UIUtil::UIWhiteColor, line.userName + ": " + line.msg);
    }
}

void UtilUIChatInfo::Start() {
    if (fillWithDummyData && textList)
        for (int n = 0; n < 30; ++n)
            textList->Add(std::string(n % 2 == 0 ? "[FFCCFF]" : "[AA00AA]") +
                          "This is an example paragraph for the text list, testing line " +
                          std::to_string(n) + "[-]");
}

void UtilUIChatInfo::SetVisable(bool visible) {
    bChatRoomIsUsing = visible;
    GetObject().SetActive(visible);
    if (!visible) return;
    if (ChatBtnNewTipsGO) ChatBtnNewTipsGO->SetActive(false);
    // An empty room leaves the time as it was, so the badge waits for a room with lines in it.
    if (!UIConstant::s_statics.gLsChatData.empty() && UIConstant::s_statics.gLsChatData.back())
        UIConstant::s_statics.gLastChatMsgTime = UIConstant::s_statics.gLsChatData.back()->dateSeconds;
}

// Replaces the whole list in the order given; null entries are skipped.
void UtilUIChatInfo::UpdateChatListInfo(const std::vector<std::shared_ptr<ChatData>>& lines) {
    if (!textList) return;
    textList->Clear();
    for (const auto& line : lines)
        if (line) AddChatInfo(*line);
}

// Exceptions stop here, so one line that cannot be formatted is logged and a rebuild goes on with
// the next.
void UtilUIChatInfo::AddChatInfo(const ChatData& line) {
    try {
        if (textList) textList->Add(LineText(line));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UtilUIChatInfo.AddChatInfo: ") + e.what());
    }
}

void UtilUIChatInfo::ClearInput() {
    if (engine::ui::Input* input = mInput.Get()) {
        input->Value("");
        input->Selected(false);
    }
}

void UtilUIChatInfo::RequestSendChatMsg() {
    try {
        // The rate limit answers before the input is read.
        const float now = static_cast<float>(engine::Clock::Time());
        // With a limit of 5, a line sent at 100 blocks a try at 103 and allows one at 105. A
        // refused try leaves lastSendMsgTime alone, so it does not lengthen the wait.
        if (now - lastSendMsgTime < UIConstant::s_statics.gSendMsgPerSeconds) {
            ChatData warning;
            warning.userType = ChatData::EUSERTYPE::E_SystemInfo;
            warning.msg = kTooFrequent;
            // The warning goes only into the text list, not into gLsChatData, so the next rebuild
            // drops it.
            AddChatInfo(warning);
            ClearInput();
            return;
        }
        // The text without mark-up; nothing to send stops silently.
        const std::string text = engine::ui::Label::StripSymbols(mInput ? mInput->Value() : std::string());
        if (text.empty()) return;
        // The request.
        DataState& state = DataCenter::State();
        // Language and text go into the shared state first, because Send itself is given neither.
        state.selectArenaRankTypeByLanguage(UIUtil::GetProtocolLaguageCode());
        state.needSendMsgContent(text);
        ScreenRequest::Send(HttpRequestHandle::RequestType::Chat_SendMsg, kBusySend, this,
                            &UtilUIChatInfo::OnSendChatMsgFinished);
        // Stamped once the request is handed over, so a send that the server refuses counts
        // towards the limit too.
        lastSendMsgTime = now;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UtilUIChatInfo.RequestSendChatMsg: ") + e.what());
        ClearInput();
    }
}

void UtilUIChatInfo::OnSendChatMsgFinished(int code) {
    if (code != 0) {
        // The input keeps the text for another try.
        ScreenRequest::ShowResultCode(code);
        return;
    }
    UpdateChatListInfo(UIConstant::s_statics.gLsChatData);
    ClearInput();
    if (!UIConstant::s_statics.gLsChatData.empty() && UIConstant::s_statics.gLsChatData.back())
        UIConstant::s_statics.gLastChatMsgTime = UIConstant::s_statics.gLsChatData.back()->dateSeconds;
}

}  // namespace VornQel
