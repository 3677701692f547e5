/*
 * Pairs a data component with a view component that do not call each other. The strip that owns
 * the items fills the data through Init, reads it back through the accessors and pushes the
 * results into the view's setters. The accessors answer with fallback values until Init has run,
 * and the setters skip references that are not wired, so neither half needs the other to be ready.
 */
#pragma once
// One item of the hero roster: the hero it shows (UtilUIStandbyPlayerAppearanceData) and its look
// (UtilUIStandbyPlayerAppearance): the model icon or its placeholder, the in-squad, for-sale, locked and
// combat tags, and the unlock button.
#include <functional>
#include <memory>
#include <string>

#include "data/DataConf.h"
#include "data/PlayerData.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace VornQel {

// Joins two sources that may each be null: the player's own state of the hero and the hero's
// configuration record. Each accessor tests just the source it reads, so one can be present
// without the other.
class UtilUIStandbyPlayerAppearanceData : public engine::Component {
    ENGINE_COMPONENT(UtilUIStandbyPlayerAppearanceData)
public:
    std::shared_ptr<PlayerData> playData;
    std::shared_ptr<const DataConf::HeroData> heroConf;
    // Empty until the strip creates a model for this hero, which it does when the item comes into
    // view.
    engine::Ref<engine::SceneObject> modelGO;

    // The objects are shared, not copied, so a later change to the PlayerData shows through the
    // accessors without another Init.
    void Init(std::shared_ptr<PlayerData> hero, std::shared_ptr<const DataConf::HeroData> record) {
        playData = std::move(hero);
        heroConf = std::move(record);
    }
    const std::shared_ptr<PlayerData>& PLAYERDATA() const { return playData; }
    const std::shared_ptr<const DataConf::HeroData>& HEROCONF() const { return heroConf; }
    int ID() const { return playData ? playData->heroIndex : -1; }
    int INDEX() const { return heroConf ? heroConf->index : -1; }
    // The result -1 has two causes: no player data, or a hero whose siteNum is itself -1 because
    // it holds no place in the squad.
    int SITEINDEX() const { return playData ? playData->siteNum : -1; }
    std::string NAME() const { return heroConf ? heroConf->name : std::string(); }
    // Locked is the fallback, so an item without player data does not pass for one that can be
    // used.
    Defined::ItemState STATE() const { return playData ? playData->state : Defined::ItemState::Locked; }
    int INACTIVEMONEY() const { return playData ? playData->unlockCost : 0; }
    int UNLOCKLEVEL() const { return playData ? playData->unlockNeedTeamLevel : 0; }
    std::string MODELFILENAME() const { return heroConf ? heroConf->modelFileName : std::string(); }
    WeaponType WEAPONTYPE() const { return heroConf ? heroConf->weaponType : WeaponType{}; }
    CharacterType CHARACTERTYPE() const { return heroConf ? heroConf->characterType : CharacterType{}; }
    engine::SceneObject* MODELGO() const { return modelGO.Get(); }
    // The strip takes a null MODELGO() as the sign that a model still has to be created, so the
    // model must be stored here once it exists.
    void MODELGO(engine::SceneObject* model) { modelGO = model; }
};

class UtilUIStandbyPlayerAppearance : public engine::Component {
    ENGINE_COMPONENT(UtilUIStandbyPlayerAppearance)
public:
    // Names that UpdateIconGrayType looks up in the shader registry, and registers there if they
    // are not found.
    static constexpr const char* kGrayShader = "Brenik/Extra/GrayStyleUI (AlphaClip)";
    static constexpr const char* kColourShader = "Unlit/Premultiplied Colored";

    engine::Ref<engine::ui::Texture> m_iconTexture;
    engine::Ref<engine::ui::Widget> m_widget;
    engine::Ref<engine::SceneObject> m_inTeamTagGO;
    engine::Ref<engine::SceneObject> m_inActiveTagGO;
    engine::Ref<engine::ui::Sprite> m_inActiveCostIcon;
    engine::Ref<engine::ui::Label> m_inActiveCostLabel;
    engine::Ref<engine::ui::Button> m_inActiveUnlockBtn;
    engine::Ref<engine::SceneObject> m_lockedTagGO;
    engine::Ref<engine::ui::Label> m_lockedLabel;
    engine::Ref<engine::SceneObject> m_combatGO;
    engine::Ref<engine::ui::Label> m_combatLabel;
    engine::Ref<engine::SceneObject> m_defaultIconGO;
    // The three events hand over the item's own object, from which the receiver can find the hero.
    std::function<void(engine::SceneObject*)> ItemClickedEvent;
    std::function<void(engine::SceneObject*)> UnlockBtnClickedEvent;
    std::function<void(engine::SceneObject*, bool)> GOPressedEvent;

    void SetItemVisable(bool shown);
    void UpdateIcon(std::shared_ptr<const engine::Texture> texture);
    void UpdateIconUV(const engine::Rect& rect);
    void HideDefaultModelIcon();
    void UpdateIconGrayType(bool gray);
    // The squad tag is independent of the item state: UpdatePlayerAppearanceState does not touch
    // it, so it needs its own call whenever siteNum changes.
    void SetInTeamTagVisable(bool shown) { Show(m_inTeamTagGO, shown); }
    void SetInActiveTagVisable(bool shown) { Show(m_inActiveTagGO, shown); }
    void SetLockedTagVisable(bool shown) { Show(m_lockedTagGO, shown); }
    void SetCombatTagVisable(bool shown) { Show(m_combatGO, shown); }
    void UpdateInActiveCost(const std::string& text) { Set(m_inActiveCostLabel, text); }
    void UpdateInActiveCostIcon(const std::string& sprite) {
        if (m_inActiveCostIcon) m_inActiveCostIcon->SpriteName(sprite);
    }
    void UpdateUnlockedLevel(const std::string& text) { Set(m_lockedLabel, text); }
    void UpdateCombat(const std::string& text) { Set(m_combatLabel, text); }
    void UpdatePlayerAppearanceState(Defined::ItemState state);
    // Each event holds a single handler. Setting another replaces the first, and an empty function
    // unbinds it, after which the event is just logged.
    void SetPlayerAppearanceItemBtnClickedDelegate(std::function<void(engine::SceneObject*)> f) {
        ItemClickedEvent = std::move(f);
    }
    void SetPlayerAppearanceUnlockBtnClickedDelegate(std::function<void(engine::SceneObject*)> f) {
        UnlockBtnClickedEvent = std::move(f);
    }
    void SetPlayerAppearanceGOPressedDelegate(std::function<void(engine::SceneObject*, bool)> f) {
        GOPressedEvent = std::move(f);
    }

    // The toolkit's click and press on the item, and the unlock button.
    void OnClick();
    void OnPress(bool pressed);
    void HandleEvent_UnlockBtnClicked();

    static void Describe(engine::TypeDescriber<UtilUIStandbyPlayerAppearance>& d);

private:
    // An empty reference is skipped, which lets an item template leave out tags that it does not
    // use.
    static void Show(const engine::Ref<engine::SceneObject>& go, bool shown) {
        if (go) go->SetActive(shown);
    }
    static void Set(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->Text(text);
    }
};

}  // namespace VornQel
