#pragma once
// The arena screen "UIArena" (on the object "UIManager"): the opponents with the player's own standing,
// an opponent's team in detail, the rank lists, and the challenge that starts an arena battle in "PVPMAP".
// The home screen opens it with SceneManager::SwitchScene("UIArena"); it goes back to "UIBase".
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "home/UtilUIArenaMainScreenInfo.h"
#include "home/UtilUIArenaRankInfo.h"
#include "home/UtilUIArenaTeamDetailInfo.h"
#include "ui/UtilUIPropertyInfo.h"

namespace VornQel {

class UINewArenaManager : public engine::Component {
    ENGINE_COMPONENT(UINewArenaManager)
public:
    static constexpr int kProfileBusyId = 23;
    static constexpr int kChallengeBusyId = 24;

    engine::Ref<UtilUIPropertyInfo> m_scriptUIPropertyInfo;
    engine::Ref<UtilUIArenaMainScreenInfo> m_scriptArenaMainScreenInfo;
    engine::Ref<UtilUIArenaTeamDetailInfo> m_scriptArenaTeamDetailInfo;
    engine::Ref<UtilUIArenaRankInfo> m_scriptAreanRankInfo;
    std::vector<engine::Ref<engine::ui::Toggle>> toggleTitle;

    static UINewArenaManager* Instance();
    UtilUIPropertyInfo* UIPROPERTYINFO() const { return m_scriptUIPropertyInfo.Get(); }
    UtilUIArenaMainScreenInfo* UIARENAINFO() const { return m_scriptArenaMainScreenInfo.Get(); }
    UtilUIArenaTeamDetailInfo* UITEAMDETAILINFO() const { return m_scriptArenaTeamDetailInfo.Get(); }
    UtilUIArenaRankInfo* UIRANKINFO() const { return m_scriptAreanRankInfo.Get(); }

    void BlindFunction();
    void UpdatePropertyInfoPart(const std::string& name, int honor, int gold, int crystal);
    void HandleTitleArenaValueChanged();
    void HandleTitleRankValueChanged() {}
    void HandleChallengePlayerBtnClickedEvent(const UtilUIArenaMainScreenInfo::TARGETARENAITEM& item);
    void HandleLookPlayerDetailBtnClickedEvent(const UtilUIArenaMainScreenInfo::TARGETARENAITEM& item);
    void HandleShowPlayerDetailEvent(const std::string& userId);
    void OnLoadPVPUsersDetailInfoFinished(int code);
    void OnStartPVPFinished(int code);
    void HandleOpenShopBtnClickEvent();
    void HandleShopFinishedEvent(int code);
    void HandleBackBtnClickEvent();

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
