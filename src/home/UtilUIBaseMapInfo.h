#pragma once
// The widgets laid over the home screen's 3D map: the map overlay, which creates and clears the stage
// points (one per world node) and the wave points (one per level) and holds the three difficulty toggles,
// and the two kinds of point, buttons that follow their 3D marks every frame. They hold no game logic:
// the base screen decides what they show and hears their clicks through their callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class ZoomInfoScript;

// Runs the callback, or writes the debug line of a panel whose screen bound nothing.
void RunDelegate(const std::function<void()>& callback);

// A stage point: one world node. Its template holds three looks (0 current, 1 cleared, 2 any other), each
// with the children "Button", "Name" and "Icon".
class UtilUIBaseStagePointInfoData : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseStagePointInfoData)
public:
    class UtilUIBaseStagePointInfo {
    public:
        engine::Ref<engine::SceneObject> solidMapTrans;
        engine::Ref<engine::SceneObject> go;
        engine::Ref<engine::ui::ImageButton> m_Btn;
        engine::Ref<engine::ui::Label> m_nameLabel;
        engine::Ref<engine::ui::Sprite> m_icon;

        void UpdateIcon(const std::string& spriteName);
        void SetVisable(bool visible);
        // The look's parent is placed at the UI point.
        void UpdatePosition(const engine::Vector3& position);
        // The UI point of the 3D mark, when the look has one.
        void UpdatePositionSelf();
        void UpdateName(const std::string& text);
        void UpdateState(bool bUnlock, bool bClear);
        void SetEffectVisable(bool visible);
    };

    std::vector<engine::Ref<engine::SceneObject>> looks;  // the template's three look objects
    std::vector<UtilUIBaseStagePointInfo> UIS;
    int id = -1;
    bool bUnlock = false;
    bool bClear = false;
    int uiState = 2;
    std::function<void(UtilUIBaseStagePointInfoData&)> StageBtnClickedEvent;

    void Init(int pointId, bool unlock, engine::SceneObject* mark,
              std::function<void(UtilUIBaseStagePointInfoData&)> onClick, bool clear, bool current,
              const std::string& iconName, const engine::Vector3& position, const std::string& name);
    void HandleEvent_StageBtnClicked();
    void SetStageBtnClickDelegate(std::function<void(UtilUIBaseStagePointInfoData&)> onClick) {
        StageBtnClickedEvent = std::move(onClick);
    }
    UtilUIBaseStagePointInfo* UI();
    int ID() const { return id; }
    bool BUNLOCK() const { return bUnlock; }
    bool BCLEAR() const { return bClear; }

    static void Describe(engine::TypeDescriber<UtilUIBaseStagePointInfoData>& d) {
        d.Param("looks", &UtilUIBaseStagePointInfoData::looks);
        d.Message("HandleEvent_StageBtnClicked", &UtilUIBaseStagePointInfoData::HandleEvent_StageBtnClicked);
    }

protected:
    void Awake() override;
    void Update() override;
};

// A wave point: one level. Its template holds three boss and three normal looks (0 won, 1 current, 2 any
// other), each with a child "Button" and optionally "Stars", whose children are the star sprites.
class UtilUIBaseWavePointInfoData : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseWavePointInfoData)
public:
    class UtilUIBaseWavePointInfo {
    public:
        engine::Ref<engine::SceneObject> solidMapTrans;
        engine::Ref<engine::SceneObject> go;
        engine::Ref<engine::ui::ImageButton> m_Btn;
        engine::Ref<engine::ui::Label> m_nameLabel;
        engine::Ref<engine::SceneObject> m_starsGO;

        void SetVisable(bool visible);
        // The first placement, scaled from a 1136 x 640 screen to the area-map picture.
        void UpdatePosition(const engine::Vector3& position, engine::Vector2 pictureSize);
        // The look's grandparent is placed at the UI point.
        void UpdatePosition(const engine::Vector3& position);
        void UpdatePositionSelf();
        void UpdateStars(int count);
        void UpdateName(const std::string& text);
    };

    static constexpr float kReferenceWidth = 1136.0f;
    static constexpr float kReferenceHeight = 640.0f;

    std::vector<engine::Ref<engine::SceneObject>> eliteLooks;
    std::vector<engine::Ref<engine::SceneObject>> normalLooks;
    std::vector<UtilUIBaseWavePointInfo> UISElite;
    std::vector<UtilUIBaseWavePointInfo> UISNormal;
    engine::Ref<engine::ui::Panel> panel;
    int id = -1;
    bool bElite = false;
    bool bCurrent = false;
    int uiState = 2;
    int iStarsCount = -1;
    std::function<void(UtilUIBaseWavePointInfoData&)> WaveBtnClickedEvent;

    void Init(int pointId, bool elite, int stars, engine::SceneObject* mark,
              std::function<void(UtilUIBaseWavePointInfoData&)> onClick, bool drift, bool current,
              const engine::Vector3& position, engine::Vector2 pictureSize, int depth);
    void HandleEvent_WaveBtnClicked();
    void SetWaveBtnClickDelegate(std::function<void(UtilUIBaseWavePointInfoData&)> onClick) {
        WaveBtnClickedEvent = std::move(onClick);
    }
    // The point fades in over 1 s.
    void AddEffectSlowyShow();
    void SetPanelDepth(int depth);
    UtilUIBaseWavePointInfo* UI();
    int ID() const { return id; }
    bool BELITE() const { return bElite; }
    int STARS() const { return iStarsCount; }
    void STARS(int stars);

    static void Describe(engine::TypeDescriber<UtilUIBaseWavePointInfoData>& d) {
        d.Param("eliteLooks", &UtilUIBaseWavePointInfoData::eliteLooks);
        d.Param("normalLooks", &UtilUIBaseWavePointInfoData::normalLooks);
        d.Param("panel", &UtilUIBaseWavePointInfoData::panel);
        d.Message("HandleEvent_WaveBtnClicked", &UtilUIBaseWavePointInfoData::HandleEvent_WaveBtnClicked);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<UtilUIBaseWavePointInfo>& Looks() { return bElite ? UISElite : UISNormal; }
};

// A map object of the layout without behaviour.
class UtilUIBaseCustomPointInfoData : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseCustomPointInfoData)
};

class UtilUIBaseMapInfo : public engine::Component {
    ENGINE_COMPONENT(UtilUIBaseMapInfo)
public:
    std::vector<engine::Ref<engine::SceneObject>> mapEventsParentTran;  // stage points, wave points
    std::vector<engine::Ref<engine::ui::Widget>> mapTexture;            // element 1: the area-map picture
    engine::Ref<engine::SceneObject> stagePointTemplate;
    engine::Ref<engine::SceneObject> wavePointTemplate;
    engine::Ref<engine::SceneObject> customsDifficultyParentGO;
    std::vector<engine::Ref<engine::ui::Toggle>> arrCustomsDifficulty;  // Normal, Hard, Hell
    engine::Ref<ZoomInfoScript> parentZoomInfoScript;
    std::vector<engine::Ref<engine::SceneObject>> lsStagePointsTemplate;
    std::vector<engine::Ref<engine::SceneObject>> lsCustomPoints;  // element 1: shown in the world view
    // The created points in creation order.
    std::vector<engine::Ref<UtilUIBaseStagePointInfoData>> dictStagePoints;
    std::vector<engine::Ref<UtilUIBaseWavePointInfoData>> dictWavePoints;
    std::function<void(int, bool)> customsDifficultyToggleStateChangeEvent;
    std::function<void(int)> customsDifficultyDisableBtnClickEvent;

    void ShowWorldMap();
    void ShowAreaMap(int worldIndex);
    engine::SceneObject* CreateStagePoint(int pointId, bool unlock, engine::SceneObject* mark,
                                          std::function<void(UtilUIBaseStagePointInfoData&)> onClick,
                                          bool clear, bool current, const std::string& iconName,
                                          const engine::Vector3& position, const std::string& name);
    engine::SceneObject* CreateWavePoint(int pointId, bool elite, int stars, engine::SceneObject* mark,
                                         std::function<void(UtilUIBaseWavePointInfoData&)> onClick,
                                         bool drift, bool current, const engine::Vector3& position, int depth,
                                         const std::string& name);
    void ClearStagePoints();
    void ClearWavePoints();
    void SetCustomsDifficultyVisable(bool visible);
    void SetCustomsDifficultyChecked(int index, bool on);
    // Difficulties above the open one are locked: button off, "DisableClickMsg" shown, label grey.
    void SetCustomDifficultyTUnlockState(int levelMode);
    void SetCustomPointVisable(int index, bool visible);
    void SetCustomPointsVisable(bool visible);
    void SetStagePointsVisable(bool visible);
    void ZoomIn(bool bWorld, float duration);
    void ZoomOut(bool bWorld, float duration);
    std::vector<UtilUIBaseStagePointInfoData*> StagePoints() const;
    std::vector<UtilUIBaseWavePointInfoData*> WavePoints() const;

    static void Describe(engine::TypeDescriber<UtilUIBaseMapInfo>& d);

protected:
    void Awake() override;

private:
    void HandleToggle(int index);
    void HandleDisableBtn(int index);
};

}  // namespace VornQel
