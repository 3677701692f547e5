/*
 * Runs the options panel: two sliding switches for music and sound, and buttons that lead to the
 * account screens, to web pages or to other content. A press on a switch changes only the saved
 * option; Update compares the knob with that option on every frame and slides it over. Init must
 * run first, since it finds the knobs and captions that Update moves. Web pages all pass through
 * OpenOutside, which gets addresses built from configuration settings. Several handlers also set
 * the shared bNeedLoseConnect flag before they act.
 */
#include "home/UtilUIBaseOpitionInfo.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/UIConstant.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/services/App.h"
#include "engine/services/Config.h"
#include "engine/services/OpenUrl.h"
#include "net/DevicePlugin.h"
#include "net/UtilAccountData.h"
#include "net/UtilUIAccountManager.h"
#include "sound/BackgroundMusicManager.h"

namespace VornQel {

namespace {

// The product title that the support page is told; a value of the build.
constexpr const char* kProductTitle = "QEL";
// Both paths are appended to a configured base, which therefore has to bring the scheme and the
// host and should not end in a slash.
constexpr const char* kForumPage = "/forum/viewforum.php?f=140";
constexpr const char* kSupportPage = "/support/support.html";

// Puts a switch's knob and caption at the end that shows the option's state.
void PlaceSwitch(engine::SceneObject* knob, engine::ui::Label* caption, bool on) {
    // The "on" end has the smaller x: StepSwitch subtracts to reach it and adds to reach the
    // other.
    const float knobX = on ? UtilUIBaseOpitionInfo::kKnobOn : UtilUIBaseOpitionInfo::kKnobOff;
    if (knob) {
        engine::Vector3 at = knob->GetTransform().LocalPosition();
        at.x = knobX;
        knob->GetTransform().LocalPosition(at);
    }
    if (caption) {
        engine::Vector3 at = caption->GetTransform().LocalPosition();
        // The caption takes the mirrored x, so it always sits at the end that the knob leaves
        // free.
        at.x = -knobX;
        caption->GetTransform().LocalPosition(at);
        caption->Text(on ? "OFF" : "ON");
    }
}

// One frame of the knob's travel towards the end of the option's state; the caption changes on arrival.
void StepSwitch(engine::SceneObject* knob, engine::ui::Label* caption, bool on) {
    if (!knob) return;
    engine::Vector3 at = knob->GetTransform().LocalPosition();
    // A knob already at its end meets neither condition, so a resting switch costs no further
    // work. The step is per frame and not per second, so the speed follows the frame rate.
    if (on && at.x > UtilUIBaseOpitionInfo::kKnobOn) {
        at.x -= UtilUIBaseOpitionInfo::kKnobStep;
        knob->GetTransform().LocalPosition(at);
        // The last step may overshoot, and PlaceSwitch then sets the exact end. If the end were
        // -10 and the step 7, a knob at -4 would go to -11 and be put back to -10.
        if (at.x <= UtilUIBaseOpitionInfo::kKnobOn) PlaceSwitch(knob, caption, true);
    } else if (!on && at.x < UtilUIBaseOpitionInfo::kKnobOff) {
        at.x += UtilUIBaseOpitionInfo::kKnobStep;
        knob->GetTransform().LocalPosition(at);
        if (at.x >= UtilUIBaseOpitionInfo::kKnobOff) PlaceSwitch(knob, caption, false);
    }
}

// A missing setting becomes an empty string; the address built from it then has no scheme, and
// OpenOutside refuses it.
std::string Setting(const char* name) { return engine::Config::GetOr(name, ""); }

}  // namespace

void UtilUIBaseOpitionInfo::Describe(engine::TypeDescriber<UtilUIBaseOpitionInfo>& d) {
    using O = UtilUIBaseOpitionInfo;
    d.Param("m_go", &O::m_go);
    d.Param("m_staffContentGO", &O::m_staffContentGO);
    d.Param("m_musicBtnGO", &O::m_musicBtnGO);
    d.Param("m_soundBtnGO", &O::m_soundBtnGO);
    // The message strings are independent of the method names, so a method can be renamed in C++
    // while its string, with its present spelling, stays.
    d.Message("HandleMusicPress", &O::HandleMusicPress);
    d.Message("HandleSoundPress", &O::HandleSoundPress);
    d.Message("HandelAccountBtnEvent", &O::HandelAccountBtnEvent);
    d.Message("HandleForumBtnEvent", &O::HandleForumBtnEvent);
    d.Message("HandleSupportBtnEvent", &O::HandleSupportBtnEvent);
    d.Message("HandelReviewBtnEvent", &O::HandelReviewBtnEvent);
    d.Message("HandleStaffBtnEvent", &O::HandleStaffBtnEvent);
    d.Message("HandleAnimationBtnEvent", &O::HandleAnimationBtnEvent);
    d.Message("HandelCloseBtnEvent", &O::HandelCloseBtnEvent);
}

std::string UtilUIBaseOpitionInfo::SupportUrl(const std::string& page, const std::string& country,
                                              const std::string& device, const std::string& os,
                                              const std::string& product, const std::string& email) {
    // Every value is encoded: an e-mail holding "&" or "#" must not add a key or cut the address.
    using engine::PercentEncode;
    // The page itself is not encoded and must not have a query yet, as "?" is added here. An
    // e-mail beginning "a&b" is sent as "a%26b" and stays within the code value.
    return page + "?country=" + PercentEncode(country) + "&device=" + PercentEncode(device) +
           "&os=" + PercentEncode(os) + "&game=" + PercentEncode(product) +
           "&gamever=" + PercentEncode(kGameVersion) + "&code=" + PercentEncode(email);
}

// Puts both switches straight to their saved state without a slide. It can be called on each
// opening, because the children are looked up again and the knob lists are cleared first.
void UtilUIBaseOpitionInfo::Init() {
    SetVisable(true);
    const DataSave& save = DataCenter::Save();
    // The members are references, so although the loop copies each Switch, its assignments reach
    // the panel's own fields.
    struct Switch {
        engine::Ref<engine::SceneObject>& button;
        std::vector<engine::Ref<engine::SceneObject>>& knobs;
        engine::Ref<engine::ui::Label>& caption;
        bool on;
    };
    for (Switch s : {Switch{m_musicBtnGO, m_sceneObjectsMusic, m_labelTextMusic, save.PlayMusic()},
                     Switch{m_soundBtnGO, m_sceneObjectsSound, m_labelTextSound, save.PlaySound()}}) {
        engine::SceneObject* button = s.button.Get();
        s.caption = button ? button->FindChild<engine::ui::Label>("Label") : nullptr;
        s.knobs.clear();
        // One entry is added even when the button or its child is missing; the helpers accept a
        // null knob.
        s.knobs.emplace_back(button ? button->FindChild("cusor") : nullptr);
        PlaceSwitch(s.knobs.front().Get(), s.caption.Get(), s.on);
    }
}

// The press handlers do not touch the knobs: the changed option alone makes this start the slide,
// and a second press on the way turns it back.
void UtilUIBaseOpitionInfo::Update() {
    // Nothing moves before the first Init.
    const DataSave& save = DataCenter::Save();
    if (!m_sceneObjectsMusic.empty())
        StepSwitch(m_sceneObjectsMusic.front().Get(), m_labelTextMusic.Get(), save.PlayMusic());
    if (!m_sceneObjectsSound.empty())
        StepSwitch(m_sceneObjectsSound.front().Get(), m_labelTextSound.Get(), save.PlaySound());
}

void UtilUIBaseOpitionInfo::SetVisable(bool visible) {
    if (m_go) m_go->SetActive(visible);
}

void UtilUIBaseOpitionInfo::HandleMusicPress() {
    DataSave& save = DataCenter::Save();
    save.PlayMusic(!save.PlayMusic());
    // The option is flipped before this test, so it is changed and saved even when there is no
    // music manager.
    if (BackgroundMusicManager* music = BackgroundMusicManager::Instance()) {
        if (save.PlayMusic())
            music->PlayBackgroundMusic(BackgroundMusicManager::MusicType::UI_BG);
        else
            music->StopBG();
    }
    save.SaveGameData();
}

void UtilUIBaseOpitionInfo::HandleSoundPress() {
    DataSave& save = DataCenter::Save();
    // Only the stored option changes here; unlike the music handler, this one starts or stops
    // nothing.
    save.PlaySound(!save.PlaySound());
    save.SaveGameData();
}

void UtilUIBaseOpitionInfo::HandelAccountBtnEvent() {
    UIConstant::s_statics.bNeedLoseConnect = true;
    UtilUIAccountManager* accounts = UtilUIAccountManager::s_statics.mInstance.Get();
    if (!accounts) return;
    // Everything is hidden before the one scene is shown; the other way round, the new scene would
    // be hidden too.
    accounts->HideAll();
    const UtilAccountData* record = UtilUIAccountManager::Record();
    // A record without an e-mail counts as not signed in, just like no record at all, and leads to
    // the account scene.
    const bool signedIn = record && !record->email().empty();
    accounts->ShowScene(signedIn ? UtilUIAccountManager::UIScene::E_LOGOUT
                                 : UtilUIAccountManager::UIScene::E_ACCOUNT);
}

void UtilUIBaseOpitionInfo::OpenOutside(const std::string& url, const char* what) {
    // Only an absolute web address leaves the game, and only through the one open-URL function.
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    // OpenUrl is not called for a refused address. A refusal and a failed opening give the same
    // warning, which names the page but not the address.
    if (!web || !engine::OpenUrl(url))
        engine::Log::Warning(std::string("The ") + what + " page cannot be opened");
}

void UtilUIBaseOpitionInfo::HandleForumBtnEvent() {
    UIConstant::s_statics.bNeedLoseConnect = false;
    OpenOutside(Setting("ForumUrl") + kForumPage, "forum");
}

void UtilUIBaseOpitionInfo::HandleSupportBtnEvent() {
    UIConstant::s_statics.bNeedLoseConnect = false;
    const UtilAccountData* record = UtilUIAccountManager::Record();
    // Without an account record the e-mail is empty, and the page is opened with an empty code
    // value.
    OpenOutside(SupportUrl(Setting("SupportUrl") + kSupportPage, DevicePlugin::GetCountryCode(),
                           DevicePlugin::GetDeviceModel(), DevicePlugin::GetSysVersion(), kProductTitle,
                           record ? record->email() : std::string()),
                "support");
}

void UtilUIBaseOpitionInfo::HandelReviewBtnEvent() {
    UIConstant::s_statics.bNeedLoseConnect = false;
    const std::string store = Setting("StoreUrl");
    // The configured store address may already carry a query: "page" becomes "page?id=..." and
    // "page?x=1" becomes "page?x=1&id=...".
    const char joiner = store.find('?') == std::string::npos ? '?' : '&';
    OpenOutside(store + joiner + "id=" + engine::PercentEncode(engine::App::PackageId()), "store");
}

void UtilUIBaseOpitionInfo::HandleStaffBtnEvent() {
    // The staff content opens inside the game, so bNeedLoseConnect is left as it is.
    if (m_staffContentGO) m_staffContentGO->SetActive(true);
}

void UtilUIBaseOpitionInfo::HandleAnimationBtnEvent() {
    UIConstant::s_statics.bNeedLoseConnect = false;
    Util::PlayCG(false);
}

void UtilUIBaseOpitionInfo::HandelCloseBtnEvent() {
    // Sets the flag back to true after the buttons that may have cleared it, so closing the panel
    // ends that state.
    UIConstant::s_statics.bNeedLoseConnect = true;
    SetVisable(false);
}

}  // namespace VornQel
