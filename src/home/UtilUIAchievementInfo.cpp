/*
 * Draws one achievement row from values its owner passes in, and reports a press of the claim
 * button through claimEvent. Awake has to run first: it finds the reward parts by name and saves
 * the button's sprites, which later state changes overwrite. The update methods can then be called
 * in any order and skip widgets that are not bound. UpdateReward is the entry for rewards, hiding
 * all parts before it shows a hero or up to two currencies.
 */
#include "home/UtilUIAchievementInfo.h"

#include <utility>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Shifts a part sideways within its parent and keeps its y and z from the layout.
void MoveX(const engine::Ref<engine::SceneObject>& go, float x) {
    if (!go) return;
    engine::Vector3 p = go->GetTransform().LocalPosition();
    go->GetTransform().LocalPosition({x, p.y, p.z});
}

}  // namespace

void UtilUIAchievementInfo::Describe(engine::TypeDescriber<UtilUIAchievementInfo>& d) {
    d.Param("title", &UtilUIAchievementInfo::title);
    d.Param("content", &UtilUIAchievementInfo::content);
    d.Param("slider", &UtilUIAchievementInfo::slider);
    d.Param("sliderSchedule", &UtilUIAchievementInfo::sliderSchedule);
    d.Param("claimBtn", &UtilUIAchievementInfo::claimBtn);
    // The key "rewards" binds the root object, not the member named rewards, which Awake fills
    // from that root.
    d.Param("rewards", &UtilUIAchievementInfo::m_rewardsRoot);
    d.Message("HandleClaimBtnClickEvent", &UtilUIAchievementInfo::HandleClaimBtnClickEvent);
}

void UtilUIAchievementInfo::Awake() {
    engine::SceneObject* root = m_rewardsRoot.Get();
    // Starts from empty references, so without a bound root the reward methods find nothing to
    // draw and do nothing.
    rewards = Rewards{};
    rewards.go = root;
    if (root) {
        rewards.H1 = root->FindChild("H1");
        rewards.H1Icon = root->FindChild<engine::ui::Sprite>("H1/Icon");
        rewards.H1Label = root->FindChild<engine::ui::Label>("H1/Label");
        rewards.R1 = root->FindChild("R1");
        rewards.R1Icon = root->FindChild<engine::ui::Sprite>("R1/Icon");
        rewards.R1Label = root->FindChild<engine::ui::Label>("R1/Label");
        rewards.R2 = root->FindChild("R2");
        rewards.R2Icon = root->FindChild<engine::ui::Sprite>("R2/Icon");
        rewards.R2Label = root->FindChild<engine::ui::Label>("R2/Label");
    }
    // Saved before any state is applied, because SetClaimBtnEnable writes the disabled sprite over
    // the button's own hover sprite.
    if (engine::ui::Button* button = claimBtn.Get()) {
        m_hoverSprite = button->m_hoverSprite;
        m_disabledSprite = button->m_disabledSprite;
    }
}

void UtilUIAchievementInfo::UpdateTitle(const std::string& text) {
    if (title) title->Text(text);
}

void UtilUIAchievementInfo::UpdateContent(const std::string& text) {
    if (content) content->Text(text);
}

// Shows progress against goal: 3 of 10 sets the bar to 0.3 and the text to "3 / 10". A goal of
// zero or less hides the bar, which also keeps the division below away from zero.
void UtilUIAchievementInfo::UpdateSlider(int progress, int goal) {
    engine::ui::ProgressBar* bar = slider.Get();
    if (!bar) return;
    // Nothing to measure against.
    if (goal <= 0) {
        bar->GetObject().SetActive(false);
        return;
    }
    // The share done; an empty bar is kept barely visible rather than drawn as a sliver.
    bar->GetObject().SetActive(true);
    // Both numbers become float first; as integers, 3 / 10 would give 0.
    const float value = static_cast<float>(progress) / static_cast<float>(goal);
    bar->Value(value);
    if (engine::ui::Widget* fill = bar->Foreground()) fill->Alpha(value > 0.0f ? 1.0f : 0.00001f);
    if (sliderSchedule) sliderSchedule->Text(std::to_string(progress) + " / " + std::to_string(goal));
}

// States 1 and 2 show the button in its active look, 3 hides it, and any other value shows it in
// the disabled look.
void UtilUIAchievementInfo::UpdateClaimBtnState(int state) {
    switch (state) {
        case 1:
        case 2:
            SetClaimBtnVisable(true);
            SetClaimBtnEnable(true);
            break;
        case 3:
            // The sprites are left alone here, since a hidden button has no look; the other states
            // set them again when they show it.
            SetClaimBtnVisable(false);
            break;
        default:
            SetClaimBtnVisable(true);
            SetClaimBtnEnable(false);
            break;
    }
}

// Changes the look and nothing else. A press in the disabled look still reaches claimEvent, so the
// receiver has to check the achievement's state itself.
void UtilUIAchievementInfo::SetClaimBtnEnable(bool enabled) {
    engine::ui::Button* button = claimBtn.Get();
    if (!button) return;
    if (enabled) {
        button->m_normalSprite = m_hoverSprite;
        button->m_pressedSprite = m_hoverSprite;
    } else {
        button->m_normalSprite = m_disabledSprite;
        button->m_hoverSprite = m_disabledSprite;
        button->m_pressedSprite = m_disabledSprite;
    }
    // Off and on again so that the new sprites show; the button stays clickable in both looks.
    button->IsEnabled(false);
    button->IsEnabled(true);
}

void UtilUIAchievementInfo::SetClaimBtnVisable(bool show) {
    if (claimBtn) claimBtn->GetObject().SetActive(show);
}

// The reward methods below show parts but do not hide them, so a row that is reused needs this
// call first.
void UtilUIAchievementInfo::HideRewardsPart() {
    Show(rewards.H1, false);
    Show(rewards.R1, false);
    Show(rewards.R2, false);
}

void UtilUIAchievementInfo::UpdateRewardHero(const std::string& icon, const std::string& name) {
    Show(rewards.H1, true);
    if (rewards.H1Icon) rewards.H1Icon->SpriteName(icon);
    if (rewards.H1Label) rewards.H1Label->Text(name);
}

// Places one or two currencies. With count2 at zero or less, R1 stands alone at x -110 and R2 is
// not touched, so it must already be hidden; otherwise R1 moves to -170 and R2 to 70.
void UtilUIAchievementInfo::UpdateRewardCurrency(Defined::COST_TYPE type1, int count1,
                                                 Defined::COST_TYPE type2, int count2) {
    if (count2 <= 0) {
        MoveX(rewards.R1, -110.0f);
    } else {
        Show(rewards.R2, true);
        if (rewards.R2Icon)
            rewards.R2Icon->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(type2));
        if (rewards.R2Label) rewards.R2Label->Text(std::to_string(count2));
        MoveX(rewards.R2, 70.0f);
        MoveX(rewards.R1, -170.0f);
    }
    Show(rewards.R1, true);
    if (rewards.R1Icon) rewards.R1Icon->SpriteName(UIUtil::GetCurrencyIconSpriteNameByCurrencyType(type1));
    if (rewards.R1Label) rewards.R1Label->Text(std::to_string(count1));
}

// A hero index of 0 or more wins over all currencies, so 0 is a real hero and a negative value
// means none. An index without a record still shows the hero part, with empty icon and name.
void UtilUIAchievementInfo::UpdateReward(int money, int crystal, int honor, int hero) {
    HideRewardsPart();
    // A hero is the whole reward.
    if (hero >= 0) {
        auto record = DataCenter::Conf().GetHeroDataByIndex(hero);
        UpdateRewardHero(record ? record->iconFileName : std::string(),
                         record ? record->name : std::string());
        return;
    }
    // Up to two currencies, gold first; a lone one is paired with no honor.
    using CT = Defined::COST_TYPE;
    // Amounts of zero or less are dropped and the rest keep the order money, crystal, honor.
    // Crystal 20 alone becomes Crystal 20 and Honor 0, which is drawn as a single part; with all
    // three positive, honor is left out.
    std::vector<std::pair<CT, int>> shown;
    if (money > 0) shown.emplace_back(CT::Money, money);
    if (crystal > 0) shown.emplace_back(CT::Crystal, crystal);
    if (honor > 0) shown.emplace_back(CT::Honor, honor);
    if (shown.empty()) return;  // nothing to show
    while (shown.size() < 2) shown.emplace_back(CT::Honor, 0);
    // The list holds at least two entries here, so both indexes are valid.
    UpdateRewardCurrency(shown[0].first, shown[0].second, shown[1].first, shown[1].second);
}

// Passes the row's object on, so one callback can serve many rows and tell them apart.
void UtilUIAchievementInfo::HandleClaimBtnClickEvent() {
    if (claimEvent)
        claimEvent(&GetObject());
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
}

}  // namespace VornQel
