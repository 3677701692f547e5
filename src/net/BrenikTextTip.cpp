/*
 * Shows a short message in the system language and plays its animation. Instance makes the tip
 * from its template on first use, Awake hides it, and Show picks the text, activates the object
 * and starts the animation from the beginning. The text stays up until Hide is called or the
 * object is deactivated elsewhere.
 */
#include "net/BrenikTextTip.h"

#include "engine/anim/Animation.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "net/BrenikAds.h"

namespace Brenik::Plugin {

void BrenikTextTip::Describe(engine::TypeDescriber<BrenikTextTip>& d) {
    d.Param("enNotInternet", &BrenikTextTip::m_enNotInternet);
    d.Param("enRewardedAdNotReady", &BrenikTextTip::m_enRewardedAdNotReady);
    d.Param("cnNotInternet", &BrenikTextTip::m_cnNotInternet);
    d.Param("cnRewardedAdNotReady", &BrenikTextTip::m_cnRewardedAdNotReady);
    d.Param("uiText", &BrenikTextTip::uiText);
    d.Param("uiAnim", &BrenikTextTip::uiAnim);
}

BrenikTextTip* BrenikTextTip::Instance() {
    if (s_statics.Instance) return s_statics.Instance.Get();
    const engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("BrenikTextTip");
    engine::SceneObject* copy = templ ? engine::Instantiate(*templ) : nullptr;
    BrenikTextTip* tip = copy ? copy->GetComponent<BrenikTextTip>() : nullptr;
    if (!tip) {
        engine::Log::Error("BrenikTextTip: the template BrenikTextTip is missing");
        // A copy without the component is of no use and would stay in the scene. Nothing is
        // registered on this path, so the next call tries the template again.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    engine::DontDestroyOnLoad(copy);
    s_statics.Instance = tip;
    return tip;
}

void BrenikTextTip::Awake() {
    // A tip placed in a scene registers itself here, and Instance then returns it without loading
    // the template.
    if (!s_statics.Instance) s_statics.Instance = this;
    GetObject().SetActive(false);
}

void BrenikTextTip::OnDestroy() {
    if (s_statics.Instance.Get() == this) s_statics.Instance.Reset();
}

void BrenikTextTip::Show(MsgName name) {
    const MsgConfig texts = BrenikAds::IsChineseLanguage() ? MsgConfigCn() : MsgConfigEn();
    // Stays empty for a value that matches neither message, so the label is cleared rather than
    // left with the previous text.
    std::string text;
    if (name == MsgName::NotInternet) text = texts.NotInternet;
    if (name == MsgName::RewardedAdNotReady) text = texts.RewardedAdNotReady;
    if (uiText) uiText->Text(text);
    GetObject().SetActive(true);
    if (uiAnim) {
        // Rewinding first makes a tip that is shown again during its animation start over.
        uiAnim->Rewind();
        uiAnim->Play();
    }
}

void BrenikTextTip::Hide() { GetObject().SetActive(false); }

void BrenikTextTip::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) Show(MsgName::NotInternet);
}

}  // namespace Brenik::Plugin
