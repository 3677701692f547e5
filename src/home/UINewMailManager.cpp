/*
 * Runs the mail screen as a cycle of requests and redraws: ScreenRequest sends a request, the
 * matching finish handler gets a result code, and on 0 the screen is redrawn from the shared cache
 * in UIConstant::s_statics. Two maps tie the list together, one from mail id to row and data, the
 * other from row object back to mail id, and they are filled and cleared together. Selecting a row
 * or pressing receive-all first stages mail ids in DataCenter::State(), and the reply to a take
 * reads them back to know which rows to redraw. Leaving goes through a request too, and the scene
 * changes when that succeeds.
 */
#include "home/UINewMailManager.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/Defined.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "net/HttpRequestHandle.h"
#include "ui/SceneManager.h"
#include "ui/ScreenRequest.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using RT = HttpRequestHandle::RequestType;

void Show(engine::SceneObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Takes a widget Ref and switches the object that carries it, so a button is hidden as a whole; an
// unbound Ref is skipped.
template <class W>
void Show(const engine::Ref<W>& widget, bool on) {
    if (widget) widget->GetObject().SetActive(on);
}

}  // namespace

// The quoted names are keys of their own, independent of the C++ identifiers. Renaming a member
// leaves its key as it is, and the spelling "HandleRefrshBtnClicked" is part of the key.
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
    // Blanks the reader until a mail is selected; a successful list reply blanks it again through
    // InitLeftPartInfo.
    UpdateRightPartUI(nullptr);
}

// ---- The inbox ----

void UINewMailManager::RequestRefreshMailList() {
    ScreenRequest::Send(RT::Mail_Get, kListBusyId, this, &UINewMailManager::OnGetMailListFinished);
}

// The reply brings just a code; the mails and the capacity are read from the shared cache. On a
// nonzero code the rows already on screen stay as they were.
void UINewMailManager::OnGetMailListFinished(int code) {
    if (code != 0) return ScreenRequest::ShowResultCode(code);
    InitLeftPartInfo(UIConstant::s_statics.gDictMailData, UIConstant::s_statics.gMaxMailCount);
    UpdateNewMailCount(UnreadCount());
}

// Cached mails minus the ids noted as read: 5 mails with 2 read ids give 3. Both sizes become int
// before the subtraction, so more ids than mails gives a negative number rather than a huge
// unsigned one, and the badge treats that as nothing to show.
int UINewMailManager::UnreadCount() const {
    return static_cast<int>(UIConstant::s_statics.gDictMailData.Size()) -
           static_cast<int>(UIConstant::s_statics.glsMailReaded.size());
}

// Rebuilds the whole list instead of patching it, for a refresh as well as after a deletion.
void UINewMailManager::InitLeftPartInfo(
    const engine::OrderedMap<std::string, std::shared_ptr<MailData>>& mails, int capacity) {
    // No old row survives.
    for (auto& [id, item] : dictMailInfo)
        if (item.go) engine::DestroyImmediate(item.go.Get());
    // Both maps go with the rows, since dictMapMailInfo is keyed by the raw addresses of the
    // objects just destroyed.
    dictMailInfo.Clear();
    dictMapMailInfo.clear();
    // One row per mail, in the cache's order.
    for (const auto& [id, mail] : mails)
        if (mail) SerializeItem(id, mail->index, mail);
    // Laid out once, after all rows exist. The count below is taken from the rows made, so a null
    // mail or a failed copy is not counted: 12 rows with capacity 50 read "Inbox 12/50".
    if (grid) grid->Reposition();
    // The count and an empty reader.
    if (leftPartMailsCount)
        leftPartMailsCount->Text("Inbox " + std::to_string(dictMailInfo.Size()) + "/" +
                                 std::to_string(capacity));
    UpdateRightPartUI(nullptr);
}

// Makes one row from the template and enters it in both maps. If the template or the copy is
// missing, the mail simply gets no row.
void UINewMailManager::SerializeItem(const std::string& id, int index,
                                     const std::shared_ptr<MailData>& mail) {
    if (!autoCreate) return;
    engine::SceneObject* go = autoCreate->CreateCopy(index);
    if (!go) return;
    go->SetActive(true);
    UtilUIMailInfo* row = go->GetComponent<UtilUIMailInfo>();
    // A copy without the row script could not be filled or selected, so it is removed at once and
    // stays out of both maps.
    if (!row) {
        engine::DestroyImmediate(go);
        return;
    }
    row->BlindFuntion([this](engine::SceneObject* o, bool on) { HandleMailToggleValueChanged(o, on); });
    dictMailInfo.Set(id, MAILITEMINFO{row, mail, go});
    dictMapMailInfo[go] = id;
    // Has to follow the map entry above, because UpdateItemUI looks the row up by id.
    UpdateItemUI(id);
}

// Redraws one row from the MailData it shares with the cache. An id without a row is ignored, so
// callers may pass staged ids unchecked.
void UINewMailManager::UpdateItemUI(const std::string& id) {
    const MAILITEMINFO* item = dictMailInfo.Find(id);
    if (!item || !item->ui || !item->data) return;
    const MailData& mail = *item->data;
    item->ui->SetMailBReadState(mail.read);
    // The attachment mark needs both something attached and actionReply still at 0; a nonzero
    // actionReply counts as taken.
    item->ui->SetAccessoryTipsVisable(!mail.dictItems.Empty() && mail.actionReply == 0);
    item->ui->UpdateTitle(mail.titel);
    item->ui->UpdateDate(mail.dateSeconds);
}

// Fills the reader from one mail, or empties it when the item is null or holds no data.
void UINewMailManager::UpdateRightPartUI(const MAILITEMINFO* item) {
    // The container of the slots is found as the parent of the first slot, so the slots must share
    // one parent. With no slots bound it is null and Show skips it.
    engine::SceneObject* slots = rightPartAccessoryGOS.empty() || !rightPartAccessoryGOS[0]
                                     ? nullptr
                                     : rightPartAccessoryGOS[0]->Parent();
    const MailData* mail = item ? item->data.get() : nullptr;
    // No mail: an empty reader without buttons.
    if (!mail) {
        if (rightPartTitle) rightPartTitle->Text("");
        if (rightPartSender) rightPartSender->Text("From: ");
        if (rightPartContent) rightPartContent->Text("");
        Show(slots, false);
        Show(receiveBtn, false);
        Show(deleteBtn, false);
        return;
    }
    // The mail's texts.
    if (rightPartTitle) rightPartTitle->Text(mail->titel);
    if (rightPartSender) rightPartSender->Text("From: " + mail->sender);
    if (rightPartContent) rightPartContent->Text(mail->content);
    // Its attachments, as many as there are slots, until they are taken.
    const bool open = !mail->dictItems.Empty() && mail->actionReply == 0;
    if (mail->actionReply != 0) {
        for (auto& slot : rightPartAccessoryGOS) Show(slot.Get(), false);
        Show(slots, false);
    } else {
        Show(slots, true);
        std::size_t i = 0;
        for (auto& slot : rightPartAccessoryGOS) {
            // Slots are filled from the front: with 4 slots and 2 attachments, slots 0 and 1 show
            // and 2 and 3 are hidden. Attachments beyond the last slot are not drawn.
            const bool used = i < mail->dictItems.Size();
            Show(slot.Get(), used);
            if (used && slot) {
                // The check on used keeps i below the size, so the iterator reached here can be
                // dereferenced.
                const auto& [type, amount] =
                    *std::next(mail->dictItems.begin(), static_cast<std::ptrdiff_t>(i));
                if (auto* s = slot->FindChild<engine::ui::Sprite>("Icon"))
                    s->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(type));
                if (auto* l = slot->FindChild<engine::ui::Label>("Count/Label")) {
                    // Built in two steps: GCC 12 warns falsely on a literal plus a temporary.
                    std::string text = "x";
                    text += std::to_string(amount);
                    l->Text(std::move(text));
                }
            }
            ++i;
        }
    }
    // Take what is attached, or delete.
    Show(receiveBtn, open);
    // Exactly one of the two buttons shows. A mail with untaken attachments offers receive; one
    // with none, or with them taken, offers delete.
    Show(deleteBtn, !open);
}

void UINewMailManager::UpdateNewMailCount(int count) {
    engine::SceneObject* badge = noticeTitleNewMailTipsGO.Get();
    if (!badge) return;
    badge->SetActive(count > 0);
    if (count <= 0) return;
    if (auto* l = badge->FindChild<engine::ui::Label>("Label")) l->Text(std::to_string(count));
}

void UINewMailManager::HandleMailToggleValueChanged(engine::SceneObject* row, bool on) {
    // The row reports being switched off as well; only the row switched on becomes the selection.
    if (!on) return;
    auto found = dictMapMailInfo.find(row);
    if (found == dictMapMailInfo.end()) return;
    const std::string id = found->second;
    const MAILITEMINFO* item = dictMailInfo.Find(id);
    if (!item || !item->data) return;
    // Read, once.
    item->data->read = true;
    // UnreadCount subtracts the length of this list, so an id must go in once; a second entry for
    // the same mail would lower the badge twice.
    auto& read = UIConstant::s_statics.glsMailReaded;
    if (std::find(read.begin(), read.end(), id) == read.end())
        read.push_back(id);
    else
        engine::Log::Warning("Mail " + id + " is already readed");
    // Staged for take and delete; the row, the badge and the reader follow.
    DataCenter::State().selectMailMessageIDS = std::vector<std::string>{id};
    // Runs after the read flag and the read list are updated, because the row draws from the first
    // and the badge counts from the second.
    UpdateItemUI(id);
    UpdateNewMailCount(UnreadCount());
    UpdateRightPartUI(item);
}

// ---- Take, delete, leave ----

std::vector<std::string> UINewMailManager::Staged() const {
    // With nothing staged yet this is an empty list, and loops over it do nothing.
    return DataCenter::State().selectMailMessageIDS.value_or(std::vector<std::string>{});
}

void UINewMailManager::HandleReceiveMailAccessoryBtnClicked() { RequestReceiveMailAccessory(); }

// Stages the id of every row, whether or not it has attachments, replacing the single selection,
// then takes the same path as the one-mail button.
void UINewMailManager::HandleReceiveAllMailAccessoryBtnClicked() {
    std::vector<std::string> ids;
    for (const auto& [id, item] : dictMailInfo) ids.push_back(id);
    DataCenter::State().selectMailMessageIDS = std::move(ids);
    RequestReceiveMailAccessory();
}

// No ids are passed along here; they must be staged in DataCenter::State() before the call.
void UINewMailManager::RequestReceiveMailAccessory() {
    ScreenRequest::Send(RT::Mail_ReceiveAccessory, kTakeBusyId, this,
                        &UINewMailManager::OnReceiveMailAccessoryFinished);
}

void UINewMailManager::OnReceiveMailAccessoryFinished(int code) {
    if (code != 0) return ScreenRequest::ShowResultCode(code);
    // The taken mails' rows; the reader ends on the last one.
    for (const std::string& id : Staged()) {
        // An id can be staged and have no row any more; the row update and the reader update both
        // skip it.
        UpdateItemUI(id);
        if (const MAILITEMINFO* item = dictMailInfo.Find(id)) UpdateRightPartUI(item);
    }
    // The new amounts.
    ShowSaveAmounts("MAILBOX");
    // What was received, one line per kind.
    if (UIConstant::s_statics.gDictMailRewardStatistics.Empty()) return;
    // Builds the popup text with a line break after each kind, so two kinds give two lines. With
    // no statistics the method has already returned and no popup opens.
    std::string text;
    for (const auto& [type, amount] : UIConstant::s_statics.gDictMailRewardStatistics)
        text += Defined::Name(type) + " x" + std::to_string(amount) + "\n";
    if (UIDialogManager* dialog = UIDialogManager::Instance())
        dialog->ShowPopupA(text, engine::ui::Pivot::Center, "", "OK", true, nullptr);
}

void UINewMailManager::RequestRemoveMail() {
    ScreenRequest::Send(RT::Mail_Deleted, kDeleteBusyId, this, &UINewMailManager::OnRemoveMailFinished);
}

void UINewMailManager::OnRemoveMailFinished(int code) {
    if (code != 0) return ScreenRequest::ShowResultCode(code);
    // The rows are rebuilt from the cache, which also empties the reader, so the deleted mail does
    // not stay on display.
    InitLeftPartInfo(UIConstant::s_statics.gDictMailData, UIConstant::s_statics.gMaxMailCount);
    UpdateNewMailCount(UnreadCount());
}

// The back button arrives here first; the change to "UIBase" waits for the success of this
// request.
void UINewMailManager::RequestMailReadedStateUpdate() {
    ScreenRequest::Send(RT::Mail_Readed, kReadBusyId, this,
                        &UINewMailManager::OnMailReadedStateUpdateFinished);
}

void UINewMailManager::OnMailReadedStateUpdateFinished(int code) {
    // A failed report keeps the player here; the back button tries again.
    if (code != 0) return ScreenRequest::ShowResultCode(code);
    if (SceneManager* switcher = SceneManager::Instance()) switcher->SwitchScene("UIBase");
}

}  // namespace VornQel
