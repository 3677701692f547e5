#pragma once
// A small text tip for advert failures (no internet, no rewarded advert ready), made from the resource
// template "BrenikTextTip" on first use and kept across scene loads. Hidden until shown.
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {
class Animation;
namespace ui {
class Label;
}
}  // namespace engine

namespace Brenik::Plugin {

class BrenikTextTip : public engine::Component {
    ENGINE_COMPONENT(BrenikTextTip)
public:
    enum class MsgName { NotInternet = 0, RewardedAdNotReady = 1 };

    struct MsgConfig {
        std::string NotInternet;
        std::string RewardedAdNotReady;
    };

    // Set in the template, one text per message and language.
    std::string m_enNotInternet, m_enRewardedAdNotReady, m_cnNotInternet, m_cnRewardedAdNotReady;
    MsgConfig MsgConfigEn() const { return {m_enNotInternet, m_enRewardedAdNotReady}; }
    MsgConfig MsgConfigCn() const { return {m_cnNotInternet, m_cnRewardedAdNotReady}; }
    engine::Ref<engine::ui::Label> uiText;
    engine::Ref<engine::Animation> uiAnim;

    // Nullptr (with an error line) when the template is missing.
    static BrenikTextTip* Instance();

    // The Chinese texts for a Chinese system language, else the English ones.
    void Show(MsgName name);
    void Hide();

    static void Describe(engine::TypeDescriber<BrenikTextTip>& d);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<BrenikTextTip> Instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BrenikTextTip::Statics BrenikTextTip::s_statics;
inline void BrenikTextTip::ResetStatics() { s_statics = {}; }

}  // namespace Brenik::Plugin
