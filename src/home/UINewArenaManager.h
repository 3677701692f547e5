#pragma once
// The arena screen "UIArena" (on the object "UIManager"): the opponents with the player's own standing,
// an opponent's team in detail, the rank lists, and the challenge that starts an arena battle in "PVPMAP".
// The home screen opens it with SceneManager::SwitchScene("UIArena"); it goes back to "UIBase".
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "home/HomeScreen.h"
#include "home/UtilUIArenaMainScreenInfo.h"
#include "home/UtilUIArenaRankInfo.h"
#include "home/UtilUIArenaTeamDetailInfo.h"

namespace VornQel {

class UINewArenaManager : public HomeScreen {
    ENGINE_COMPONENT(UINewArenaManager)
public:
    static constexpr int kProfileBusyId = 23;
    static constexpr int kChallengeBusyId = 24;

    engine::Ref<UtilUIArenaMainScreenInfo> m_scriptArenaMainScreenInfo;
    engine::Ref<UtilUIArenaTeamDetailInfo> m_scriptArenaTeamDetailInfo;
    engine::Ref<UtilUIArenaRankInfo> m_scriptAreanRankInfo;
    std::vector<engine::Ref<engine::ui::Toggle>> toggleTitle;

    static UINewArenaManager* Instance();
    UtilUIArenaMainScreenInfo* UIARENAINFO() const { return m_scriptArenaMainScreenInfo.Get(); }
    UtilUIArenaTeamDetailInfo* UITEAMDETAILINFO() const { return m_scriptArenaTeamDetailInfo.Get(); }
    UtilUIArenaRankInfo* UIRANKINFO() const { return m_scriptAreanRankInfo.Get(); }

    void BlindFunction();
    void HandleTitleArenaValueChanged();
    void HandleTitleRankValueChanged() {}
    void HandleChallengePlayerBtnClickedEvent(const UtilUIArenaMainScreenInfo::TARGETARENAITEM& item);
    void HandleLookPlayerDetailBtnClickedEvent(const UtilUIArenaMainScreenInfo::TARGETARENAITEM& item);
    void HandleShowPlayerDetailEvent(const std::string& userId);
    void OnLoadPVPUsersDetailInfoFinished(int code);
    void OnStartPVPFinished(int code);
    void HandleBackBtnClickEvent() override;

    static void Describe(engine::TypeDescriber<UINewArenaManager>& d);

    struct Statics {
        engine::Ref<UINewArenaManager> mInstance;
    };
    static Statics s_statics;
    static void ResetStatics() { s_statics = {}; }

protected:
    void Start() override;
};

inline UINewArenaManager::Statics UINewArenaManager::s_statics;

}  // namespace VornQel
