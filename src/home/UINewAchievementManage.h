/*
 * Holds the bookkeeping that lets a click, which arrives with only its row object, find the
 * achievement behind it. List and claim requests both end in callbacks that rebuild this
 * bookkeeping from scratch. Describe registers fields and toggle handlers under string names,
 * which do not follow when a member is renamed.
 */
#pragma once
// The achievements screen "UIAchievements": the daily achievements and the others in two lists, with
// progress, rewards and a claim button whose look follows each achievement's state.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ServerRecords.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "home/HomeScreen.h"
#include "home/UtilUIAchievementInfo.h"
#include "ui/AutoCreatByTemplate.h"

namespace VornQel {

class UINewAchievementManage : public HomeScreen {
    ENGINE_COMPONENT(UINewAchievementManage)
public:
    // One shown achievement. The record is held by shared pointer, so it stays valid for the row
    // even if the global table drops it before the next rebuild.
    struct ACHIEVEMENTITEMINFO {
        engine::Ref<UtilUIAchievementInfo> ui;
        std::shared_ptr<AchievementData> data;
        engine::Ref<engine::SceneObject> go;
    };

    static constexpr int kListBusyId = 33;
    static constexpr int kClaimBusyId = 34;

    std::vector<engine::Ref<engine::ui::Toggle>> toggles;
    // Index 0 daily, 1 the others.
    std::vector<engine::Ref<engine::ui::Grid>> grid;
    // A missing or null entry means that the records of that list get no rows.
    std::vector<engine::Ref<AutoCreatByTemplate>> autoCreate;
    engine::OrderedMap<std::string, ACHIEVEMENTITEMINFO> dictAchievementInfo;
    // The way back from a clicked row to its id. An entry does not keep its object alive, so this
    // map must be cleared whenever the rows are destroyed.
    std::map<const engine::SceneObject*, std::string> dictMapAchievementInfo;

    void RequestGetAchievementList();
    void OnGetAchievementListFinished(int code);
    void InitAchievement(
        const engine::OrderedMap<std::string, std::shared_ptr<AchievementData>>& achievements);
    void SerializeItem(int site, const std::string& id, const std::shared_ptr<AchievementData>& record,
                       AutoCreatByTemplate& factory);
    void UpdateItemUI(const std::string& id);
    void HandleClaimRewardBtnClickEvent(engine::SceneObject* row);
    void RequestClaimReward(const std::string& id);
    void OnClaimRewardFinished(int code);
    void HandleBackBtnClickEvent() override;
    void HandleToggle1ValueChanged() {}
    void HandleToggle2ValueChanged() {}

    static void Describe(engine::TypeDescriber<UINewAchievementManage>& d) {
        d.Param("m_scriptUIPropertyInfo", &UINewAchievementManage::m_scriptUIPropertyInfo);
        d.Param("toggles", &UINewAchievementManage::toggles);
        d.Param("grid", &UINewAchievementManage::grid);
        d.Param("autoCreate", &UINewAchievementManage::autoCreate);
        d.Message("HandleToggle1ValueChanged", &UINewAchievementManage::HandleToggle1ValueChanged);
        d.Message("HandleToggle2ValueChanged", &UINewAchievementManage::HandleToggle2ValueChanged);
    }

protected:
    void Start() override;
};

}  // namespace VornQel
