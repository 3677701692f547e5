#pragma once
// The battle screen's widget behaviour. Every HUD widget carries one BattleUIEvent whose control id
// decides what it shows and does: each moment of a widget's life (creation, start, each frame, press and
// release, click) is one switch on the id. At creation a widget registers its object in the HUD registry
// (UIControlManager) under its id.
//
// Hero widgets come in five slots (0 the leader, 1 to 4 the teammates). The hero of slot s: in squad
// mode the hero at squad site s; otherwise the controlled hero for slot 0 and teammate s - 1 for the
// others; families that fall back take the first hero who changed sides when that gives none.
//
// Press protocol: a press or release first sets both button-down flags (s_statics.anyButtonDown and
// BUIHandleManager::s_statics.anyUIButtonDown) to its state, so the sticks get nothing while a button is
// held; buttons whose action is done clear them at once. The panels of the battle states (pause, dialogue,
// end, target, revive) act outside state Game through the panel hooks of BattleUIEventPanels.cpp.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "sound/IBAudioEvent.h"

namespace VornQel {

class Player;
class QelActiveObject;

class BattleUIEvent : public engine::Component {
    ENGINE_COMPONENT(BattleUIEvent)
public:
    enum class UIControlID {
        BT_Skill = 0,
        Label_player_icon_leader = 1,
        Label_player_icon_teammate_1 = 2,
        Label_player_icon_teammate_2 = 3,
        Label_player_icon_teammate_3 = 4,
        Label_player_icon_teammate_4 = 5,
        Label_player_hp_bar_leader = 6,
        Label_player_hp_bar_teammate_1 = 7,
        Label_player_hp_bar_teammate_2 = 8,
        Label_player_hp_bar_teammate_3 = 9,
        Label_player_hp_bar_teammate_4 = 10,
        Label_player_clip_leader = 11,
        Label_player_clip_teammate_1 = 12,
        Label_player_clip_teammate_2 = 13,
        Label_player_clip_teammate_3 = 14,
        Label_player_clip_teammate_4 = 15,
        Panel_player_leader = 16,
        Panel_player_teammate_1 = 17,
        Panel_player_teammate_2 = 18,
        Panel_player_teammate_3 = 19,
        Panel_player_teammate_4 = 20,
        Panel_Target = 21,
        Label_target_name = 22,
        Label_target_hp_bar = 23,
        Label_target_hp_groove_num = 24,
        Target_hp_bar_boss = 25,
        Target_hp_bar_normal = 26,
        Rank_Frame_Leader = 27,
        Rank_Frame_Teammate1 = 28,
        Rank_Frame_Teammate2 = 29,
        Rank_Frame_Teammate3 = 30,
        Rank_Frame_Teammate4 = 31,
        ZombieIcon = 32,
        Label_Elite_Attibute = 33,
        Panel_TargetIndicates = 90,
        Panel_GamePause = 100,
        Pause_BT_Resume = 101,
        Pause_BT_Quit = 102,
        Panel_GameWin = 115,
        Win_BT_OK = 116,
        Win_Label_Money = 117,
        Win_Label_TeamExp = 118,
        Win_Label_BattleTime = 119,
        Win_StarIcons = 120,
        Win_ExtraRewards = 121,
        Panel_GameFailed = 130,
        BT_GameFailed_OK = 131,
        BT_GameFailed_UseCrystal = 132,
        BT_GameFailed_Quit = 133,
        Panel_GameRetreat = 145,
        BT_Pause = 160,
        Label_Select_Item = 161,
        Panel_GameUI = 200,
        Panel_GameReady = 201,
        PVP_TargetPanel = 300,
        PVP_Label_Target_icon_leader = 301,
        PVP_Label_Target_icon_teammate_1 = 302,
        PVP_Label_Target_icon_teammate_2 = 303,
        PVP_Label_Target_icon_teammate_3 = 304,
        PVP_Label_Target_icon_teammate_4 = 305,
        PVP_Label_Target_hp_bar_leader = 306,
        PVP_Label_Target_hp_bar_teammate_1 = 307,
        PVP_Label_Target_hp_bar_teammate_2 = 308,
        PVP_Label_Target_hp_bar_teammate_3 = 309,
        PVP_Label_Target_hp_bar_teammate_4 = 310,
        PVP_Label_Target_clip_leader = 311,
        PVP_Label_Target_clip_teammate_1 = 312,
        PVP_Label_Target_clip_teammate_2 = 313,
        PVP_Label_Target_clip_teammate_3 = 314,
        PVP_Label_Target_clip_teammate_4 = 315,
        PVP_Panel_Target_leader = 316,
        PVP_Panel_Target_teammate_1 = 317,
        PVP_Panel_Target_teammate_2 = 318,
        PVP_Panel_Target_teammate_3 = 319,
        PVP_Panel_Target_teammate_4 = 320,
        PVP_Rank_Frame_Target_Leader = 321,
        PVP_Rank_Frame_Target_Teammate1 = 322,
        PVP_Rank_Frame_Target_Teammate2 = 323,
        PVP_Rank_Frame_Target_Teammate3 = 324,
        PVP_Rank_Frame_Target_Teammate4 = 325,
        Panel_PVPGameUI = 326,
        PVP_MyTeamHpBar = 327,
        PVP_MyName = 328,
        PVP_TargetTeamHpBar = 329,
        PVP_TargetName = 330,
        PVP_PanelGameWin = 331,
        PVP_PanelGameFailed = 332,
        Pause_BT_Music = 333,
        Pause_BT_SFX = 334,
        EnemyHpBars = 335,
        HurtFlash_Frame_Leader = 400,
        HurtFlash_Frame_Teammate1 = 401,
        HurtFlash_Frame_Teammate2 = 402,
        HurtFlash_Frame_Teammate3 = 403,
        HurtFlash_Frame_Teammate4 = 404,
        Panel_Reload_UpHead = 405,
        Label_Player_HpBar_UpHead_Leader = 406,
        Label_Player_HpBar_UpHead_Teammate_1 = 407,
        Label_Player_HpBar_UpHead_Teammate_2 = 408,
        Label_Player_HpBar_UpHead_Teammate_3 = 409,
        Label_Player_HpBar_UpHead_Teammate_4 = 410,
        CameraView = 420,
        SwitchPlayer = 421,
        SkillManager = 422,
        Dialog = 450,
        DialogButtonNext = 451,
        DialogButtonOK = 452,
        BT_SwitchToRPG = 453,
        BT_SwitchToSquad = 454,
        Panel_ProgressIndicates = 455,
        BT_CameraMode1 = 456,
        BT_CameraMode2 = 457,
        BT_CameraMode3 = 458,
        Label_Clip = 459,
        BT_ChangePlayer1 = 460,
        BT_ChangePlayer2 = 461,
        BT_ChangePlayer3 = 462,
        BT_ChangePlayer4 = 463,
        BT_ChangePlayer5 = 464,
        BT_ChangePlayer6 = 465,
        BT_ChangePlayer7 = 466,
        BT_ChangePlayer8 = 467,
        BT_ShiftGun = 468,
        BT_SceneChannel01 = 469,
        BT_SceneChannel02 = 470,
        BT_SceneChannel03 = 471,
        BT_SceneLaboratory01 = 472,
        BT_SceneLaboratory02 = 473,
        Label_SkillCDTime = 474,
        BT_SaveData = 475,
        Panel_Resurgence = 550,
        Win_Label_Crystal = 551,
    };
    enum class SoundTriggerType { OnClik = 0, OnPress = 1, OnRelease = 2 };

    static constexpr int kControlIdCount = 132;

    UIControlID controlId = UIControlID::BT_Skill;
    engine::Ref<IBAudioEvent> playSound;  // the win counters' counting sound
    engine::Ref<engine::ui::Label> m_labelText;
    engine::Ref<engine::ui::ProgressBar> m_slider;
    engine::Color m_color_dark;
    engine::Color m_color_light;
    engine::Ref<engine::ui::Sprite> m_sprite;
    int m_CharacterID = -1;  // the hero index last shown; a change refreshes the widget
    QelActiveObject* m_target = nullptr;
    float m_timer = 0.0f;
    int m_iValue = 0;
    int m_iValueMax = 0;
    float m_fValue = 0.0f;
    float m_fValue2 = 0.0f;
    float m_fValueMax = 0.0f;
    float m_fDeltaValue = 0.0f;
    int m_iLastValue = 0;
    std::vector<engine::Ref<engine::ui::Widget>> m_widgets;
    std::vector<engine::Ref<engine::SceneObject>> m_sceneObjects;
    bool m_bRunOnlyOnce = false;
    bool m_bVisible = true;

    // The toolkit's notifications.
    void OnPress(bool isDown);
    void OnClick();

    // Called by the battle controller and the damage pipeline (the target panel; only enemies count).
    void SetTarget(QelActiveObject* target);
    // The story dialogue restarts at its first line (the dialogue button's start, and the controller
    // on entering DialogStart or DialogEnd).
    void DialogInit();
    // The win panel opens: the waiting part shown, OK and extra rewards hidden, the stars earned lit.
    void EnableScreenGameWin();
    // The teammates' skill buttons (entries from 1 on) are shown for the heroes of the battle while the
    // skills are used by hand.
    void SetManualSkill(int count);
    // The end of a panel's fade-out: back to the home side (the destination by battle kind and player).
    void Quit();
    // The change handler of the camera-view toggles.
    void SetCameraView();
    // Where Quit goes: arena battles "UIArena"; a new player "UICaricature" after a win, else
    // "UICheckUpdate"; everyone else "UIBase".
    static std::string QuitDestination(bool arena, bool newUser, bool won);
    // The boss bar's HP per groove for a target of that maximum HP.
    static int GrooveSizeFor(int maxHp);

    // The hero of a slot by the slot rule; with fallback the first hero who changed sides when the rule
    // gives none. nullptr without a battle or a hero.
    static Player* HeroOfSlot(int slot, bool fallback);
    // The slot of a skill button by its object's name: "Skill1" to "Skill4" are 1 to 4, any other 0.
    static int SkillSlotOf(const std::string& objectName);
    // Clears both button-down flags.
    static void ClearButtonFlags();

    static void Describe(engine::TypeDescriber<BattleUIEvent>& d);

protected:
    // Registers the widget under its id.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Is(UIControlID id) const { return controlId == id; }
    int Id() const { return static_cast<int>(controlId); }
    // ---- Hero widgets (BattleUIEventHero.cpp) ----
    void StartHeroWidget();
    void UpdateHeroWidget();
    void PressHeroWidget(bool isDown);
    void StartSkill();
    void UpdateSkill();
    void PressSkill();
    void ShowSkillFill(float fill);
    void UpdateHpBar(bool overHead);
    void UpdateClip();
    void UpdateRankFrame();
    void UpdateHurtFlash();
    void UpdateReloadMarks();
    void UpdateModeButton();
    void PressModeButton();
    void UpdateReadOut();
    // ---- Panels of the battle states (BattleUIEventPanels.cpp) ----
    // Each answers false for the ids it does not handle.
    bool StartPanel();
    bool UpdatePanel();
    bool PressPanel(bool isDown);
    bool ClickPanel();
    void UpdateReady();
    void UpdateOptionSwitch();
    void ReleaseOptionSwitch();
    void ShowDialogLine(bool first);
    void UpdateDialog();
    void EndDialog();
    void UpdateWinPanel();
    void UpdateWinCounter();
    void UpdateStars();
    void StartExtraRewards();
    void StartQuitSequence();
    void ClickQuitButton();
    void UpdateQuitTimer();
    void ClickDebugButton();
    // ---- The enemy side: target panel, boss bar, arrows, arena widgets (BattleUIEventTarget.cpp) ----
    bool StartTargetWidget();
    bool UpdateTargetWidget();
    void UpdateTargetBar();
    void UpdateBossBar();
    void UpdateEnemyArrows();
    void UpdateObjectiveArrow();
    // Places an arrow at the screen border towards the world point, seen from the camera's focus.
    void PlaceArrow(engine::SceneObject& arrow, const engine::Vector3& world);
    void UpdateArenaWidget();
    bool m_bQuitDisabled = false;  // a quit button without a toolkit button, after its first click

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        int hpPerGroove = 200;  // hp per groove of the boss bar (200)
        // Some HUD button is held.
        bool anyButtonDown = false;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BattleUIEvent::Statics BattleUIEvent::s_statics;
inline void BattleUIEvent::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
