#pragma once
// The hero roster of the team screen: a horizontal strip with one item per hero of the roster, owned or
// not, each showing the hero's live model as an icon. Models are made only when an item first shows
// after the strip has come to rest; the selected hero gets a halo and an outline and says its line.
// Clicks, unlock presses and the drag handles' events go on to the team screen.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "ui/AutoCreatByTemplate.h"
#include "ui/UITeamModelManager.h"
#include "ui/UtilUIStandbyPlayerAppearance.h"
#include "ui/UtilUIStandbyPlayerFormationControl.h"

namespace VornQel {

class UtilUIStandbyPlayersInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIStandbyPlayersInfo)
public:
    static constexpr int kInitBusyId = 41;
    static constexpr int kModelBusyId = 0;
    static constexpr float kModelDelaySeconds = 1.0f;
    static constexpr float kOutlineWidth = 5.0f;
    static constexpr float kSpringStrength = 6.0f;
    static constexpr float kRestDistance = 3.0f;  // strip movement below which nothing is checked
    static constexpr int kHiddenHeroLevel = -4;   // unlockNeedTeamLevel of a hero the roster leaves out
    static constexpr int kComingSoonLevel = -3;

    // One roster item.
    struct PLAYERINFO {
        PLAYERINFO(engine::SceneObject* item, int listPosition);
        engine::Ref<UtilUIStandbyPlayerAppearance> ui;
        engine::Ref<UtilUIStandbyPlayerAppearanceData> data;
        engine::Ref<UtilUIStandbyPlayerFormationControl> formationControl;
        engine::Ref<engine::SceneObject> go;
        int indexOfList = -1;
    };

    engine::Ref<UITeamModelManager> m_modelManagerScript;
    engine::Ref<engine::ui::ScrollView> scrollView;
    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::ScrollBar> scrollBar;
    engine::Ref<AutoCreatByTemplate> autoCreat;
    engine::Ref<engine::SceneObject> selectPlayerEffectPrefab;
    std::vector<engine::Ref<engine::ui::Toggle>> m_teamPlayersToggle;
    bool bInit = false;
    std::map<int, std::shared_ptr<PLAYERINFO>> dictPlayersInfo;
    std::map<const engine::SceneObject*, int> dictMapPlayerInfo;
    std::vector<int> lsSortOrder;
    int needSelectStoreItemIndex = -1;
    int nowSelectStoreItemIndex = -1;
    std::vector<int> lsVisablPlayersAppearance;
    engine::Vector3 lastScrollViewPosition{99999.0f, 999.0f, 999.0f};
    std::function<void(PLAYERINFO&)> ItemClickedEvent;
    std::function<void(PLAYERINFO&)> ItemUnlockClickedEvent;
    std::function<void(PLAYERINFO&, bool)> FormationControlPressTouchEvent;
    std::function<void(PLAYERINFO&)> FormationControlDropStartTouchEvent;
    std::function<void(engine::SceneObject*, engine::Vector2)> FormationControlDropMovedTouchEvent;
    std::function<void(engine::SceneObject*)> FormationControlDropReleasedTouchEvent;

    // Builds one item per hero of the list (hidden heroes and repeated hero indices left out) and
    // selects selectID once its item shows. The team is not consulted.
    void Init(const std::vector<std::shared_ptr<PlayerData>>& heroes, const TeamData& team, int selectID);
    PLAYERINFO* GetPlayerInfoById(int heroIndex) const;
    int GetNowSelectItemIndex() const { return nowSelectStoreItemIndex; }
    void SelectPlayer(int heroIndex);
    // Selects the hero once it shows and brings its item under the hero's site.
    void SelectPlayerInTheCenterOfTheView(int heroIndex);
    void SetPlayerInTheTargetGOCenterOfTheView(int heroIndex, engine::SceneObject* target);
    void SetPlayerInTheCenterOfTheView(int heroIndex, const std::vector<int>& list);
    void UpdateBaseUI(int heroIndex, bool hide);
    void UpdateAllStandbyPlayersUI();
    // True when a model was built (a hero without a record gets none).
    bool CreatePlayersModel(int slot, int heroIndex);
    std::vector<int> CheckIsVisablPlayersAppearance() const;
    void ShowPlayersAppearanceItemUI();
    void BlindFunction(std::function<void(PLAYERINFO&, bool)> press, std::function<void(PLAYERINFO&)> start,
                       std::function<void(engine::SceneObject*, engine::Vector2)> move,
                       std::function<void(engine::SceneObject*)> release);
    void SetStandbyPlayerAppearanceItemBtnClickedDelegate(std::function<void(PLAYERINFO&)> f) {
        ItemClickedEvent = std::move(f);
    }
    void SetStandbyPlayerAppearanceItemUnlockBtnClickedDelegate(std::function<void(PLAYERINFO&)> f) {
        ItemUnlockClickedEvent = std::move(f);
    }

    // The visibility check (the strip came to rest).
    void HandleScrollViewDragFinishEvent();
    void InitOnGridFinished();

    // Events of the items.
    void HandlePlayerAppearanceItemBtnClickedEvent(engine::SceneObject* item);
    void HandlePlayerAppearanceItemUnlockBtnClickedEvent(engine::SceneObject* item);
    void HandlePlayerFormationControlPressEvent(engine::SceneObject* item, bool pressed);
    void HandlePlayerFormationControlDragStartEvent(engine::SceneObject* item);
    void HandlePlayerFormationControlDragMovedEvent(engine::SceneObject* object, engine::Vector2 delta);
    void HandlePlayerFormationControlDragReleasedEvent(engine::SceneObject* object);

    // Removes the model's halo (a copy of the template), then adds a new one when asked.
    static void SetPlayerModelHaloEffectVisable(bool show, engine::SceneObject* model,
                                                const engine::SceneObject* haloTemplate);
    // Shown: every active renderer under the model draws its first material and an outline copy of it;
    // hidden: only its first material.
    static void SetPlayerModelOutLineEffectVisable(bool show, engine::SceneObject* model, float width);

    static void Describe(engine::TypeDescriber<UtilUIStandbyPlayersInfo>& d);

protected:
    void Start() override;

private:
    PLAYERINFO* EntryOf(const engine::SceneObject* item) const;
    void SpringTo(engine::Vector3 position);
    engine::SceneObject* PanelObject() const;
    float CellWidth() const;

    engine::ui::Grid* m_gridListening = nullptr;
    int m_gridCallback = -1;
};

}  // namespace VornQel
