#pragma once
// The rank tab of the arena screen: the contest list, the global point list and the local point list, each
// fetched when its tab turns on, with one row per ranked player and a personal row with the player's own
// standing. A row click hands that player's user id to the arena screen.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ServerRecords.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "home/UtilUIArenaRankContestInfo.h"
#include "ui/AutoCreatByTemplate.h"

namespace VornQel {

class UtilUIArenaRankInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIArenaRankInfo)
public:
    using RankMap = engine::OrderedMap<int, std::shared_ptr<PVP_RankTargetData>>;

    // A personal row; its parts are found by name under its object ("Rank", "Icon", "Level", "City",
    // "Point" when it has one, and the reward slots under "Rewards").
    struct PERSONALUIINFO {
        engine::Ref<engine::ui::Label> rank;
        engine::Ref<engine::ui::Sprite> icon;
        engine::Ref<engine::ui::Label> level;
        engine::Ref<engine::ui::Label> city;
        engine::Ref<engine::ui::Label> point;
        std::vector<engine::Ref<engine::SceneObject>> rewardGOS;
    };
    struct CONTESTITEMINFO {
        engine::Ref<UtilUIArenaRankContestInfo> ui;
        std::shared_ptr<PVP_RankTargetData> data;
        engine::Ref<engine::SceneObject> go;
    };
    using POINTITEMINFO = CONTESTITEMINFO;

    static constexpr int kTopBusyId = 27;
    static constexpr int kRankBusyId = 28;

    std::vector<engine::Ref<engine::ui::Toggle>> toggles;
    std::vector<engine::Ref<engine::ui::Grid>> grid;
    std::vector<engine::Ref<AutoCreatByTemplate>> autoCreat;
    std::vector<engine::Ref<engine::SceneObject>> personals;  // the layout's personal row objects
    std::vector<PERSONALUIINFO> personalsUIInfo;
    std::function<void(const std::string&)> itemClickEvent;
    engine::OrderedMap<int, CONTESTITEMINFO> dictContestInfo;
    std::map<const engine::SceneObject*, int> dictMapContestInfo;
    engine::OrderedMap<int, POINTITEMINFO> dictPointGlobalInfo;
    std::map<const engine::SceneObject*, int> dictMapPointGlobalInfo;
    engine::OrderedMap<int, POINTITEMINFO> dictPointLocalInfo;
    std::map<const engine::SceneObject*, int> dictMapPointLocalInfo;

    void HandleTitleContestValueChanged();
    void HandleTitlePointGlobalValueChanged();
    void HandleTitlePointLocalValueChanged();
    void OnGetTopListFinished(int code);
    void OnGetRankListFinished(int code);
    void InitContest(const RankMap& ranks) { InitList(0, ranks); }
    void InitPointGlobal(const RankMap& ranks) { InitList(1, ranks); }
    void InitPointLocal(const RankMap& ranks) { InitList(2, ranks); }
    void SerializeContestItem(int rank, const std::shared_ptr<PVP_RankTargetData>& record) {
        SerializeItem(0, rank, record);
    }
    void SerializePointGlobalItem(int rank, const std::shared_ptr<PVP_RankTargetData>& record) {
        SerializeItem(1, rank, record);
    }
    void SerializePointLocalItem(int rank, const std::shared_ptr<PVP_RankTargetData>& record) {
        SerializeItem(2, rank, record);
    }
    void UpdateContestItemUI(int rank) { UpdateItemUI(0, rank); }
    void UpdatePointGlobalItemUI(int rank) { UpdateItemUI(1, rank); }
    void UpdatePointLocalItemUI(int rank) { UpdateItemUI(2, rank); }
    void HandleContestItemClickedEvent(engine::SceneObject* row) { HandleItemClicked(0, row); }
    void HandlePointGlobalItemClickedEvent(engine::SceneObject* row) { HandleItemClicked(1, row); }
    void HandlePointLocalItemClickedEvent(engine::SceneObject* row) { HandleItemClicked(2, row); }
    // d: nullptr when the last rank reply had no own entry.
    void UpdatePersonalInfoUI(PERSONALUIINFO& row, const PVP_RankTargetData* d);
    void SetToggleValue(int index, bool value);
    void BlindFuntion(std::function<void(const std::string&)> callback) {
        itemClickEvent = std::move(callback);
    }

    static void Describe(engine::TypeDescriber<UtilUIArenaRankInfo>& d);

protected:
    void Awake() override;

private:
    void Send(int busyId, int type);
    void InitList(int k, const RankMap& ranks);
    void SerializeItem(int k, int rank, const std::shared_ptr<PVP_RankTargetData>& record);
    void UpdateItemUI(int k, int rank);
    void HandleItemClicked(int k, engine::SceneObject* row);
    engine::OrderedMap<int, CONTESTITEMINFO>& Items(int k);
    std::map<const engine::SceneObject*, int>& Map(int k);
    bool IsOn(int k) const;
};

}  // namespace VornQel
