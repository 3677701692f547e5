#pragma once
// The battle screen's widget behaviour, told apart by control id. So far it carries the ids the battle
// controller looks up and the calls it makes; what each widget does comes with the battle HUD.
#include "engine/core/SceneObject.h"

namespace VornQel {

class QelActiveObject;

class BattleUIEvent : public engine::Component {
    ENGINE_COMPONENT(BattleUIEvent)
public:
    enum class UIControlID {
        BT_Skill = 0,
        Panel_Target = 21,
        Panel_GamePause = 100,
        Panel_GameWin = 115,
        Panel_GameFailed = 130,
        BT_Pause = 160,
        Panel_GameUI = 200,
        Panel_GameReady = 201,
        PVP_PanelGameWin = 331,
        PVP_PanelGameFailed = 332,
        SkillManager = 422,
        Dialog = 450,
        DialogButtonNext = 451,
        BT_SwitchToRPG = 453,
        Panel_Resurgence = 550,
    };

    // Set while a HUD button is held.
    static bool& s_anyButtonDown;
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        bool anyButtonDown = false;
    };
    static Statics s_statics;
    static void ResetStatics();

    void SetTarget(QelActiveObject* target) { m_target = target; }
    void DialogInit() { m_dialogLine = 0; }
    void EnableScreenGameWin() { GetObject().SetActive(true); }
    void SetManualSkill(int playerCount) { m_manualSkillCount = playerCount; }

    int controlID = 0;  // a UIControlID
    QelActiveObject* m_target = nullptr;
    int m_dialogLine = 0;
    int m_manualSkillCount = 0;

    static void Describe(engine::TypeDescriber<BattleUIEvent>& d) {
        d.Param("controlID", &BattleUIEvent::controlID);
    }

protected:
    // A widget registers itself under its id when it wakes.
    void Awake() override;
};

inline BattleUIEvent::Statics BattleUIEvent::s_statics;
inline decltype(BattleUIEvent::Statics::anyButtonDown)& BattleUIEvent::s_anyButtonDown =
    BattleUIEvent::s_statics.anyButtonDown;
inline void BattleUIEvent::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
