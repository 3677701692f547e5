/*
 * Writes one rank row's texts, sprites and rewards into the widgets the layout bound, skipping any
 * that are missing. Rewards take two steps: FillRewardSlots packs the positive amounts to the
 * front, and the count it returns tells PlaceRewardSlots which slots to show and where. Both are
 * static, so the rank panel also uses them for its personal rows.
 */
#include "home/UtilUIArenaRankContestInfo.h"

#include "ui/UIUtil.h"

namespace VornQel {

void UtilUIArenaRankContestInfo::UpdateBackground(bool blue) {
    // The explicit std::string matters: a bare const char* converts to bool in preference to
    // std::string, so the call would pick this same overload and recurse without end.
    UpdateBackground(std::string(blue ? "bg_frame065__L10R10T10B10" : "bg_frame064__L10R10T10B10"));
}

void UtilUIArenaRankContestInfo::UpdateBackground(const std::string& spriteName) {
    if (background) background->SpriteName(spriteName);
}

void UtilUIArenaRankContestInfo::UpdateRank(const std::string& text) {
    if (rank) rank->Text(text);
}

void UtilUIArenaRankContestInfo::UpdateIcon(const std::string& spriteName) {
    if (icon) icon->SpriteName(spriteName);
}

void UtilUIArenaRankContestInfo::UpdateLv(const std::string& text) {
    if (level) level->Text(text);
}

void UtilUIArenaRankContestInfo::UpdateCity(const std::string& text) {
    if (city) city->Text(text);
}

void UtilUIArenaRankContestInfo::UpdateReward(int honor, int crystal, int gold) {
    PlaceRewardSlots(rewardGOS, FillRewardSlots(rewardGOS, honor, crystal, gold));
}

void UtilUIArenaRankContestInfo::HandleContestItemClickedEvent() {
    if (clickEvent)
        clickEvent(&GetObject());
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

int UtilUIArenaRankContestInfo::FillRewardSlots(const std::vector<engine::Ref<engine::SceneObject>>& slots,
                                                int honor, int crystal, int gold) {
    const std::pair<const char*, int> rewards[] = {
        {"icon_honor", honor}, {"icon_crystal", crystal}, {"icon_coin", gold}};
    int n = 0;
    // With honor 0, crystal 50 and gold 200, honor is passed over without using up a slot, crystal
    // lands in slot 0, gold in slot 1, and the result is 2.
    for (const auto& [sprite, amount] : rewards) {
        if (amount <= 0) continue;
        if (static_cast<std::size_t>(n) >= slots.size()) break;
        if (engine::SceneObject* slot = slots[static_cast<std::size_t>(n)].Get()) {
            if (auto* s = slot->GetComponent<engine::ui::Sprite>()) s->SpriteName(sprite);
            if (auto* l = slot->FindChild<engine::ui::Label>("Label"))
                l->Text(UIUtil::NumberPatternText(amount));
        }
        // An empty slot reference is counted too, so n stays the index of the next slot.
        ++n;
    }
    return n;
}

void UtilUIArenaRankContestInfo::PlaceRewardSlots(const std::vector<engine::Ref<engine::SceneObject>>& slots,
                                                  int n) {
    // Gives null past the end, which set ignores, so layouts with fewer than two slots need no
    // check in the cases below.
    auto slot = [&](std::size_t i) { return i < slots.size() ? slots[i].Get() : nullptr; };
    auto set = [](engine::SceneObject* o, bool on, const engine::Vector3* at) {
        if (!o) return;
        o->SetActive(on);
        if (at) o->GetTransform().LocalPosition(*at);
    };
    const engine::Vector3 one{-50, 0, 0}, first{-160, 0, 0}, second{30, 0, 0};
    switch (n) {
        case 0:
            set(slot(0), false, nullptr);
            set(slot(1), false, nullptr);
            break;
        case 1:
            set(slot(0), true, &one);
            set(slot(1), false, nullptr);
            break;
        case 2:
            set(slot(0), true, &first);
            set(slot(1), true, &second);
            break;
        default:
            break;
    }
}

void UtilUIArenaRankPointInfo::UpdatePoint(const std::string& text) {
    if (point) point->Text(text);
}

}  // namespace VornQel
