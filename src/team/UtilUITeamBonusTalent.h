#pragma once
// The two tabs of the team bonus page. The talent tab raises talents with talent points, buys extra
// points with crystals up to a maximum and resets the assigned points (free while free resets remain);
// the evolution tab unlocks and raises evolutions with currency, offering crystals for a shortfall.
// Item i of a tab shows entry i of the server's array for that tab; the server decides every level,
// state, price and point count, and each reply's data is drawn again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataSave.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"
#include "team/UtilUITeamBonusItem.h"

namespace VornQel {

// What both tabs share: the items bound to the entries, the selection, the detail's name, icon and
// intro, and the change callback of the team screen.
class TeamBonusTab : public engine::Component {
    ENGINE_COMPONENT(TeamBonusTab)
public:
    struct ITEMINFO {
        explicit ITEMINFO(engine::SceneObject* item);
        int position = -1;  // the entry of the server's array
        engine::Ref<UtilUITeamBonusItem> ui;
        engine::Ref<engine::SceneObject> go;
    };

    engine::Ref<engine::ui::Label> detailName;
    engine::Ref<engine::ui::Texture> detailIcon;
    engine::Ref<engine::ui::Label> detailIntro;
    engine::Ref<engine::SceneObject> detailUnlockPartGO;
    engine::Ref<engine::SceneObject> detailUpgradePartGO;
    std::vector<engine::Ref<engine::SceneObject>> itemObjects;  // the scene's items in tree order
    std::vector<ITEMINFO> lsItems;
    int nowSelectItem = -1;  // position in lsItems
    std::shared_ptr<DataSave::TeamAttributeSaveData> attributeSaveData;
    std::function<void()> _onChangedEvent;

    ITEMINFO* GetItemInfoByGO(const engine::SceneObject* object);
    ITEMINFO* Selected();
    // The entry an item shows; nullptr when the server's array is shorter.
    const TeamAttributeData* EntryOf(const ITEMINFO& item) const;
    void HandleItemStateChangedEvent(engine::SceneObject* object, bool checked);
    void UpdateItemUI(ITEMINFO& item);
    virtual void UpdateItemDetailInfo(ITEMINFO& item) = 0;

protected:
    void EnsureItems();
    // The entries of this tab and the name, icon and description of an entry's record.
    virtual const std::vector<TeamAttributeData>* Entries() const = 0;
    struct Record {
        std::string name, iconFileName, description;
    };
    virtual Record RecordOf(int index) const = 0;
    // Binds every item to its entry and draws it.
    void BindItems();
    // Name, icon and intro with the level lines.
    void DrawHeading(const TeamAttributeData& entry, const std::string& prefix);
    static void FillCost(engine::SceneObject* part, const char* container, const TeamAttributeData& entry);
    static void Show(const engine::Ref<engine::SceneObject>& go, bool shown) {
        if (go) go->SetActive(shown);
    }
    void Changed();
    engine::Transform* DetailIconTransform() const;
};

class UtilUITeamBonusTalent : public TeamBonusTab {
    ENGINE_COMPONENT(UtilUITeamBonusTalent)
public:
    static constexpr int kUnlockBusyId = 10;
    static constexpr int kLevelUpBusyId = 11;
    static constexpr int kBuyPointBusyId = 12;
    static constexpr int kResetBusyId = 13;

    engine::Ref<engine::ui::Label> treeRemainingPointsLabel;
    engine::Ref<engine::ui::Label> treeExternPointsLabel;
    std::vector<engine::Ref<engine::SceneObject>> m_arrTreeLinesLockedStateGO;
    engine::Ref<engine::ui::Button> talentResetBtn;
    engine::Ref<engine::ui::Label> talentResetBtnLabel;
    engine::Ref<engine::SceneObject> resetConfirmDialogGO;
    engine::Ref<engine::ui::Label> resetConfirmDialogPriceLabel;

    // The callback is kept only when one is given (a reset keeps the earlier one).
    void Init(std::shared_ptr<DataSave::TeamAttributeSaveData> data, std::function<void()> onChanged);
    void UpdateItemDetailInfo(ITEMINFO& item) override;
    void UpdateTreeItemsInfo();
    void UpdateResetBtnInfo(const DataSave::TeamAttributeSaveData& data);
    void UpdateTalentBtnWord(const std::string& text);
    void UpdateLineLockedTag(const TeamAttributeData& entry);
    void SetTreeLockedStateVisable(int row, bool shown, int level);

    void HandleItemUpgradedBtnClickEvent();
    void HandleItemUnlockBtnClickEvent();
    void HandleBuyPointBtnClickEvent();
    void HandleResetPointsBtnClickEvent();
    void HandleResetPointsDialogOKBtnClickEvent();
    void HandleResetPointsDialogCloseBtnClickEvent();
    void RequsetBuyExGeniusPoint();

    void OnLevelupGeniusFinished(int code);
    void OnUnlockGeniusFinished(int code);
    void OnBuyGeniusPointFinished(int code);
    void OnResetGeniusPointFinished(int code);

    static void Describe(engine::TypeDescriber<UtilUITeamBonusTalent>& d);

protected:
    const std::vector<TeamAttributeData>* Entries() const override;
    Record RecordOf(int index) const override;
};

class UtilUITeamBonusEvolve : public TeamBonusTab {
    ENGINE_COMPONENT(UtilUITeamBonusEvolve)
public:
    static constexpr int kLevelUpBusyId = 15;
    static constexpr int kUnlockBusyId = 16;

    engine::Ref<engine::ui::ImageButton> titleToggle;
    engine::Ref<engine::SceneObject> titleCopyBtn;
    engine::Ref<engine::ui::ScrollBar> detailScrollBar;
    bool bTeamEvolveUnlocked = false;

    void Init(std::shared_ptr<DataSave::TeamAttributeSaveData> data, std::function<void()> onChanged);
    void SetTeamEnvolBUnlocked(bool unlocked);
    void SetTitleEnable(bool enabled);
    void UpdateItemDetailInfo(ITEMINFO& item) override;

    void HandleItemUpgradedBtnClickEvent() { RequestLevelupEvolve(0); }
    void HandleItemUnlockBtnClickEvent() { RequestUnlockEvolve(0); }
    void RequestLevelupEvolve(int useCrystal);
    void RequestLevelupEvolveUseCrystal() { RequestLevelupEvolve(1); }
    void RequestUnlockEvolve(int useCrystal);
    void RequestUnlockEvolveUseCrystal() { RequestUnlockEvolve(1); }

    void OnLevelupEvolutionFinished(int code);
    void OnUnlockEvolutionFinished(int code);

    static void Describe(engine::TypeDescriber<UtilUITeamBonusEvolve>& d);

protected:
    const std::vector<TeamAttributeData>* Entries() const override;
    Record RecordOf(int index) const override;

private:
    void Staged(int useCrystal);
};

}  // namespace VornQel
