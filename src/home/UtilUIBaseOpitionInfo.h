#pragma once
// The options panel of the home screen: two sliding switches for music and sound, the account panels,
// the credits, the intro movie, and three outside pages (forum, support, the store's application page).
// Leaving for an outside page or the movie turns off the restart after a long absence until the panel
// is closed.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIBaseOpitionInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseOpitionInfo)
public:
    // Local x of the knob when the option is on; the off end is the same on the other side.
    static constexpr float kKnobOn = -17.0f;
    static constexpr float kKnobOff = 17.0f;
    static constexpr float kKnobStep = 5.0f;  // per frame
    static constexpr const char* kGameVersion = "1.1.1";

    engine::Ref<engine::SceneObject> m_go;
    engine::Ref<engine::SceneObject> m_staffContentGO;
    engine::Ref<engine::SceneObject> m_musicBtnGO;  // children "Label" and "cusor"
    engine::Ref<engine::SceneObject> m_soundBtnGO;
    std::vector<engine::Ref<engine::SceneObject>> m_sceneObjectsMusic;  // the knobs, once Init has run
    std::vector<engine::Ref<engine::SceneObject>> m_sceneObjectsSound;
    engine::Ref<engine::ui::Label> m_labelTextMusic;
    engine::Ref<engine::ui::Label> m_labelTextSound;

    // The support page with the device's values; every query value is percent-encoded.
    static std::string SupportUrl(const std::string& page, const std::string& country,
                                  const std::string& device, const std::string& os,
                                  const std::string& product, const std::string& email);

    void Init();
    void SetVisable(bool visible);
    void HandleMusicPress();
    void HandleSoundPress();
    void HandelAccountBtnEvent();
    void HandleForumBtnEvent();
    void HandleSupportBtnEvent();
    void HandelReviewBtnEvent();
    void HandleStaffBtnEvent();
    void HandleAnimationBtnEvent();
    void HandelCloseBtnEvent();

    static void Describe(engine::TypeDescriber<UtilUIBaseOpitionInfo>& d);

protected:
    void Update() override;

private:
    // Opens an absolute http or https address through the one open-URL function; refuses anything else.
    static void OpenOutside(const std::string& url, const char* what);
};

}  // namespace VornQel
