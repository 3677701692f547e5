/*
 * Holds the widget references, callbacks and thin setters through which the page drives the
 * equipment face. Data goes one way: the page passes finished text, pictures and flags to the
 * setters, which write them to the widgets. Clicks go the other way: a handler passes the matching
 * stored function to Run, and the page has to set that function beforehand through a delegate
 * setter. One macro declares a pane's fields, the other its per-kind methods, whose setters
 * forward to the operations that take a kind. A widget added to the field macro also has to be
 * added to the registration macro in the source file.
 */
#pragma once
// The equipment face of the hero detail page: a strip of four tabs (weapon and skill, helmets, armour,
// ornaments) over four content panels, the weapon and skill blocks of the first tab with their prices
// and buttons, and one detail pane per equipment kind (name, picture, combat, property rows, level
// stars, and the upgrade, unlock and wear parts).
//
// The three panes have the same fields; their names differ only by the kind's word ("helms"/"Helms",
// "armor"/"Armor", "ornaments"/"Ornaments"). The pane operations take the kind; the handlers bound in
// the scene and the setters the page names are there once per kind as well.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "ui/UIEffectManager.h"

// The fields of one equipment pane.
#define QEL_EQUIP_PANE_FIELDS(lower, Upper)                                             \
    std::vector<engine::Ref<engine::SceneObject>> m_##lower##ArrTreeContainerGOS;       \
    std::vector<engine::Ref<engine::SceneObject>> m_##lower##ArrTreeLinesLockedStateGO; \
    engine::Ref<engine::ui::Label> m_##lower##DetailNameLabel;                          \
    engine::Ref<engine::ui::Texture> m_##lower##DetailIconTexture;                      \
    engine::Ref<engine::ui::Label> m_##lower##DetailCombatLabel;                        \
    std::vector<engine::Ref<engine::SceneObject>> ls##Upper##Propertys;                 \
    engine::Ref<engine::SceneObject> m_##lower##DetailLevelStarsGO;                     \
    engine::Ref<engine::ui::Label> m_##lower##DetailIncrementLevelStarsLabel;           \
    engine::Ref<engine::SceneObject> m_##lower##DetailUpgradePartGO;                    \
    engine::Ref<engine::ui::Label> m_##lower##DetailUpgradePartGoldLabel;               \
    engine::Ref<engine::ui::Button> m_##lower##DetailUpgradePartUpgradeBtn;             \
    engine::Ref<engine::SceneObject> m_##lower##DetailUnlockPartGO;                     \
    engine::Ref<engine::ui::Label> m_##lower##DetailUnlockPartGoldLabel;                \
    engine::Ref<engine::ui::Sprite> m_##lower##DetailUnlockPartItemImg;                 \
    engine::Ref<engine::ui::Label> m_##lower##DetailUnlockPartItemLabel;                \
    engine::Ref<engine::ui::Button> m_##lower##DetailUnlockPartUnlockBtn;               \
    engine::Ref<engine::SceneObject> m_##lower##DetailEquipPartGO;                      \
    engine::Ref<engine::ui::Button> m_##lower##DetailEquipPartEquipBtn;                 \
    std::function<void()> Upper##DetailUpgradeBtnClickEvent;                            \
    std::function<void()> Upper##DetailUnlockBtnClickEvent;                             \
    std::function<void()> Upper##DetailEquipBtnClickEvent;

// The operations of one pane under the kind's names.
#define QEL_EQUIP_PANE_OPERATIONS(Upper, kind)                                                              \
    void HandleEvent_##Upper##UpgradeBtnClicked() { Run(Upper##DetailUpgradeBtnClickEvent); }               \
    void HandleEvent_##Upper##UnlockBtnClicked() { Run(Upper##DetailUnlockBtnClickEvent); }                 \
    void HandleEvent_##Upper##EquipBtnClicked() { Run(Upper##DetailEquipBtnClickEvent); }                   \
    void Set##Upper##TreeLockedStateVisable(int index, bool show, int unlockLevel) {                        \
        SetTreeLockedStateVisable(kind, index, show, unlockLevel);                                          \
    }                                                                                                       \
    void Update##Upper##DetailName(const std::string& text) { UpdateDetailName(kind, text); }               \
    void Update##Upper##DetailIcon(std::shared_ptr<const engine::Texture> texture) {                        \
        UpdateDetailIcon(kind, std::move(texture));                                                         \
    }                                                                                                       \
    void Update##Upper##DetailCombat(const std::string& text) { UpdateDetailCombat(kind, text); }           \
    void SetAll##Upper##PropertyVisable(bool show) { SetAllPropertyVisable(kind, show); }                   \
    void Set##Upper##PropertyVisable(PropertyIndex row, bool show) { SetPropertyVisable(kind, row, show); } \
    void Update##Upper##DetailProperty(PropertyIndex row, const std::string& text) {                        \
        UpdateDetailProperty(kind, row, text);                                                              \
    }                                                                                                       \
    void Update##Upper##DetailIncrementProperty(PropertyIndex row, const std::string& text) {               \
        UpdateDetailIncrementProperty(kind, row, text);                                                     \
    }                                                                                                       \
    void Reposition##Upper() { Reposition(kind); }                                                          \
    void Set##Upper##DetailUpgradePartVisable(bool show) { SetDetailUpgradePartVisable(kind, show); }       \
    void Update##Upper##DetailUpgradePartGoldPrice(const std::string& text) {                               \
        UpdateDetailUpgradePartGoldPrice(kind, text);                                                       \
    }                                                                                                       \
    void Set##Upper##DetailUnlockPartVisable(bool show) { SetDetailUnlockPartVisable(kind, show); }         \
    void Update##Upper##DetailUnlockPartGoldPrice(const std::string& text) {                                \
        UpdateDetailUnlockPartGoldPrice(kind, text);                                                        \
    }                                                                                                       \
    void Update##Upper##DetailUnlockPartItemPrice(const std::string& text, bool crystal) {                  \
        UpdateDetailUnlockPartItemPrice(kind, text, crystal);                                               \
    }                                                                                                       \
    void Set##Upper##DetailEquipPartVisable(bool show) { SetDetailEquipPartVisable(kind, show); }           \
    void Show##Upper##Effect(engine::Transform* at, UIEffectManager::EffectType type) {                     \
        ShowDetailEffect(kind, at, type);                                                                   \
    }                                                                                                       \
    void Set##Upper##DetailUpgradeBtnClickDelegate(std::function<void()> d) {                               \
        Upper##DetailUpgradeBtnClickEvent = std::move(d);                                                   \
    }                                                                                                       \
    void Set##Upper##DetailUnlockBtnClickDelegate(std::function<void()> d) {                                \
        Upper##DetailUnlockBtnClickEvent = std::move(d);                                                    \
    }                                                                                                       \
    void Set##Upper##DetailEquipBtnClickDelegate(std::function<void()> d) {                                 \
        Upper##DetailEquipBtnClickEvent = std::move(d);                                                     \
    }

namespace VornQel {

// An unset widget reference is allowed: the setters test it and do nothing, so a scene may leave
// parts out. The callbacks are kept until they are overwritten, so one that captures a pointer
// must be replaced or emptied before the object it points to dies.
class UtilUITeamPlayerDetailExDataInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUITeamPlayerDetailExDataInfo)
public:
    using EquipType = Defined::EQUIP_TYPE;
    using EffectType = UIEffectManager::EffectType;

    // Rows of a pane's property list.
    enum class PropertyIndex : int {
        // The values are positions in a pane's row list, so they must match the order of the row
        // objects there; a value inserted in the middle would move the text of the rows after it.
        // Level is special: its value goes to the stars and its increase to a label of its own,
        // not to children of row 0.
        E_level = 0,
        E_hp = 1,
        E_def = 2,
        E_proCrit = 3,
        E_critDamagePercent = 4,
        E_proResilience = 5,
        E_proHit = 6,
        // E_hp and E_hpPercent are separate rows. The setters add no percent sign, so the text has
        // to bring its own.
        E_hpPercent = 7,
        E_proDodge = 8,
        E_proStab = 9,
        E_atkPercent = 10,
        E_atkFrequencyPercent = 11,
        E_reduceDamagePercent = 12,
        E_moveSpeedPercent = 13,
        // The highest row: a list with fewer than 15 entries makes calls for it do nothing.
        E_atkRange = 14,
    };

    // ---- Tab strip ----
    std::vector<engine::Ref<engine::ui::Toggle>> m_titlesToggle;
    // Uses the same index as m_titlesToggle, but is checked against its own size, so it may be
    // shorter.
    std::vector<engine::Ref<engine::SceneObject>> m_titlesToggleTips;
    std::vector<engine::Ref<engine::SceneObject>> m_conentsPanel;
    engine::Ref<engine::SceneObject> m_levelUpEffectTemplate;
    engine::Ref<engine::SceneObject> m_breakEffectTemplate;
    engine::Ref<engine::SceneObject> m_unlockEffectTemplate;
    // Gets the tab index and whether that tab's toggle is on. TitleChanged calls it and reports an
    // empty one instead.
    std::function<void(int, bool)> TitleToggleStateChangeEvent;

    // ---- Weapon block ----
    engine::Ref<engine::ui::Label> m_wsWeaponNameLabel;
    // Also the place where ShowWeaponEffect puts its effect.
    engine::Ref<engine::ui::Texture> m_wsWeaponIconTexture;
    engine::Ref<engine::ui::Label> m_wsWeaponCombatLabel;
    // The object whose transform is handed to ShowStars.
    engine::Ref<engine::SceneObject> m_wsWeaponStarsGO;
    engine::Ref<engine::ui::Label> m_wsWeaponLevelLabel;
    // The increment labels are coloured green by their setters, while the plain value labels keep
    // their own colour.
    engine::Ref<engine::ui::Label> m_wsWeaponIncrementLevelLabel;
    engine::Ref<engine::ui::Label> m_wsWeaponDamageLabel;
    engine::Ref<engine::ui::Label> m_wsWeaponIncrementDamageLabel;
    // The one label here whose font size is set along with its text.
    engine::Ref<engine::ui::Label> m_wsWeaponAmmoLabel;
    engine::Ref<engine::ui::Label> m_wsWeaponIncrementAmmoLabel;
    engine::Ref<engine::ui::Label> m_wsWeaponRPMLabel;
    engine::Ref<engine::ui::Label> m_wsWeaponIncrementRPMLabel;
    // Group and price label are set apart: SetWSWeaponGoldVisable shows the group and
    // UpdateWSWeaponGoldPrice writes the text, in either order.
    engine::Ref<engine::SceneObject> m_wsWeaponGoldGO;
    engine::Ref<engine::ui::Label> m_wsWeaponGoldLabel;
    // Needs a child named "Sprite" for the currency icon, which ShowItem looks up by that name.
    engine::Ref<engine::SceneObject> m_wsWeaponItemGO;
    engine::Ref<engine::ui::Label> m_wsWeaponItemLabel;
    // The three buttons are shown and hidden one by one. Nothing here makes them exclude each
    // other, so the page has to hide the ones that do not apply.
    engine::Ref<engine::ui::Button> m_wsWeaponUpgradeBtn;
    engine::Ref<engine::ui::Button> m_wsWeaponBreakBtn;
    engine::Ref<engine::ui::Button> m_wsWeaponBreakFailBtn;
    std::function<void()> WSWeaponUpgradeBtnClickEvent;
    std::function<void()> WSWeaponBreakBtnClickEvent;
    // Set together with WSWeaponBreakBtnClickEvent, by the same setter.
    std::function<void()> WSWeaponBreakFailBtnClickEvent;

    // ---- Skill block ----
    engine::Ref<engine::ui::Label> m_wsSkillNameLabel;
    // Also the anchor of ShowSkillEffect.
    engine::Ref<engine::ui::Texture> m_wsSkillIconTexture;
    engine::Ref<engine::SceneObject> m_wsSkillStarsGO;
    engine::Ref<engine::ui::Label> m_wsSkillLevelLabel;
    engine::Ref<engine::ui::Label> m_wsSkillIntroLabel;
    engine::Ref<engine::SceneObject> m_wsSkillGoldGO;
    engine::Ref<engine::ui::Label> m_wsSkillGoldLabel;
    engine::Ref<engine::SceneObject> m_wsSkillItemGO;
    engine::Ref<engine::ui::Label> m_wsSkillItemLabel;
    engine::Ref<engine::ui::Button> m_wsSkillUpgradeBtn;
    engine::Ref<engine::ui::Button> m_wsSkillBreakBtn;
    engine::Ref<engine::ui::Button> m_wsSkillBreakFailBtn;
    std::function<void()> WSSkillUpgradeBtnClickEvent;
    std::function<void()> WSSkillBreakBtnClickEvent;
    std::function<void()> WSSkillBreakFailBtnClickEvent;

    // ---- Equipment panes ----
    QEL_EQUIP_PANE_FIELDS(helms, Helms)
    QEL_EQUIP_PANE_FIELDS(armor, Armor)
    QEL_EQUIP_PANE_FIELDS(ornaments, Ornaments)

    // ---- Tab strip ----
    void SetToggleTipsVisable(int index, bool show);
    // Leaves the tabs themselves alone; only the objects in m_titlesToggleTips are hidden.
    void HideAllToggleTips();
    // Switches the tab at the index on; an index outside the list or an unset toggle is ignored.
    void SetTitleChecked(int index);
    // There is one slot, so a new callback replaces the earlier one. Passing an empty function
    // turns later tab events into debug messages.
    void SetTitleToggleStateChangeDelegate(std::function<void(int, bool)> d) {
        TitleToggleStateChangeEvent = std::move(d);
    }
    // The overlay particle effect of the type at the parent.
    void SetEffectVisable(engine::Transform* parent, EffectType type);
    // The digit in the name is the tab index passed on. A fifth tab would need a handler of its
    // own here and a line in Describe.
    void HandleEvent_TeamPlayer0ToggleStateChange() { TitleChanged(0); }
    void HandleEvent_TeamPlayer1ToggleStateChange() { TitleChanged(1); }
    void HandleEvent_TeamPlayer2ToggleStateChange() { TitleChanged(2); }
    void HandleEvent_TeamPlayer3ToggleStateChange() { TitleChanged(3); }

    // ---- Weapon block ----
    void UpdateWSWeaponName(const std::string& text) { Set(m_wsWeaponNameLabel, text); }
    void UpdateWSWeaponIcon(std::shared_ptr<const engine::Texture> texture) {
        Set(m_wsWeaponIconTexture, texture);
    }
    void UpdateWSWeaponCombat(const std::string& text) { Set(m_wsWeaponCombatLabel, text); }
    // The count is passed on to ShowStars unchanged, as a number and not as text like the other
    // values.
    void UpdateWSWeaponStars(int count) { Stars(m_wsWeaponStarsGO, count); }
    void UpdateWSWeaponLevel(const std::string& text) { Set(m_wsWeaponLevelLabel, text); }
    void UpdateWSWeaponDamage(const std::string& text) { Set(m_wsWeaponDamageLabel, text); }
    // The font size is written on each call, so the caller has to pass one even when only the text
    // changes.
    void UpdateWSWeaponAmmo(const std::string& text, int fontSize);
    void UpdateWSWeaponRPM(const std::string& text) { Set(m_wsWeaponRPMLabel, text); }
    // Weapon increments are shown exactly as passed. Unlike in the panes, no "+ " is put in front,
    // so "5" shows as "5" and the caller adds any sign itself.
    void UpdateWSWeaponIncrementLevel(const std::string& text) {
        SetGreen(m_wsWeaponIncrementLevelLabel, text);
    }
    void UpdateWSWeaponIncrementDamage(const std::string& text) {
        SetGreen(m_wsWeaponIncrementDamageLabel, text);
    }
    void UpdateWSWeaponIncrementAmmo(const std::string& text) {
        SetGreen(m_wsWeaponIncrementAmmoLabel, text);
    }
    void UpdateWSWeaponIncrementRPM(const std::string& text) { SetGreen(m_wsWeaponIncrementRPMLabel, text); }
    void UpdateWSWeaponGoldPrice(const std::string& text) { Set(m_wsWeaponGoldLabel, text); }
    void UpdateWSWeaponItemPrice(const std::string& text) { Set(m_wsWeaponItemLabel, text); }
    void SetWSWeaponGoldVisable(bool show) { Show(m_wsWeaponGoldGO, show); }
    // Also picks the currency icon: crystal when the flag is true, honor when it is false. A call
    // that only hides the group can pass either value.
    void SetWSWeaponItemVisable(bool show, bool crystal) { ShowItem(m_wsWeaponItemGO, show, crystal); }
    // Shows or hides the object that carries the button; the button's enabled state is not
    // changed.
    void SetWSWeaponUpgradeBtnVisable(bool show) { Show(m_wsWeaponUpgradeBtn, show); }
    void SetWSWeaponBreakBtnVisable(bool show) { Show(m_wsWeaponBreakBtn, show); }
    void SetWSWeaponBreakFailBtnVisable(bool show) { Show(m_wsWeaponBreakFailBtn, show); }
    // The function is taken by value and moved into the slot, so a temporary passed in is not
    // copied.
    void SetWSWeaponUpgradeBtnClickDelegate(std::function<void()> d) {
        WSWeaponUpgradeBtnClickEvent = std::move(d);
    }
    // Both slots are replaced on each call: an empty second argument drops the earlier fail
    // callback as well.
    void SetWSWeaponBreakBtnClickDelegate(std::function<void()> d, std::function<void()> failD) {
        WSWeaponBreakBtnClickEvent = std::move(d);
        WSWeaponBreakFailBtnClickEvent = std::move(failD);
    }
    void ShowWeaponEffect(EffectType type);
    void HandleEvent_WSWeaponUpgradeBtnClicked() { Run(WSWeaponUpgradeBtnClickEvent); }
    void HandleEvent_WSWeaponBreakBtnClicked() { Run(WSWeaponBreakBtnClickEvent); }
    void HandleEvent_WSWeaponBreakFailedBtnClicked() { Run(WSWeaponBreakFailBtnClickEvent); }

    // ---- Skill block ----
    void UpdateWSSkillName(const std::string& text) { Set(m_wsSkillNameLabel, text); }
    void UpdateWSSkillIcon(std::shared_ptr<const engine::Texture> texture) {
        Set(m_wsSkillIconTexture, texture);
    }
    void UpdateWSSkillStars(int count) { Stars(m_wsSkillStarsGO, count); }
    void UpdateWSSkillLevel(const std::string& text) { Set(m_wsSkillLevelLabel, text); }
    void UpdateWSSkillIntroduce(const std::string& text) { Set(m_wsSkillIntroLabel, text); }
    void SetWSSkillGoldVisable(bool show) { Show(m_wsSkillGoldGO, show); }
    void UpdateWSSkillGoldPrice(const std::string& text) { Set(m_wsSkillGoldLabel, text); }
    // The flag chooses the icon on each call, so the right currency has to be passed again
    // whenever the group is shown.
    void SetWSSkillItemVisable(bool show, bool crystal) { ShowItem(m_wsSkillItemGO, show, crystal); }
    void UpdateWSSkillItemPrice(const std::string& text) { Set(m_wsSkillItemLabel, text); }
    void SetWSSkillUpgradeBtnVisable(bool show) { Show(m_wsSkillUpgradeBtn, show); }
    void SetWSSkillBreakBtnVisable(bool show) { Show(m_wsSkillBreakBtn, show); }
    void SetWSSkillBreakFailBtnVisable(bool show) { Show(m_wsSkillBreakFailBtn, show); }
    void SetWSSkillUpgradeBtnClickDelegate(std::function<void()> d) {
        WSSkillUpgradeBtnClickEvent = std::move(d);
    }
    // Callers must use this spelling, with a capital K in SKill. It fills both break slots, as the
    // weapon's setter does.
    void SetWSSKillBreakBtnClickDelegate(std::function<void()> d, std::function<void()> failD) {
        WSSkillBreakBtnClickEvent = std::move(d);
        WSSkillBreakFailBtnClickEvent = std::move(failD);
    }
    // Does nothing while the skill picture is unset, since the effect is placed at it.
    void ShowSkillEffect(EffectType type);
    // The handlers check nothing about the hero or the price; that is left to the callback.
    void HandleEvent_WSSkillUpgradeBtnClicked() { Run(WSSkillUpgradeBtnClickEvent); }
    void HandleEvent_WSSkillBreakBtnClicked() { Run(WSSkillBreakBtnClickEvent); }
    void HandleEvent_WSSkillBreakFailBtnClicked() { Run(WSSkillBreakFailBtnClickEvent); }

    // ---- Equipment panes, by kind ----
    // Tag `index` shown or hidden; its "Label" reads "UNLOCK AT TEAM LEVEL " + the level either way.
    void SetTreeLockedStateVisable(EquipType kind, int index, bool show, int unlockLevel);
    // Body means the armour pane, Acc the ornaments pane and any other kind the helmet pane. This
    // holds for all the operations that take a kind.
    void UpdateDetailName(EquipType kind, const std::string& text);
    void UpdateDetailIcon(EquipType kind, std::shared_ptr<const engine::Texture> texture);
    void UpdateDetailCombat(EquipType kind, const std::string& text);
    // Covers the whole list, row 0 included. Hiding all rows first, then filling and showing those
    // an item has, and calling Reposition last leaves no row over from the item shown before.
    void SetAllPropertyVisable(EquipType kind, bool show);
    // Changes only the row's visibility, so its text may be written before or after.
    void SetPropertyVisable(EquipType kind, PropertyIndex row, bool show);
    // Row 0 lights as many level stars as the whole number in the text; other rows set "Value".
    void UpdateDetailProperty(EquipType kind, PropertyIndex row, const std::string& text);
    // Row 0 sets the increment-level label; other rows "Increment" = "" or "+ " + text.
    void UpdateDetailIncrementProperty(EquipType kind, PropertyIndex row, const std::string& text);
    // Lays out the grid that holds the first row. The other operations do not call it, so the page
    // does so once it has changed which rows are shown.
    void Reposition(EquipType kind);
    // The upgrade, unlock and wear parts are switched separately; showing one does not hide the
    // others.
    void SetDetailUpgradePartVisable(EquipType kind, bool show);
    void UpdateDetailUpgradePartGoldPrice(EquipType kind, const std::string& text);
    void SetDetailUnlockPartVisable(EquipType kind, bool show);
    void UpdateDetailUnlockPartGoldPrice(EquipType kind, const std::string& text);
    // Sets the number and the icon together: true gives the crystal icon, false the honor icon.
    void UpdateDetailUnlockPartItemPrice(EquipType kind, const std::string& text, bool crystal);
    void SetDetailEquipPartVisable(EquipType kind, bool show);
    // Switches the button on or off without hiding its object, unlike the Visable operations.
    void SetDetailUnlockPartEnable(EquipType kind, bool enable);
    // At the transform, or at the pane's picture when none is given.
    void ShowDetailEffect(EquipType kind, engine::Transform* at, EffectType type);

    // Writes out the per-kind methods: SetHelmsPropertyVisable(row, true) becomes
    // SetPropertyVisable(EquipType::Head, row, true). The first word must be spelled as in the
    // field macro, since it also names the callback fields, and the kind has to be the one for
    // which PaneOf returns those fields.
    QEL_EQUIP_PANE_OPERATIONS(Helms, EquipType::Head)
    QEL_EQUIP_PANE_OPERATIONS(Armor, EquipType::Body)
    QEL_EQUIP_PANE_OPERATIONS(Ornaments, EquipType::Acc)
    // All three enable their pane's unlock button.
    void SetHelmsDetailUnlockPartEnable(bool enable) { SetDetailUnlockPartEnable(EquipType::Head, enable); }
    void SetArmorDetailEquipPartEnabel(bool enable) { SetDetailUnlockPartEnable(EquipType::Body, enable); }
    void SetOrnamentsDetailEquipPartEnable(bool enable) { SetDetailUnlockPartEnable(EquipType::Acc, enable); }

    // The pane's widgets of one kind (tests and the page read them).
    struct Pane {
        // The members point at the component's own fields, so a Pane owns nothing and must not be
        // kept past the component's life. They are filled by position, so a new member has to go
        // in at the same place here and in QEL_PANE.
        std::vector<engine::Ref<engine::SceneObject>>* lockTags;
        engine::Ref<engine::ui::Label>* name;
        engine::Ref<engine::ui::Texture>* icon;
        engine::Ref<engine::ui::Label>* combat;
        // Indexed by PropertyIndex; Reposition also relies on the first entry to find the grid.
        std::vector<engine::Ref<engine::SceneObject>>* rows;
        // Receives the E_level value as a number of stars.
        engine::Ref<engine::SceneObject>* stars;
        // Receives the E_level increase, which does not go to a row.
        engine::Ref<engine::ui::Label>* incrementLevel;
        engine::Ref<engine::SceneObject>* upgradePart;
        engine::Ref<engine::ui::Label>* upgradeGold;
        engine::Ref<engine::ui::Button>* upgradeBtn;
        engine::Ref<engine::SceneObject>* unlockPart;
        engine::Ref<engine::ui::Label>* unlockGold;
        // PaneOf fills each pointer, so none of them is null, but the Ref behind it may be unset:
        // test *unlockItemImg, not unlockItemImg.
        engine::Ref<engine::ui::Sprite>* unlockItemImg;
        engine::Ref<engine::ui::Label>* unlockItemLabel;
        engine::Ref<engine::ui::Button>* unlockBtn;
        engine::Ref<engine::SceneObject>* equipPart;
    };
    // Only takes addresses and reads no widget. A Pane fetched earlier still sees later changes to
    // the fields, since it points at them.
    Pane PaneOf(EquipType kind);

    static void Describe(engine::TypeDescriber<UtilUITeamPlayerDetailExDataInfo>& d);

private:
    // Reads the toggle's state itself, so the four tab handlers pass only their index.
    void TitleChanged(int index);
    // Takes the slot by reference, so an empty one can be told apart and reported without copying
    // the function.
    static void Run(const std::function<void()>& callback);
    // The overload follows from the widget type: labels take text, texture widgets a picture.
    static void Set(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->Text(text);
    }
    static void Set(const engine::Ref<engine::ui::Texture>& widget,
                    std::shared_ptr<const engine::Texture> t) {
        if (widget) widget->MainTexture(std::move(t));
    }
    // Nothing here turns the colour back, so a label passed in should be one used for increments
    // only.
    static void SetGreen(const engine::Ref<engine::ui::Label>& label, const std::string& text);
    static void Stars(const engine::Ref<engine::SceneObject>& row, int count);
    // For plain objects. A button is a component, so the overload below first goes to the object
    // that carries it.
    static void Show(const engine::Ref<engine::SceneObject>& go, bool show) {
        if (go) go->SetActive(show);
    }
    static void Show(const engine::Ref<engine::ui::Button>& button, bool show) {
        if (button) button->GetObject().SetActive(show);
    }
    // Works only on its arguments, so the weapon and skill blocks share it with their own groups.
    static void ShowItem(const engine::Ref<engine::SceneObject>& group, bool show, bool crystal);
    // The row object of a pane, or nullptr.
    static engine::SceneObject* Row(const Pane& pane, PropertyIndex row);
};

}  // namespace VornQel
