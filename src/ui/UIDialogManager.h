#pragma once
// The dialog layer on "UI Dialog", the one persistent UI object every screen and the battle use to talk
// to the player outside their own widgets: popups A and B, the drift toast, the input block counted by
// busy id, the messages of server result codes, the shop and review dialogs, the registered top bar, the
// clean-up after every scene load, and the background watchdog that restarts after a long absence.
#include <functional>
#include <string>
#include <vector>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"
#include "net/UtilUIReviewDialog.h"
#include "ui/UIDriftMessageReminder.h"
#include "ui/UtilUIDialogPopupControl.h"
#include "ui/UtilUIPropertyInfo.h"

namespace VornQel {

class UtilUIShopControl;

class UIDialogManager : public engine::Component {
    ENGINE_COMPONENT(UIDialogManager)
public:
    // Run with the result code when an exchange has finished (UtilUIShopControl::ShopFinished).
    using ShopFinished = std::function<void(int)>;

    engine::Ref<UIDriftMessageReminder> driftMessageReminderScript;
    engine::Ref<UtilUIShopControl> shopControlScript;
    engine::Ref<UtilUIDialogPopupControl> popupControlScript;
    engine::Ref<UtilUIDialogPopupBControl> popupBControlScript;
    engine::Ref<engine::SceneObject> block;
    engine::Ref<UtilUIReviewDialog> reviewDialogScript;
    std::function<void()> systemNetErrorEvent;
    std::function<void()> systemErrorNeedReloginEvent;
    engine::Ref<UtilUIPropertyInfo> m_scriptUIPropertyInfo;
    std::vector<int> blockIds;  // the block is shown exactly while this is not empty
    ShopFinished shopFinishEvent;
    bool paused = false;
    float pausedTime = 0.0f;  // real seconds since start-up

    // The layer of "UI Dialog", looked up again once the cached one is gone.
    static UIDialogManager* Instance();

    // ---- Popups and toast ----
    void ShowPopupA(const std::string& text, engine::ui::Pivot pivot, bool showCloseButton,
                    std::function<void()> onOK);
    void ShowPopupA(const std::string& text, engine::ui::Pivot pivot, const std::string& iconName,
                    const std::string& buttonLabel, bool showCloseButton, std::function<void()> onOK);
    void HidePopupA();
    void ShowPopupB(const std::string& text, engine::ui::Pivot pivot, std::function<void()> left,
                    std::function<void()> right, const std::string& leftLabel, const std::string& rightLabel);
    void ShowPopupB(const std::string& text, engine::ui::Pivot pivot, std::function<void()> left,
                    std::function<void()> right, Defined::COST_TYPE cost1, int amount1,
                    Defined::COST_TYPE cost2, int amount2, const std::string& leftLabel,
                    const std::string& rightLabel, bool rightIconVisible);
    void ShowDriftMsgInfoUI(const std::string& text);

    // ---- Input block ----
    void ShowBlock(int id);
    // Removes the id; the block hides once no id remains (also when the id was not there).
    void HideBlock(int id);
    void ClearBlocks();
    // A screen waiting on a request under that id: the loading effect and the input block together, on
    // whichever of the two managers exists.
    static void ShowBusy(int id, bool on);

    // ---- Result-code messages ----
    void ShowHttpFeedBackMsg(int code);
    void ShowHttpFeedBackMsg(int code, const std::string& inputText);
    void ShowHttpFeedBackMsg(int code, const std::string& inputText, std::function<void()> right,
                             Defined::COST_TYPE cost1, int amount1, Defined::COST_TYPE cost2, int amount2,
                             const std::string& rightLabel);
    void ShowHttpFeedBackMsg(int code, const std::string& inputText, std::function<void()> left,
                             std::function<void()> right, Defined::COST_TYPE cost1, int amount1,
                             Defined::COST_TYPE cost2, int amount2, const std::string& leftLabel,
                             const std::string& rightLabel, bool rightIconVisible);

    // ---- Shop dialog and top bar ----
    static constexpr int kShopBusyId = 7;
    // Busy under id 7 while the catalogue (request type 31) loads; its completion fills and shows the
    // shop dialog.
    void ShowShopDialogUI(ShopFinished finished);
    // The catalogue's completion.
    void OnShopOfferListFinished(int code);
    void HandleOpenShopBtnClickEvent();
    void HideShopDialogUI();
    void HandleShopFinishedEvent(int code);
    void UpdatePropertyInfoPart(const std::string& name, int honor, int gold, int crystal);
    UtilUIPropertyInfo* UIPROPERTYINFO() const { return m_scriptUIPropertyInfo.Get(); }
    void SetPropertyScript(UtilUIPropertyInfo* bar) { m_scriptUIPropertyInfo = bar; }

    // ---- Recovery ----
    void OnSystemNetError();
    void OnSystemErrorNeedRelogin();

    // Pixel-perfect scaling at 768 (minimum 320) for every UI root, except on the entry, boot and loading
    // scenes.
    static void UIRootAutoSet();

    static void Describe(engine::TypeDescriber<UIDialogManager>& d);

protected:
    void Awake() override;
    void OnApplicationPause(bool pause) override;

private:
    void OnSceneLoaded(const std::string& name, int buildIndex);

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<UIDialogManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline UIDialogManager::Statics UIDialogManager::s_statics;
inline void UIDialogManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
