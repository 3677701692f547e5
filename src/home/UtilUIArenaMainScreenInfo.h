#pragma once
// The arena's main panel: the opponents the server offers, each in a slot with name, rank and its leader's
// model as an icon, and the player's own rank, reward and the count-down to the next reward, after which
// the opponents are searched again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"
#include "ui/UITeamModelManager.h"

namespace VornQel {

class UtilUIArenaMainScreenInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIArenaMainScreenInfo)
public:
    enum class TimeManageType { E_ArenaGetRewardTime = 0 };

    // One opponent slot of the layout; its parts are found by name under the slot object ("Name", "Icon",
    // "Rank", "Challenge", "Search").
    struct TargetAreanUIInfo {
        engine::Ref<engine::SceneObject> go;
        engine::Ref<engine::ui::Label> name;
        engine::Ref<engine::ui::Texture> icon;
        engine::Ref<engine::ui::Label> rank;
        engine::Ref<engine::ui::Button> challngeButton;
        engine::Ref<engine::ui::Button> searchButton;
    };
    struct TARGETARENAITEM {
        TargetAreanUIInfo ui;
        std::shared_ptr<PVP_Target> data;
        int seatID = 0;
    };
    using ItemCallback = std::function<void(const TARGETARENAITEM&)>;

    static constexpr int kSearchBusyId = 22;

    engine::Ref<UITeamModelManager> m_modelManagerScript;
    engine::Ref<engine::SceneObject> selectPlayerEffectPrefab;
    engine::Ref<engine::ui::Label> myName;
    engine::Ref<engine::ui::Label> myRank;
    engine::Ref<engine::ui::Label> myRewards;
    engine::Ref<engine::ui::Label> myLeftRewardTime;
    engine::Ref<engine::ui::Texture> myIcon;
    int mySeatID = 10;
    // The layout's slot objects; when none are given, the children of the panel whose names begin with
    // "Slot", in order.
    std::vector<engine::Ref<engine::SceneObject>> slots;
    std::vector<TargetAreanUIInfo> lsAreanUI;
    engine::OrderedMap<std::string, TARGETARENAITEM> dictTargetArenaItems;
    std::map<const engine::SceneObject*, std::string> dictMapTargetArenaItems;
    ItemCallback challengeBtnClickDele;
    ItemCallback lookDetailBtnClickDele;

    void SearchPVPUsers();
    void OnSearchPVPUsersFinished(int code);
    void InitData(const std::vector<std::shared_ptr<PVP_Target>>& targets);
    void UpdateUI();
    void UpdateMyUI();
    void UpdateTargetUI(const TARGETARENAITEM& item);
    void OnGetRewardTimeUpdatedDelg(float remainingSeconds);
    void OnGetRewardTimeFinishedDelg();
    void HandleLookDetailBtnOnPressEvent(engine::SceneObject* slot);
    void HandleLookDetailBtnOnReleaseEvent(engine::SceneObject* slot);
    void HandleLookDetailBtnClickedEvent(engine::SceneObject* button);
    void HandleChallngeBtnClickedEvent(engine::SceneObject* button);
    void SetChallengePlayerBtnClickedDelegate(ItemCallback callback) {
        challengeBtnClickDele = std::move(callback);
    }
    void SetLookPlayerTeamDetailBtnClickedDelegate(ItemCallback callback) {
        lookDetailBtnClickDele = std::move(callback);
    }

    static void Describe(engine::TypeDescriber<UtilUIArenaMainScreenInfo>& d);

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // Filled by the opponent-search reply; -1 until then.
        int gMyRank = -1;
        int gMyReward = -1;
        std::int64_t gMyLeftRewardTime = -1;  // milliseconds until the next reward
    };
    static Statics s_statics;
    static void ResetStatics();

protected:
    void Awake() override;

private:
    const TARGETARENAITEM* ItemOfSlot(const engine::SceneObject* slot) const;
    void Run(const ItemCallback& callback, const engine::SceneObject* slot);
    void ShowModel(int seat, int heroIndex, const engine::Ref<engine::ui::Texture>& icon);
};

inline UtilUIArenaMainScreenInfo::Statics UtilUIArenaMainScreenInfo::s_statics;
inline void UtilUIArenaMainScreenInfo::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
