#pragma once
// The hero detail page of the team screen: it owns the base face, the equipment face and the live demo,
// draws the shown hero's weapon, skill and equipment trees from the player model, sends the upgrade,
// breakthrough, unlock and wear requests, and tells the team screen what changed.
//
// The team screen calls Init once, SetData on every hero change, UpdateDetailUIInfo for the base face,
// and UpdatExDetailUIInfo then SetExSelectTitle(0) each time it opens the equipment face (the hero's
// upgradeData loaded first).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DataConf.h"
#include "data/Defined.h"
#include "data/HeroSkill.h"
#include "data/PlayerData.h"
#include "data/ServerRecords.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "team/UtilUITeamExhibitionInfo.h"
#include "team/UtilUITeamPlayerDetailDataInfo.h"
#include "team/UtilUITeamPlayerDetailExDataInfo.h"
#include "team/UtilUITeamPlayerDetailItem.h"

namespace VornQel {

class UtilUITeamPlayerDetailInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamPlayerDetailInfo)
public:
    using EquipType = Defined::EQUIP_TYPE;
    using PropertyIndex = UtilUITeamPlayerDetailExDataInfo::PropertyIndex;

    // What the page tells the team screen after a successful request.
    enum class EquipmentChangedType : int {
        E_WeaponUpgrade = 0,
        E_WeaponBreak = 1,
        E_SkillUpgrade = 2,
        E_SkillBreak = 3,
        E_EquipHeadUpgrade = 4,
        E_EquipBodyUpgrade = 5,
        E_EquipAccUpgrade = 6,
        E_EquipHeadUsed = 7,
        E_EquipBodyUsed = 8,
        E_EquipAccUsed = 9,
        E_EquipHeadUnlock = 10,
        E_EquipBodyUnlock = 11,
        E_EquipAccUnlock = 12,
    };

    // Busy ids of the page's requests.
    static constexpr int kWeaponUpgradeBusyId = 17;
    static constexpr int kSkillUpgradeBusyId = 18;
    static constexpr int kBreakBusyId = 19;
    static constexpr int kEquipUpgradeBusyId = 20;
    static constexpr int kEquipUnlockBusyId = 21;
    static constexpr int kEquipUseBusyId = 22;

    // One item of an equipment tree. Its record stays that of the upgrade data it was made from, which
    // the replies update in place.
    class ITEMINFO {
    public:
        ITEMINFO() = default;
        ITEMINFO(engine::SceneObject* go, std::shared_ptr<UpgradeData> owner, std::size_t position,
                 EquipType kind);

        EquipUpgradeData& data() const;

        engine::Ref<UtilUITeamPlayerDetailItem> ui;
        engine::Ref<engine::SceneObject> go;
        EquipType equipType = EquipType::Head;

    private:
        std::shared_ptr<UpgradeData> m_owner;
        std::size_t m_position = 0;
    };

    engine::Ref<UtilUITeamPlayerDetailDataInfo> m_scriptTPDetailDataInfo;
    engine::Ref<UtilUITeamPlayerDetailExDataInfo> m_scriptTPDetailExDataInfo;
    engine::Ref<UtilUITeamExhibitionInfo> m_scriptUIExhibition;
    std::shared_ptr<PlayerData> playdata;
    std::shared_ptr<const DataConf::HeroData> heroConf;
    std::shared_ptr<const DataConf::WeaponData> weaponConf;
    std::shared_ptr<HeroSkillInfo> skillConf;
    std::function<void(EquipmentChangedType)> _equipmentChangedEvent;
    std::function<void(EquipType)> _exTitleStateChangedEvent;
    std::vector<engine::Ref<engine::SceneObject>> lsHelmsGOS;
    int lastEqiupedHelmsItemIndex = -1;
    int nowSelectHelmsItemIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> lsArmorsGOS;
    int lastEquipedArmorsItemIndex = -1;
    int nowSelectArmorsItemIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> lsOmamentsGOS;
    int lastEquipedOmamentsItemIndex = -1;
    int nowSelectOmamentsItemIndex = 0;
    engine::Ref<engine::SceneObject> stateChangeGO;
    engine::OrderedMap<int, ITEMINFO> dictEquipItemsInfo;             // equipIndex -> item
    std::map<const engine::SceneObject*, int> dictMapEquipItemsInfo;  // item object -> equipIndex

    // ---- Used by the team screen ----
    void Init(std::function<void(EquipmentChangedType)> equipmentUsedEvent,
              std::function<void()> detailPageStateBtnClick,
              std::function<void(EquipType)> exTitleChangedStateEvent);
    void SetData(int heroIndex);
    void UpdateDetailUIInfo(const std::string& name, const std::string& iconName, const std::string& health,
                            const std::string& damage, const std::string& defense, const std::string& crit,
                            const std::string& speed, const std::string& hit, const std::string& dodge,
                            const std::string& combat, const std::string& intro, const std::string& heroType,
                            std::shared_ptr<const engine::Texture> wTex,
                            std::shared_ptr<const engine::Texture> sTex);
    void UpdatExDetailUIInfo();
    void SetExSelectTitle(int index);
    UtilUITeamPlayerDetailDataInfo* TPDETAILDATAINFOSCRIPT() const { return m_scriptTPDetailDataInfo.Get(); }
    UtilUITeamPlayerDetailExDataInfo* TPDETAILEXDATAINFOSCRIPT() const {
        return m_scriptTPDetailExDataInfo.Get();
    }
    UtilUITeamExhibitionInfo* UITEAMEXHIBITIONSCRIPT() const { return m_scriptUIExhibition.Get(); }

    // The main texture of the material "EquipMaterial/" + the file name; nullptr without one.
    static std::shared_ptr<const engine::Texture> EquipTexture(const std::string& fileName);

    // ---- Weapon and skill tab ----
    void UpdateWSWeaponUIInfo();
    void UpdateWSSkillUIInfo();
    void UpdateWPricePart();
    void UpdateSPricePart();
    void RequestLevelupWeapon(int useCystal);
    void RequestLevelupSkill(int useCystal);
    void RequestBreakEquipment(int useCystal, Defined::TeamEquipmentBreakType bt);
    void RequestLevelupWeaponUseCrystal() { RequestLevelupWeapon(1); }
    void RequestLevelupSkillUseCrystal() { RequestLevelupSkill(1); }
    void RequestBreakEquipmentWeaponUseCrystal() {
        RequestBreakEquipment(1, Defined::TeamEquipmentBreakType::Weapon);
    }
    void RequestBreakEquipmentSkillUseCrystal() {
        RequestBreakEquipment(1, Defined::TeamEquipmentBreakType::Skill);
    }
    void OnLevelupWeaponFinished(int code);
    void OnLevelupSkillFinished(int code);
    void OnEquipmentBreakFinished(int code);
    void HandleWSWeaponUpgradeBtnClickEvent() { RequestLevelupWeapon(0); }
    void HandleWSSkillUpgradeBtnClickEvent() { RequestLevelupSkill(0); }
    void HandleWSWeaponBreakBtnClickEvent() {
        RequestBreakEquipment(0, Defined::TeamEquipmentBreakType::Weapon);
    }
    void HandleWSSkillBreakBtnClickEvent() {
        RequestBreakEquipment(0, Defined::TeamEquipmentBreakType::Skill);
    }
    void HandleWSWeaponBreakFailBtnClickEvent();
    void HandleWSSkillBreakFailBtnClickEvent();

    // ---- Equipment trees ----
    void UpdateEquipItemUI(const ITEMINFO& ii);
    void UpdateTreeItemLockedStateTagVisable(int teamLevel, const ITEMINFO& ii);
    void UpdateExDetailUI(const ITEMINFO& ii);
    void HandleEquipItemStateChangedEvent(engine::SceneObject* go, bool bChecked);
    void HandleExTitleStateChangeEVent(int index, bool bCheck);
    void HandleEquipItemDetailUpgradeBtnClickEvent() { RequestLevelupEquipment(0); }
    void HandleEquipItemDetailUnlockBtnClickEvent() { RequesetUnlockEquipment(0); }
    void HandleEquipItemDetailEquipBtnClickEvent();
    void RequestLevelupEquipment(int useCystal);
    void RequesetUnlockEquipment(int useCystal);
    void RequestLevelupEquipmentUseCrystal() { RequestLevelupEquipment(1); }
    void RequesetUnlockEquipmentUseCrystal() { RequesetUnlockEquipment(1); }
    void OnEquipmentLevelupFinished(int code);
    void OnEquipmentUnlockedFinished(int code);
    void OnEquipmentUsedFinished(int code);
    // The selected item of the kind, or nullptr.
    ITEMINFO* SelectedItem(EquipType kind);

    static void Describe(engine::TypeDescriber<UtilUITeamPlayerDetailInfo>& d);

private:
    void BindingFunction();
    void BuildTrees();
    // Runs a redraw that may meet a damaged table; the error is logged and the rest of it skipped.
    static void UpdatExDetailGuarded(const std::function<void()>& redraw);
    void Report(EquipmentChangedType kind);
    std::vector<engine::Ref<engine::SceneObject>>& ItemsOf(EquipType kind);
    int& LastEquipedOf(EquipType kind);
    int& NowSelectOf(EquipType kind);
    bool IsWorn(EquipType kind, int equipIndex) const;
    std::vector<EquipUpgradeData>& RecordsOf(EquipType kind) const;
    int TeamLevel() const;
};

}  // namespace VornQel
