#pragma once
// One row of the arena rank lists: background, rank, leader icon, level, name and reward slots, and a
// click that tells the rank panel. The point rows add the points.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UtilUIArenaRankContestInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIArenaRankContestInfo)
public:
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::ui::Label> rank;
    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<engine::ui::Label> level;
    engine::Ref<engine::ui::Label> city;
    // Each slot: a sprite (the currency icon) and a child "Label" (the amount).
    std::vector<engine::Ref<engine::SceneObject>> rewardGOS;
    std::function<void(engine::SceneObject*)> clickEvent;

    // Blue for even ranks.
    void UpdateBackground(bool blue);
    void UpdateBackground(const std::string& spriteName);
    void UpdateRank(const std::string& text);
    void UpdateIcon(const std::string& spriteName);
    void UpdateLv(const std::string& text);
    void UpdateCity(const std::string& text);
    void UpdateReward(int honor, int crystal, int gold);
    void BlindFuntion(std::function<void(engine::SceneObject*)> callback) {
        clickEvent = std::move(callback);
    }
    void HandleContestItemClickedEvent();

    // Fills the slots from the first in the order honor, crystal, gold (amounts above 0, while slots are
    // left) and answers how many were filled; the caller places them.
    static int FillRewardSlots(const std::vector<engine::Ref<engine::SceneObject>>& slots, int honor,
                               int crystal, int gold);
    // The placing of n filled slots: none hides the first two, one stands at (-50, 0, 0), two at (-160, 0, 0)
    // and (30, 0, 0), three stay.
    static void PlaceRewardSlots(const std::vector<engine::Ref<engine::SceneObject>>& slots, int n);

    template <class D>
    static void Describe(engine::TypeDescriber<D>& d) {
        d.Param("background", &UtilUIArenaRankContestInfo::background);
        d.Param("rank", &UtilUIArenaRankContestInfo::rank);
        d.Param("icon", &UtilUIArenaRankContestInfo::icon);
        d.Param("level", &UtilUIArenaRankContestInfo::level);
        d.Param("city", &UtilUIArenaRankContestInfo::city);
        d.Param("rewardGOS", &UtilUIArenaRankContestInfo::rewardGOS);
        d.Message("HandleContestItemClickedEvent",
                  &UtilUIArenaRankContestInfo::HandleContestItemClickedEvent);
    }
};

class UtilUIArenaRankPointInfo : public UtilUIArenaRankContestInfo {
    ENGINE_COMPONENT(UtilUIArenaRankPointInfo)
public:
    engine::Ref<engine::ui::Label> point;

    void UpdatePoint(const std::string& text);

    static void Describe(engine::TypeDescriber<UtilUIArenaRankPointInfo>& d) {
        UtilUIArenaRankContestInfo::Describe(d);
        d.Param("point", &UtilUIArenaRankPointInfo::point);
    }
};

}  // namespace VornQel
