#pragma once
// The mail screen "UIMail": the inbox from the game server, a reader for the selected mail, taking the
// attachments of one mail or of all, deleting, refreshing, and reporting the mails read before leaving.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ServerRecords.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "home/HomeScreen.h"
#include "home/UtilUIMailInfo.h"
#include "ui/AutoCreatByTemplate.h"

namespace VornQel {

class UINewMailManager : public HomeScreen {
    ENGINE_COMPONENT(UINewMailManager)
public:
    struct MAILITEMINFO {
        engine::Ref<UtilUIMailInfo> ui;
        std::shared_ptr<MailData> data;
        engine::Ref<engine::SceneObject> go;
    };

    static constexpr int kListBusyId = 29;
    static constexpr int kTakeBusyId = 30;
    static constexpr int kDeleteBusyId = 31;
    static constexpr int kReadBusyId = 32;

    engine::Ref<engine::SceneObject> noticeTitleNewMailTipsGO;
    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<AutoCreatByTemplate> autoCreate;
    engine::Ref<engine::ui::Label> leftPartMailsCount;
    engine::Ref<engine::ui::Label> rightPartTitle;
    engine::Ref<engine::ui::Label> rightPartSender;
    engine::Ref<engine::ui::Label> rightPartContent;
    // Each slot: a child "Icon" (sprite) and a child "Count" with a child "Label"; all under one parent.
    std::vector<engine::Ref<engine::SceneObject>> rightPartAccessoryGOS;
    engine::Ref<engine::ui::Button> refreshBtn;
    engine::Ref<engine::ui::Button> receiveAllBtn;
    engine::Ref<engine::ui::Button> receiveBtn;
    engine::Ref<engine::ui::Button> deleteBtn;
    engine::OrderedMap<std::string, MAILITEMINFO> dictMailInfo;
    std::map<const engine::SceneObject*, std::string> dictMapMailInfo;

    void RequestRefreshMailList();
    void OnGetMailListFinished(int code);
    void InitLeftPartInfo(const engine::OrderedMap<std::string, std::shared_ptr<MailData>>& mails,
                          int capacity);
    void SerializeItem(const std::string& id, int index, const std::shared_ptr<MailData>& mail);
    void UpdateItemUI(const std::string& id);
    // nullptr: no mail.
    void UpdateRightPartUI(const MAILITEMINFO* item);
    void UpdateNewMailCount(int count);
    void HandleMailToggleValueChanged(engine::SceneObject* row, bool on);
    void HandleRefrshBtnClicked() { RequestRefreshMailList(); }
    void HandleReceiveMailAccessoryBtnClicked();
    void HandleReceiveAllMailAccessoryBtnClicked();
    void RequestReceiveMailAccessory();
    void OnReceiveMailAccessoryFinished(int code);
    void HandleDeleteMailBtnClicked() { RequestRemoveMail(); }
    void RequestRemoveMail();
    void OnRemoveMailFinished(int code);
    void HandleBackBtnClickEvent() override { RequestMailReadedStateUpdate(); }
    void RequestMailReadedStateUpdate();
    void OnMailReadedStateUpdateFinished(int code);

    static void Describe(engine::TypeDescriber<UINewMailManager>& d);

protected:
    void Start() override;

private:
    // The staged mail ids of the last selection or receive-all.
    std::vector<std::string> Staged() const;
    int UnreadCount() const;
};

}  // namespace VornQel
