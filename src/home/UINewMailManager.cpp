#include "home/UINewMailManager.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/Defined.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "net/HttpRequestHandle.h"
#include "ui/SceneManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using RT = HttpRequestHandle::RequestType;

void Busy(int id, bool on) { UIDialogManager::ShowBusy(id, on); }

void Feedback(int code) {
    if (UIDialogManager* dialog = UIDialogManager::Instance()) dialog->ShowHttpFeedBackMsg(code);
}

void Show(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

template <class W>
void Show(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->GetObject().SetActive(on);
}

}  // namespace

void UINewMailManager::Describe(engine::TypeDescriber<UINewMailManager>& d) {
    d.Param("m_scriptUIPropertyInfo", &UINewMailManager::m_scriptUIPropertyInfo);
    d.Param("noticeTitleNewMailTipsGO", &UINewMailManager::noticeTitleNewMailTipsGO);
    d.Param("grid", &UINewMailManager::grid);
    d.Param("autoCreate", &UINewMailManager::autoCreate);
    d.Param("leftPartMailsCount", &UINewMailManager::leftPartMailsCount);
    d.Param("rightPartTitle", &UINewMailManager::rightPartTitle);
    d.Param("rightPartSender", &UINewMailManager::rightPartSender);
    d.Param("rightPartContent", &UINewMailManager::rightPartContent);
    d.Param("rightPartAccessoryGOS", &UINewMailManager::rightPartAccessoryGOS);
    d.Param("refreshBtn", &UINewMailManager::refreshBtn);
    d.Param("receiveAllBtn", &UINewMailManager::receiveAllBtn);
    d.Param("receiveBtn", &UINewMailManager::receiveBtn);
    d.Param("deleteBtn", &UINewMailManager::deleteBtn);
    d.Message("HandleRefrshBtnClicked", &UINewMailManager::HandleRefrshBtnClicked);
    d.Message("HandleReceiveMailAccessoryBtnClicked",
              &UINewMailManager::HandleReceiveMailAccessoryBtnClicked);
    d.Message("HandleReceiveAllMailAccessoryBtnClicked",
              &UINewMailManager::HandleReceiveAllMailAccessoryBtnClicked);
    d.Message("HandleDeleteMailBtnClicked", &UINewMailManager::HandleDeleteMailBtnClicked);
}

// ---- Screen and top bar ----

void UINewMailManager::Start() {
    UIDialogManager* dialog = UIDialogManager::Instance();
    if (dialog) dialog->SetPropertyScript(UIPROPERTYINFO());
    WireTopBar(true);
    RequestRefreshMailList();
    ShowSaveAmounts("MAILBOX");
    UpdateRightPartUI(nullptr);
}

// ---- The inbox ----

void UINewMailManager::RequestRefreshMailList() {
    Busy(kListBusyId, true);
    if (HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance)
        handle->SendRequest(RT::Mail_Get, [self = engine::Ref<UINewMailManager>(this)](int code) {
            if (self) self->OnGetMailListFinished(code);
        });
}

void UINewMailManager::OnGetMailListFinished(int code) {
    Busy(kListBusyId, false);
    if (code != 0) return Feedback(code);
    InitLeftPartInfo(UIConstant::s_statics.gDictMailData, UIConstant::s_statics.gMaxMailCount);
    UpdateNewMailCount(UnreadCount());
}

int UINewMailManager::UnreadCount() const {
    return static_cast<int>(UIConstant::s_statics.gDictMailData.Size()) -
           static_cast<int>(UIConstant::s_statics.glsMailReaded.size());
}

void UINewMailManager::InitLeftPartInfo(
    const engine::OrderedMap<std::string, std::shared_ptr<MailData>>& mails, int capacity) {
    // 1. No old row survives.
    for (auto& [id, item] : dictMailInfo)
        if (item.go) engine::DestroyImmediate(item.go.Get());
    dictMailInfo.Clear();
    dictMapMailInfo.clear();
    // 2. One row per mail, in the cache's order.
    for (const auto& [id, mail] : mails)
        if (mail) SerializeItem(id, mail->index, mail);
    if (grid) grid->Reposition();
    // 3. The count and an empty reader.
    if (leftPartMailsCount)
        leftPartMailsCount->Text("Inbox " + std::to_string(dictMailInfo.Size()) + "/" +
                                 std::to_string(capacity));
    UpdateRightPartUI(nullptr);
}

void UINewMailManager::SerializeItem(const std::string& id, int index,
                                     const std::shared_ptr<MailData>& mail) {
    if (!autoCreate) return;
    engine::SceneObject* go = autoCreate->CreateCopy(index);
    if (!go) return;
    go->SetActive(true);
    UtilUIMailInfo* row = go->GetComponent<UtilUIMailInfo>();
    if (!row) {
        engine::DestroyImmediate(go);
        return;
    }
    row->BlindFuntion([this](engine::SceneObject* o, bool on) { HandleMailToggleValueChanged(o, on); });
    dictMailInfo.Set(id, MAILITEMINFO{row, mail, go});
    dictMapMailInfo[go] = id;
    UpdateItemUI(id);
}

void UINewMailManager::UpdateItemUI(const std::string& id) {
    const MAILITEMINFO* item = dictMailInfo.Find(id);
    if (!item || !item->ui || !item->data) return;
    const MailData& mail = *item->data;
    item->ui->SetMailBReadState(mail.read);
    item->ui->SetAccessoryTipsVisable(!mail.dictItems.Empty() && mail.actionReply == 0);
    item->ui->UpdateTitle(mail.titel);
    item->ui->UpdateDate(mail.dateSeconds);
}

void UINewMailManager::UpdateRightPartUI(const MAILITEMINFO* item) {
    engine::SceneObject* slots = rightPartAccessoryGOS.empty() || !rightPartAccessoryGOS[0]
                                     ? nullptr
                                     : rightPartAccessoryGOS[0]->Parent();
    const MailData* mail = item ? item->data.get() : nullptr;
    // 1. No mail: an empty reader without buttons.
    if (!mail) {
        if (rightPartTitle) rightPartTitle->Text("");
        if (rightPartSender) rightPartSender->Text("From: ");
        if (rightPartContent) rightPartContent->Text("");
        Show(slots, false);
        Show(receiveBtn, false);
        Show(deleteBtn, false);
        return;
    }
    // 2. The mail's texts.
    if (rightPartTitle) rightPartTitle->Text(mail->titel);
    if (rightPartSender) rightPartSender->Text("From: " + mail->sender);
    if (rightPartContent) rightPartContent->Text(mail->content);
    // 3. Its attachments, as many as there are slots, until they are taken.
    const bool open = !mail->dictItems.Empty() && mail->actionReply == 0;
    if (mail->actionReply != 0) {
        for (auto& slot : rightPartAccessoryGOS) Show(slot.Get(), false);
        Show(slots, false);
    } else {
        Show(slots, true);
        std::size_t i = 0;
        for (auto& slot : rightPartAccessoryGOS) {
            const bool used = i < mail->dictItems.Size();
            Show(slot.Get(), used);
            if (used && slot) {
                const auto& [type, amount] =
                    *std::next(mail->dictItems.begin(), static_cast<std::ptrdiff_t>(i));
                if (engine::Transform* icon = slot->GetTransform().Find("Icon"))
                    if (auto* s = icon->GetObject().GetComponent<engine::ui::Sprite>())
                        s->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(type));
                if (engine::Transform* label = slot->GetTransform().Find("Count/Label"))
                    if (auto* l = label->GetObject().GetComponent<engine::ui::Label>()) {
                        // Built in two steps: GCC 12 warns falsely on a literal plus a temporary.
                        std::string text = "x";
                        text += std::to_string(amount);
                        l->Text(std::move(text));
                    }
            }
            ++i;
        }
    }
    // 4. Take what is attached, or delete.
    Show(receiveBtn, open);
    Show(deleteBtn, !open);
}

void UINewMailManager::UpdateNewMailCount(int count) {
    engine::SceneObject* badge = noticeTitleNewMailTipsGO.Get();
    if (!badge) return;
    badge->SetActive(count > 0);
    if (count <= 0) return;
    if (engine::Transform* label = badge->GetTransform().Find("Label"))
        if (auto* l = label->GetObject().GetComponent<engine::ui::Label>()) l->Text(std::to_string(count));
}

void UINewMailManager::HandleMailToggleValueChanged(engine::SceneObject* row, bool on) {
    if (!on) return;
    auto found = dictMapMailInfo.find(row);
    if (found == dictMapMailInfo.end()) return;
    const std::string id = found->second;
    const MAILITEMINFO* item = dictMailInfo.Find(id);
    if (!item || !item->data) return;
    // 1. Read, once.
    item->data->read = true;
    auto& read = UIConstant::s_statics.glsMailReaded;
    if (std::find(read.begin(), read.end(), id) == read.end())
        read.push_back(id);
    else
        engine::Log::Warning("Mail " + id + " is already readed");
    // 2. Staged for take and delete; the row, the badge and the reader follow.
    DataCenter::State().selectMailMessageIDS = std::vector<std::string>{id};
    UpdateItemUI(id);
    UpdateNewMailCount(UnreadCount());
    UpdateRightPartUI(item);
}

// ---- Take, delete, leave ----

std::vector<std::string> UINewMailManager::Staged() const {
    return DataCenter::State().selectMailMessageIDS.value_or(std::vector<std::string>{});
}

void UINewMailManager::HandleReceiveMailAccessoryBtnClicked() { RequestReceiveMailAccessory(); }

void UINewMailManager::HandleReceiveAllMailAccessoryBtnClicked() {
    std::vector<std::string> ids;
    for (const auto& [id, item] : dictMailInfo) ids.push_back(id);
    DataCenter::State().selectMailMessageIDS = std::move(ids);
    RequestReceiveMailAccessory();
}

void UINewMailManager::RequestReceiveMailAccessory() {
    Busy(kTakeBusyId, true);
    if (HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance)
        handle->SendRequest(RT::Mail_ReceiveAccessory,
                            [self = engine::Ref<UINewMailManager>(this)](int code) {
                                if (self) self->OnReceiveMailAccessoryFinished(code);
                            });
}

void UINewMailManager::OnReceiveMailAccessoryFinished(int code) {
    Busy(kTakeBusyId, false);
    if (code != 0) return Feedback(code);
    // 1. The taken mails' rows; the reader ends on the last one.
    for (const std::string& id : Staged()) {
        UpdateItemUI(id);
        if (const MAILITEMINFO* item = dictMailInfo.Find(id)) UpdateRightPartUI(item);
    }
    // 2. The new amounts.
    ShowSaveAmounts("MAILBOX");
    // 3. What was received, one line per kind.
    if (UIConstant::s_statics.gDictMailRewardStatistics.Empty()) return;
    std::string text;
    for (const auto& [type, amount] : UIConstant::s_statics.gDictMailRewardStatistics)
        text += Defined::Name(type) + " x" + std::to_string(amount) + "\n";
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->ShowPopupA(text, engine::ui::Pivot::Center, "", "OK", true, nullptr);
}

void UINewMailManager::RequestRemoveMail() {
    Busy(kDeleteBusyId, true);
    if (HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance)
        handle->SendRequest(RT::Mail_Deleted, [self = engine::Ref<UINewMailManager>(this)](int code) {
            if (self) self->OnRemoveMailFinished(code);
        });
}

void UINewMailManager::OnRemoveMailFinished(int code) {
    Busy(kDeleteBusyId, false);
    if (code != 0) return Feedback(code);
    InitLeftPartInfo(UIConstant::s_statics.gDictMailData, UIConstant::s_statics.gMaxMailCount);
    UpdateNewMailCount(UnreadCount());
}

void UINewMailManager::RequestMailReadedStateUpdate() {
    Busy(kReadBusyId, true);
    if (HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance)
        handle->SendRequest(RT::Mail_Readed, [self = engine::Ref<UINewMailManager>(this)](int code) {
            if (self) self->OnMailReadedStateUpdateFinished(code);
        });
}

void UINewMailManager::OnMailReadedStateUpdateFinished(int code) {
    Busy(kReadBusyId, false);
    // A failed report keeps the player here; the back button tries again.
    if (code != 0) return Feedback(code);
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("UIBase");
}

}  // namespace VornQel
