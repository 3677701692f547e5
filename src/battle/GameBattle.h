#pragma once
// The battle controller of a battle scene, reached by every battle class through its static instance.
// It owns the registry of the battle's objects (who is ticked, on which side, which heroes live, which
// hero is controlled) with the target queries every battle class asks, and holds what the damage
// pipeline reads and writes (the handicap, the HUD target, the camera).
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "battle/EnemySpawnPoint.h"
#include "battle/NodeGroup.h"
#include "battle/QelActiveObject.h"
#include "data/Defined.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace VornQel {

class BUIInput;
class Character;
class NodeGroup;
class Player;
class QelActiveObject;
class QelObject;
class SquadController;

class GameBattle : public engine::Component {
    ENGINE_COMPONENT(GameBattle)
public:
    enum class CameraState {
        Normal = 0,
        AdjustWideAngle = 1,
        Zoom = 2,
        Quake = 3,
        Move = 4,
        MoveAndZoom = 5
    };

    // The running battle, or nullptr once its component is gone (objects built for display have none).
    static GameBattle* Instance() { return s_statics.instance.Get(); }
    // Raised once a battle is won or lost for good, with its length in real seconds; the result, the
    // stars and the kills are set by then. A running process's reporter listens; nothing in play does.
    static engine::Event<float>& Ended() { return s_statics.ended; }
    bool bMainPointInProcess = false;

    // Leaves the battle for good (a recovery): normal time scale, no enemies counted, and the audio
    // listener detached from the battle's objects so that it survives their destruction.
    void OnBreakOff();

    // Registers the running battle; with the developer switch the save file is read here.
    void Awake() override;
    // The battle ends with its component.
    void OnDestroy() override { Dispose(); }

    enum class CameraZoomState { Normal = 0, ZoomIn = 1, ZoomOut = 2 };
    enum class State {
        Ready = 0,
        Game = 1,
        Pause = 2,
        Win = 3,
        Failed = 4,
        Retreat = 5,
        DialogStart = 6,
        DialogEnd = 7
    };

    // ---- Set-up and the frame ----
    // Builds the battle: counters, ground, spawn point, camera, squad leader, heroes, squad mode, the
    // HUD widgets, the music; then the first state.
    void Start() override;
    // The frame step: the first frame's fade, pause, and the in-game frame while the state is Game.
    void Update() override;
    void Initialze();
    void CreatePlayerData();
    void UpdateScene(float deltaTime);
    // Makes the hero tapped this frame the controlled hero.
    void UpdateInput();
    // Keeps a battle object until the battle is disposed.
    template <class T>
    T* Own(std::unique_ptr<T> obj) {
        T* raw = obj.get();
        if (obj) m_ownedObjects.push_back(std::move(obj));
        return raw;
    }
    bool IsInBattle() const { return s_statics.enemyCount > 0; }
    // Developer operation: every living object of the side that clique fights dies.
    void KillAllEnemy(QelActiveObject::Clique clique);
    void LoadBuilding() {}

    // ---- Battle states and result ----
    State GameState() const { return m_gameState; }
    // Stores the state and runs its entry effects, also when it does not change (a repeated Win aside).
    void GameState(State state);
    bool IsPause() const { return m_bPause; }
    // true keeps the time scale (when above 0) and stops time; false restores it.
    void IsPause(bool pause);
    void SetSquadMode(bool enable);
    // Retry after the failed screen: the controlled hero back at the spawn point.
    void Restart();
    // The battle is lost for good.
    void DoFaid();
    SquadController* GetSquadController() const { return m_squadController; }

    // ---- Camera ----
    engine::SceneObject* GetCameraWrap() const { return mainCamera.Get(); }
    engine::Transform* GetCameraPoint() const;
    QelObject* CameraFocus() const { return m_cameraFocusOn; }
    // The audio listener follows the focus.
    void CameraFocus(QelObject* focus);
    // Far: height and distance 13; Default: 10; Close: 8.5; other values change nothing.
    void SetCameraView(Defined::CameraView view);
    // The per-frame update by camera state.
    void UpdateCamera();
    bool ChangeCameraState(CameraState state, bool forceSwith);
    CameraState GetCameraState() const { return m_cameraState; }
    // A shake of that type, unless the camera is locked in another state.
    void SetCameraQuake(Defined::CameraQuakeType quakeId);
    // Locks the camera in its zoom and moves the zoom offset to the target over the time; after a hold
    // of real time (0: none) it zooms out by itself.
    void SetCameraZoomIn(float time, float targetOffes, float timeScale, float timeToOut);
    void SetCameraZoomOut(float time);
    // A scripted flight to the point at that speed, locking input until it ends.
    void SetCameraMove(const engine::Vector3& targetPos, float speed, QelObject* lookAt, bool forceSwith);

    // ---- Registry: adding, removing, side changes ----
    void AddObjToPlayerList(QelActiveObject* obj);
    void AddObjToComputerList(QelActiveObject* obj);
    void AddObjToInteractObjectList(QelObject* obj) { m_interactObjectList.push_back(obj); }
    bool InInteractObjectList(const QelObject* obj) const {
        return std::find(m_interactObjectList.begin(), m_interactObjectList.end(), obj) !=
               m_interactObjectList.end();
    }
    // The count goes down only for an object that was on the list.
    void RemoveObjFromPlayerList(QelActiveObject* obj);
    void RemoveObjFromComputerList(QelActiveObject* obj);
    void RemoveObjFromActiveObjectList(QelObject* obj);
    // An object whose scene side has ended (destroyed, or its wrap object gone) leaves every list at once,
    // even in the middle of the object pass, and is never updated again. Only the pointer is compared.
    void RemoveEndedObject(const QelObject* obj);
    void AddToPlayerNeedDeleteList(QelActiveObject* obj) { m_cliquePlayerNeedDelete.push_back(obj); }
    void AddToComputerNeedDeleteList(QelActiveObject* obj) { m_cliqueComputerNeedDelete.push_back(obj); }
    void AddToInteractObjectNeedDeleteList(QelObject* obj) { m_interactObjectNeedDelete.push_back(obj); }
    // Queued for a side change after the object pass.
    void AddObjToBetrayList(QelActiveObject* obj) { m_betrayList.push_back(obj); }
    void AddPlayToBetrayList(Player* p);
    void AddObjToPlayerAliveList(QelActiveObject* obj);
    void AddObjToPlayerDeadList(QelActiveObject* obj);
    void AddToTeammateList(Player* player);
    void RemoveFromTeammateList(Player* player);
    // The object pass: player list, computer list, interact list, each walked by index against its
    // current length (an object appended during the pass is updated in it); then the side changes.
    void UpdateBattleObjects(float deltaTime);
    // The queued removals, right after the pass.
    void DeleteObjectsFromList();
    // Ends the scene side of every object once (the controlled hero is also on the player list) and
    // empties the lists.
    void Dispose();

    // ---- Registry: reading (copies, except where said) ----
    Player* GetPlayer() const { return m_player; }
    // -1: the controlled hero; 0 to teammates - 1: that teammate; else nullptr.
    Player* GetPlayer(int index) const;
    std::vector<QelActiveObject*> GetPlayerList() const { return m_cliquePlayerList; }
    // The player list itself, for a per-frame reader that changes no list while it walks it.
    const std::vector<QelActiveObject*>& PlayerSide() const { return m_cliquePlayerList; }
    std::vector<QelActiveObject*> GetEnemyList() const { return m_cliqueComputerList; }
    std::vector<QelActiveObject*> GetComputerList() const { return m_cliqueComputerList; }
    std::vector<QelActiveObject*> GetPlayerAliveList() const { return m_cliquePlayerAliveList; }
    std::vector<QelActiveObject*> GetPlayerDeadList() const { return m_cliquePlayerDeadList; }
    std::vector<Player*> GetTeammateList() const { return m_teammateList; }
    // The list of that side; another clique logs a warning and answers an empty list.
    std::vector<QelActiveObject*> GetTeammateList(QelActiveObject::Clique clique) const;
    // The heroes of the player list, in list order.
    std::vector<Player*> GetAllTeammateList() const;
    const std::vector<Player*>& GetAllTeammateOriginalList() const { return m_teammateOriginalList; }
    std::vector<Player*> GetPlayerBetrayList() const { return m_playerBetrayList; }
    int GetPlayerObjCount() const { return m_iCliquePlayerObjCount; }
    int GetComputerObjCount() const { return m_iCliqueComputerObjCount; }
    QelActiveObject* GetPlayerByIndex(int index) const;
    QelActiveObject* GetComputerObjByIndex(int index) const;
    Player* GetTeammateByIndex(int index) const;
    Player* GetPlayerBySiteNum(int siteNum) const;
    Player* GetPlayerBySquadSite(int siteNum) const;
    Player* GetBetrayPlayerBySquadSite(int siteNum) const;
    NodeGroup* GetNearestNodeGroup() const { return m_nearestNodeGroup; }
    // A level trigger opens or closes the room of that id; unknown ids are ignored.
    void SetNodeGroupEnable(std::int64_t groupID, bool enable);
    // The rooms of the scene from its objects tagged "NodeGroup", each with the spawn nodes of its markers.
    void CreateNodeGroup();
    // The enabled rooms within 35 units of the controlled hero run; the nearest is the current room.
    void UpdateNodeGroup();

    // ---- Target queries (squared distances) ----
    // The side that clique fights; another clique logs an error and answers an empty list.
    std::vector<QelActiveObject*> GetTargetList(QelActiveObject::Clique clique) const;
    int GetTargetCount(QelActiveObject::Clique clique) const;
    // The nearest living, visible object of the computer list (the earlier of two at one distance).
    QelActiveObject* GetNearestObjFromComputerList(const engine::Vector3& position, float& distance) const;
    // The controlled hero, or the nearest living, visible teammate; the controlled hero when none.
    QelActiveObject* GetNearestObjFromPlayerList(const engine::Vector3& position, bool playerOnly) const;
    QelActiveObject* GetNearestObjFromTargetList(const engine::Vector3& position,
                                                 QelActiveObject::Clique clique) const;
    QelActiveObject* GetNearestObjFromTargetList(Character* source) const;
    QelActiveObject* GetNearestObjFromTargetListWithDistance(Character* source, float& distance) const;
    QelActiveObject* GetRandomObjFromTargetList(Character* source, bool noControl) const;

    // ---- Hero control ----
    void ChangeCurrentContorlPlayer(Player* player);
    void SetTeammateToCurrentControlPlayer(int index);
    void ChangeCurrentControlPlayerByIndex(int index);
    // The hero under the first began touch that hits an active hero, nearest to the camera first.
    Player* GetCurrentSelectPlayer(const std::vector<BUIInput>& inputs) const;
    // The battle camera that projects world points to the screen.
    engine::Camera* GetCamera() const;
    // The camera flies to the object and zooms in with a short slow motion (the control switch).
    void SetCameraMoveAndZoomIn(QelObject* target, float targetOffes, float timeScale, float timeToOut);

    float combatAffectPercentDamage = 0.0f;      // handicap fraction from the squad's combat power
    QelActiveObject* UIVisableTarget = nullptr;  // the enemy shown in the HUD target panel
    engine::Ref<engine::SceneObject> m_UITargetPanel;
    CameraState m_cameraState = CameraState::Normal;
    bool m_cameraLocked = false;
    engine::Ref<engine::Animator> m_cameraQuakeControl;
    engine::Ref<engine::SceneObject> mainCamera;
    engine::Ref<engine::SceneObject> mainCameraModel;
    engine::Ref<engine::SceneObject> m_cameraPoint;
    float m_cameraViewDisY = 10.0f;
    float m_cameraViewDisZ = 10.0f;
    QelObject* m_cameraFocusOn = nullptr;
    float m_camera_adjustX = 0.0f;
    float m_camera_adjustZ = 0.0f;
    float m_camera_zoomOffes = 0.0f;
    float m_camera_zoomTargetOffes = 0.0f;
    float m_camera_zoomSpeed = 0.0f;
    float m_camera_zoomTimeScale = 0.0f;
    float m_camera_zoomTimeToOut = 0.0f;
    float m_camera_zoomTimer = 0.0f;  // real time of the zoom request
    CameraZoomState m_camera_zoomState = CameraZoomState::Normal;
    float m_camera_move_speed = 0.0f;
    engine::Vector3 m_camera_move_dir;
    QelObject* m_camera_move_focus = nullptr;
    float m_camera_move_time = 0.0f;
    float m_camera_move_timer = 0.0f;

    State m_gameState = State::Ready;
    bool m_bFadeIn = true;
    bool bGameStateToWin = false;  // the developer's delayed win
    float m_gameStateToWinTimer = 0.0f;
    float m_skillCommonalityTotalCDTime = 1.0f;
    float m_skillCommonalityCDTime = 0.0f;
    engine::Ref<engine::SceneObject> m_targetSpawnTransform;
    bool m_bPause = false;
    bool bGetBattleResultData = false;  // the result for the win panel is ready
    int getMoneyInBattle = 0;
    int getCrystalInBattle = 0;
    // The kill count, held masked in memory.
    int KillEnemiesCount() const;
    void KillEnemiesCount(int count);
    float changeModeLimitTime = 0.0f;  // real time of the last mode switch
    SquadController* m_squadController = nullptr;
    // The cached HUD widgets; a missing one is skipped.
    engine::Ref<engine::SceneObject> m_UIScreenPause;
    engine::Ref<engine::SceneObject> m_UIScreenResurgence;
    engine::Ref<engine::SceneObject> m_UIScreenWin;
    engine::Ref<engine::SceneObject> m_UIScreenFailed;
    engine::Ref<engine::SceneObject> m_UISkill;
    engine::Ref<engine::SceneObject> m_UIButtonPause;
    engine::Ref<engine::SceneObject> m_UIDialog;
    engine::Ref<engine::SceneObject> m_UIDialogButtonNext;
    engine::Ref<engine::SceneObject> m_UIScreenReady;
    engine::Ref<engine::SceneObject> m_UIChangeMode;
    engine::Ref<engine::SceneObject> m_UIGamePanel;
    engine::Ref<engine::SceneObject> m_UISkillManager;

    // The registry lists: plain pointers, the battle owns its objects until it is disposed.
    Player* m_player = nullptr;
    std::vector<Player*> m_teammateList;
    std::vector<Player*> m_teammateOriginalList;
    std::vector<QelActiveObject*> m_cliquePlayerList;
    std::vector<QelActiveObject*> m_cliqueComputerList;
    std::vector<QelObject*> m_interactObjectList;
    std::vector<QelActiveObject*> m_cliquePlayerAliveList;
    std::vector<QelActiveObject*> m_cliquePlayerDeadList;
    std::vector<Player*> m_playerBetrayList;
    std::vector<QelActiveObject*> m_betrayList;
    std::vector<QelActiveObject*> m_cliquePlayerNeedDelete;
    std::vector<QelActiveObject*> m_cliqueComputerNeedDelete;
    std::vector<QelObject*> m_interactObjectNeedDelete;
    int m_iCliquePlayerObjCount = 0;
    int m_iCliqueComputerObjCount = 0;
    NodeGroup* m_nearestNodeGroup = nullptr;
    std::map<std::int64_t, std::unique_ptr<NodeGroup>> m_nodeGroupMap;  // by the room object's identity
    engine::Rect m_worldRect;

private:
    void FindWidgets();
    // The steps of Initialze, in its order.
    void ResetBattleCounters();
    void ChooseBattleMode();
    void FindSpawnPoint();
    void FindCamera();
    void CreateSquadLeader();
    void HandOutControl(bool squad);
    void PlaceCamera(bool squad);
    // The steps of UpdateCamera: following the focus at a height and distance, the end of a zoom's
    // hold, and the states that move the camera themselves.
    void FollowFocus(engine::Transform& camera, float height, float distance);
    void EndZoomHold(float deltaTime);
    void UpdateCameraZoom(engine::Transform& camera, float height, float distance, float deltaTime);
    void UpdateCameraMove(engine::Transform& camera, float deltaTime);
    void UpdateCameraMoveAndZoom(engine::Transform& camera, float height, float distance, float deltaTime);
    std::int32_t m_killEnemieCount = 0;
    void CreateOpponents();
    std::vector<std::unique_ptr<QelObject>> m_ownedObjects;
    // The object pass's position in each of the player, computer and interact lists, kept in step with
    // removals made during the pass.
    std::size_t m_passIndex[3] = {0, 0, 0};
    bool m_disposing = false;

    // The win itself (stars, screens, result request).
    void OnWin(State previous);

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // Live enemies of the running battle.
        int enemyCount = 0;
        // Enemies waiting for a spawn node to bring them in, first in first out.
        std::vector<EnemySpawnPointMain::EnemyWaitSpawnInfo> enemyWaitToVisibleList;
        // 0, or 30 while a main point is in process: the spawn nodes release below it.
        int enemyLimitCount = 0;
        // Story step reached: a main point triggers once it is at least the point's own.
        int storyPoint = 0;
        // Main points triggered and not yet finished.
        int envetProcessingCount = 0;
        bool bInputLocked = false;  // the user's input (sticks, HUD buttons, hero picks) is ignored
        float timeScale = 1.0f;     // the time scale a pause restores
        // Teammates left far behind, waiting to be brought back next to the controlled hero.
        std::vector<QelActiveObject*> objectWaitToTeleport;
        int debugCameraMode = 2;  // look-ahead: 2 off, 0 and 1 on
        engine::Ref<GameBattle> instance;
        engine::Event<float> ended;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline GameBattle::Statics GameBattle::s_statics;
inline void GameBattle::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
