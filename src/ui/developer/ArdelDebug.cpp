/*
 * Works as a debug panel with three entry points: LateUpdate polls the cheat keys, Update moves a
 * marker and runs one-shot scroll view tools, and DebugWindow draws buttons and the text command
 * line when a GUI step calls it. The cheat keys need a running GameBattle and act on its squad and
 * leader. The window's switches flip fields of the shared DataSave, except AutoControl, which
 * lives in Util's statics. A typed line collects in gInputString and goes to ProcessKeyString when
 * the command line is closed. The same DataSave object is used by the window, the commands and the
 * printed status, so a change shows the next time the status is printed.
 */
#include "ui/developer/ArdelDebug.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

#include "battle/CharacterBuilder.h"
#include "battle/GameBattle.h"
#include "battle/RandomRewardManager.h"
#include "combat/Buff.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/FloatText.h"
#include "data/UIConstant.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/debug/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "home/SolidMapCameraControl.h"
#include "home/UINewBaseManager.h"
#include "home/developer/BaseMapPositionEdior.h"
#include "net/HttpRequestHandle.h"
#include "ui/ScreenRequest.h"
#include "ui/UIUtil.h"

namespace VornQel {
namespace {

using Affect = Buff::AffectType;
using Calc = Buff::CalcType;

constexpr int kGoblinLayer = 11;

std::string Flag(bool value) { return value ? "True" : "False"; }

void Say(const std::string& text) { UIUtil::PDebug(text, "1-4"); }

// The whole text as a number; nothing for anything else.
std::optional<float> FloatOf(const std::string& text) {
    // std::from_chars takes no leading space and no plus sign, and stops at the first character it
    // can't use. Comparing stop with end therefore rejects trailing text: "2.5" gives 2.5, while
    // "2.5x", " 2.5" and an empty text give nothing. "inf" and "nan" do parse, which is why
    // isfinite is checked as well.
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> IntOf(const std::string& text) {
    // Follows the same whole-text rule as FloatOf: "-5" gives -5, "12.5" stops at the point and
    // gives nothing, and a number too large for int reports an error and gives nothing.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Removes the tag wherever it occurs, not just at the front. Each search starts again from the
// beginning, so a tag formed by joining the pieces goes too: with the tag "[1]", the text
// "[[1]1]5" becomes "[1]5" and then "5". The tag must not be empty, since an empty one is always
// found and the loop would not end.
std::string Without(std::string text, const std::string& tag) {
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag))
        text.erase(at, tag.size());
    return text;
}

// Gives every living entry of the teammate list its own Buff object. Heroes that are null or have
// no buff manager are skipped, so one incomplete hero does not stop the rest.
void BuffSquad(GameBattle& battle, Affect affect, Calc calc, float duration, float value = -1.0f) {
    for (Player* hero : battle.GetAllTeammateList()) {
        if (!hero || !hero->GetBuffManager()) continue;
        // For SkillCoolDownCancel the passed value is ignored and each hero's own total cooldown
        // time is used, so the amount can differ from hero to hero.
        const float amount = affect == Affect::SkillCoolDownCancel ? hero->GetSkillTotalCDTime() : value;
        hero->GetBuffManager()->AddBuff(std::make_shared<Buff>(affect, amount, -1.0f, duration, calc, 0.0f),
                                        -1);
    }
}

}  // namespace

// Registers the fields that are set from outside. Running state, such as the open command line,
// its text, the window rectangle and the created marker, is left out.
void ArdelDebug::Describe(engine::TypeDescriber<ArdelDebug>& d) {
    d.Param("scrollView", &ArdelDebug::scrollView);
    d.Param("bMoveRelative", &ArdelDebug::bMoveRelative);
    d.Param("bMoveAbsolute", &ArdelDebug::bMoveAbsolute);
    d.Param("bReset", &ArdelDebug::bReset);
    d.Param("bRestrictWithinBounds", &ArdelDebug::bRestrictWithinBounds);
    d.Param("scrollViewVec3", &ArdelDebug::scrollViewVec3);
    d.Param("targetT", &ArdelDebug::targetT);
    d.Param("targetUITemplate", &ArdelDebug::targetUITemplate);
    d.Param("targetUIParent", &ArdelDebug::targetUIParent);
}

void ArdelDebug::Awake() {
    const float w = static_cast<float>(engine::Screen::Width());
    // The rectangle is a square, as its height also comes from the screen width, and it is centred
    // because 0.375 + 0.25 + 0.375 = 1. A screen 1920 wide gives x 720 and a side of 480. It is
    // worked out once, so a later change of screen size does not move it.
    windowRect = engine::Rect(0.375f * w, 20.0f, 0.25f * w, 0.25f * w);
}

// ---- Cheat keys ----

void ArdelDebug::CheatKeys() {
    // Every key here acts on release, so holding one down does not repeat it. Without a battle
    // nothing is polled at all.
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    using engine::Input;
    using engine::KeyCode;
    // Only the first of these released in a frame acts.
    if (Input::GetKeyUp(KeyCode::F1)) {
        BuffSquad(*battle, Affect::MoveSpeed, Calc::Percentage, 20.0f, 0.3f);
    } else if (Input::GetKeyUp(KeyCode::F2)) {
        BuffSquad(*battle, Affect::AddATK, Calc::Percentage, 20.0f, 0.2f);
    } else if (Input::GetKeyUp(KeyCode::F3)) {
        BuffSquad(*battle, Affect::SkillDamagePercent, Calc::Percentage, 20.0f, 0.2f);
    } else if (Input::GetKeyUp(KeyCode::F6)) {
        BuffSquad(*battle, Affect::AddHp, Calc::Percentage, 0.0f, 0.4f);
    } else if (Input::GetKeyUp(KeyCode::F7)) {
        // No value is passed because BuffSquad puts in each hero's cooldown time for this type.
        BuffSquad(*battle, Affect::SkillCoolDownCancel, Calc::General, 20.0f);
    } else if (Input::GetKeyUp(KeyCode::F8)) {
        // The zero is passed explicitly, since leaving it out would send the default of -1.
        BuffSquad(*battle, Affect::Invincible, Calc::General, 20.0f, 0.0f);
    }
    // The keypad keys are tested one by one, apart from the chain above, so several can act in the
    // same frame. Keys 0 and 1 need the leader's transform as the place to put things; the minus
    // key works without a leader.
    Player* leader = battle->GetPlayer();
    engine::Transform* at = leader ? leader->GetTransform() : nullptr;
    if (Input::GetKeyUp(KeyCode::Keypad0) && at) {
        std::unique_ptr<Enemy> made = CharacterBuilder::CreateEnemy(
            Enemy::EnemyType::GoldenGoblin, at->Position(), at->Rotation(), kGoblinLayer);
        // The battle takes ownership first, and the rest works on the plain pointer it returns.
        // After the move, made must not be used again.
        if (Enemy* goblin = battle->Own(std::move(made))) {
            goblin->isBoss = false;
            goblin->eliteType = Enemy::EnemyEliteType::None;
            if (engine::SceneObject* wrap = goblin->GetSceneObject()) wrap->SetActive(true);
            goblin->Reset();
            // The counter and the computer list are both updated here by hand, so code that adds
            // an enemy this way has to do both.
            GameBattle::s_statics.enemyCount += 1;
            battle->AddObjToComputerList(goblin);
        }
    }
    if (Input::GetKeyUp(KeyCode::Keypad1) && at)
        if (RandomRewardManager* rewards = RandomRewardManager::Instance()) {
            // The chest's place is given in the leader's local space and turned into a world
            // position by TransformPoint, so it follows the way the leader faces. With a = 1, b =
            // -1 and r = 2 the local point is (1, 0, -3).
            const float r = engine::Random::Range(1.5f, 3.0f);
            const int a = engine::Random::Range(-2, 2);
            const int b = engine::Random::Range(-2, 2);
            rewards->CreateChest(
                at->TransformPoint(engine::Vector3(static_cast<float>(a), 0.0f, static_cast<float>(b) - r)));
        }
    if (Input::GetKeyUp(KeyCode::KeypadMinus))
        for (Player* hero : battle->GetAllTeammateList())
            if (hero) hero->Hp(hero->Hp() - static_cast<int>(static_cast<float>(hero->hpMax) * 0.2f));
}

// ---- Text commands ----

void ArdelDebug::ProcessKeyString(const std::string& text) {
    DataSave& save = DataCenter::Save();
    struct Tuning {
        const char* tag;
        float* value;
        const char* reply;
    };
    GameBattle* battle = GameBattle::Instance();
    // The table is built anew on each call because it holds addresses inside the save data and the
    // current battle, and the battle can change between calls.
    const Tuning floats[] = {
        {"[1]", &save.m_fPlayerCautionAreaRadius, "PlayerCautionAreaRadius is "},
        {"[2]", &save.m_fPlayerCautionSectorRadius, "PlayerCautionSectorRadius is "},
        {"[3]", &save.m_fPlayerCautionSectorAngle, "PlayerCautionSectorAngle is "},
        {"[4]", &save.m_fLockRJoystickMaxTime, "LockRJoystickMaxTime is "},
        // Only while a battle runs.
        {"[5]", battle ? &battle->m_skillCommonalityTotalCDTime : nullptr,
         "SkillCommonnalityTotalCDTime is "},
        {"[6]", &save.m_ffreshEnemyByTime_TimeRate, "freshEnemyByTime_TimeRate is "},
        {"[7]", &save.m_ffreshEnemyByTime_EnemyCount, "freshEnemyByTime_EnemyCount is "},
    };
    for (const Tuning& t : floats) {
        if (!text.starts_with(t.tag)) continue;
        // This is the "[5]" command without a battle: it has nowhere to write, so it is dropped.
        if (!t.value) return;
        std::optional<float> value = FloatOf(Without(text, t.tag));
        // The old value stays when the text is no number. For example "[1]4.5" writes 4.5, while
        // "[1]abc" changes nothing.
        if (!value) return;
        *t.value = *value;
        Say(t.reply + FloatText(*value));
        return;
    }
    if (text.starts_with("[8]")) {
        std::optional<int> type = IntOf(Without(text, "[8]"));
        if (!type) return;
        save.m_ifreshEnemyByTime_EnemyType = static_cast<Enemy::EnemyType>(*type);
        Say("freshEnemyByTime_EnemyType is " + Enemy::Name(save.m_ifreshEnemyByTime_EnemyType));
        return;
    }
    // From here on the text is a comma-separated list, each part being one letter and a whole
    // number, as in "m500,c20".
    if (!text.starts_with("[999]")) return;
    const std::string rest = Without(text, "[999]");
    const std::pair<char, void (*)(int)> amounts[] = {{'m', [](int v) { UIConstant::MONEY(v); }},
                                                      {'c', [](int v) { UIConstant::CRYSTAL(v); }},
                                                      {'h', [](int v) { UIConstant::HORNOR(v); }},
                                                      {'e', [](int v) { UIConstant::EXP(v); }}};
    std::size_t start = 0;
    // Using <= lets the last part, which has no comma after it, be handled like the others. For
    // "m5,,c7" start goes 0, 3, 4, 7: the parts are "m5", an empty one that is skipped, and "c7",
    // and 7 is past the size of 6, which ends the loop.
    while (start <= rest.size()) {
        std::size_t comma = rest.find(',', start);
        if (comma == std::string::npos) comma = rest.size();
        const std::string part = rest.substr(start, comma - start);
        start = comma + 1;
        if (part.empty()) continue;
        // A part whose first letter is not in the table matches no entry and is passed over
        // without ending the command.
        for (const auto& [letter, set] : amounts) {
            if (part.front() != letter) continue;
            // A number that does not parse ends the command: nothing is sent.
            std::optional<int> amount = IntOf(part.substr(1));
            // Amounts are handed over as the parts are read, so those ahead of a bad part have
            // already been set when this returns.
            if (!amount) return;
            set(*amount);
        }
    }
    // The request goes out once, after the whole list, so that all amounts are set before it is
    // sent.
    ScreenRequest::Send(HttpRequestHandle::RequestType::Ardel_Test);
}

// The tags in this text are kept in step with ProcessKeyString by hand; a command added or changed
// there has to be changed here too. Lines are indented by two spaces and joined by line breaks,
// with none after the last.
std::string ArdelDebug::ShowKeyCodePrefixMean() {
    const char* lines[] = {
        "[1] PlayerCautionAreaRadius: when the target in this area, it ll auto attack it, and the team "
        "member ll "
        "attack to the same direction.",
        "[2] PlayerCautionSectorRadius: The sector domain radius of the player.",
        "[3] PlayerCautionSectorAngle: The sector domain angle of the player.",
        "[4] LockRJoystickMaxTime: The timeout for the right joystick lock.",
        "[5] SkillCommonnalityTotalCDTime: The time about the Total CD time.",
        "[6] freshEnemyByTime_TimeRate: The time about how long ll recreate enemy by time.",
        "[7] freshEnemyByTime_EnemyCount: The count of spawn enemy once.",
        "[8] freshEnemyByTime_EnemyType: The enemy type.",
        "[999] money crystal hornor exp added(Ex:[999]m999,c99,e999,h999)",
    };
    std::string help;
    for (const char* line : lines) {
        if (!help.empty()) help += "\n";
        help += std::string("  ") + line;
    }
    return help;
}

// The switch states are read while the lines are being built, so the text shows the values at the
// time of the call and has to be printed again after a change.
void ArdelDebug::ShowDebugNotifaction() {
    const DataSave& save = DataCenter::Save();
    const std::string lines[] = {
        "Push (Save GameData) to Save GameData",
        "Push (AutoControl(NotInGame)) to change the Control Player can auto attack the enemy or not. "
        "Remember if "
        "change it in the battle, it ll be effective next time. Now it is " +
            Flag(Util::s_statics.autoControl),
        "Push (ManualUseSkill) to change the player use the skill auto/manual. Now it is " +
            Flag(save.m_bManualUseSkill),
        "Push (CanChangeTeamMember) to control the team member when u in game can change it to leader. Now "
        "it is " +
            Flag(save.m_bCanChangeTeamMember),
        "Push (TeamMemberAutoAttack(NotInGame)) to control the team member auto attack the enemy. Now it "
        "is " +
            Flag(save.m_bTeamMemberAutoAttack),
        "Push (RefreshEnemyByTime(NotInGame)) to control the enemy is refresh with the time. Now it is " +
            Flag(save.m_bRefreshEnemyByTime),
        "Push (Begin Dynamic Input) to Start the Remember KeyString. Push (Finish Dynamic Input) to end of "
        "it",
    };
    for (const std::string& line : lines) UIUtil::PDebug(line, "4");
}

// ---- Window ----

void ArdelDebug::DebugWindow(int) {
    using engine::debug::Gui;
    DataSave& save = DataCenter::Save();
    // The switches guarded by this are not drawn while the last scene type is Battle, so they
    // can't be flipped in the middle of a fight.
    const bool outsideBattle = DataCenter::State().lastSceneType() != Defined::SceneType::Battle;
    Gui::SetColor(engine::Color(1, 0, 0, 1));
    Gui::Label(std::to_string(engine::Screen::Width()) + " x " + std::to_string(engine::Screen::Height()));
    // The colour stays in force until it is set again; without this line the controls below would
    // be red too.
    Gui::SetColor(engine::Color(1, 1, 1, 1));
    Gui::Space(30.0f);
    // None of the switches below calls SaveGameData, so this button is the way to save their
    // changes from this window.
    if (Gui::Button("Save GameData")) save.SaveGameData();
    // The home map's layout tool, once, on the home controller's object.
    if (Gui::Button("BaseMap Point LayOut")) {
        if (UINewBaseManager* home = UINewBaseManager::Instance()) {
            // The check keeps a second press from adding a second copy of the tool.
            if (!home->GetComponent<BaseMapPositionEdior>())
                home->GetObject().AddComponent<BaseMapPositionEdior>();
        } else {
            Say("BaseMap Point LayOut needs the home map");
        }
    }
    if (outsideBattle && Gui::Button("AutoControl")) {
        Util::s_statics.autoControl = !Util::s_statics.autoControl;
        Say("AutoControl is " + Flag(Util::s_statics.autoControl));
    }
    if (Gui::Button("ManualUseSkill")) {
        save.m_bManualUseSkill = !save.m_bManualUseSkill;
        if (engine::SceneObject* skill = engine::SceneObject::Find("SkillEx")) {
            // The lambda calls itself through the captured reference to on, so on must stay alive
            // while it runs, as it does here. It activates the object and everything below it,
            // whichever way the switch was turned.
            std::function<void(engine::SceneObject&)> on = [&on](engine::SceneObject& o) {
                o.SetActive(true);
                for (engine::Transform* child : o.GetTransform().Children()) on(child->GetObject());
            };
            on(*skill);
        }
        Say("ManualUseSkill is " + Flag(save.m_bManualUseSkill));
    }
    if (outsideBattle) {
        if (Gui::Button("TeamMemberAutoAttack")) {
            save.m_bTeamMemberAutoAttack = !save.m_bTeamMemberAutoAttack;
            Say("TeamMemberAutoAttack is " + Flag(save.m_bTeamMemberAutoAttack));
        }
        if (Gui::Button("RefreshEnemyByTime")) {
            save.m_bRefreshEnemyByTime = !save.m_bRefreshEnemyByTime;
            Say("RefreshEnemyByTime is " + Flag(save.m_bRefreshEnemyByTime));
        }
    }
    // While the command line is open the text field replaces the Begin button. The field returns
    // the edited text, which has to be stored back for the next draw.
    if (bStartRemember) {
        gInputString = Gui::TextField(gInputString);
        if (Gui::Button("Finish Dynamic Input")) {
            bStartRemember = false;
            Say("Input String:" + gInputString);
            // The command is copied before the field is cleared, because ProcessKeyString takes a
            // reference and would otherwise read the emptied string. Clearing first also means its
            // early returns can't leave old text behind.
            const std::string command = gInputString;
            gInputString.clear();
            ProcessKeyString(command);
        }
    } else if (Gui::Button("Begin Dynamic Input")) {
        bStartRemember = true;
        gInputString.clear();
        Say("KeyCodePrefixMean:\n" + ShowKeyCodePrefixMean());
    }
}

// ---- Per frame ----

void ArdelDebug::Update() {
    FollowTarget();
    ScrollViewTools();
}

void ArdelDebug::FollowTarget() {
    // The marker follows its target as the home map's camera sees it.
    engine::SceneObject* followed = targetT.Get();
    SolidMapCameraControl* camera = SolidMapCameraControl::s_statics.mInstance.Get();
    if (!followed || !camera) return;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // The camera's result is treated as a fraction of the screen and scaled to pixels, then
    // shifted so that the screen centre is zero. On a 1000 x 600 screen (0.75, 0.5) becomes (750,
    // 300) and then (250, 0). The marker lands correctly if its parent sits at the screen centre
    // with one unit per pixel.
    engine::Vector3 point = camera->WorldToScreenViewPort(followed->GetTransform().Position());
    point = engine::Vector3(point.x * w, point.y * h, point.z);
    // The marker is made once and then reused, so it keeps the name of the target it was created
    // for even if targetT is changed later.
    if (!targetUIGO && targetUITemplate) {
        engine::SceneObject* marker = engine::Instantiate(*targetUITemplate, targetUIParent.Get());
        marker->Name("UI-" + followed->Name());
        marker->GetTransform().LocalPosition({});
        marker->GetTransform().LocalScale(engine::Vector3::One());
        targetUIGO = marker;
    }
    engine::SceneObject* marker = targetUIGO.Get();
    if (!marker) return;
    const engine::Vector3 local(point.x - w / 2.0f, point.y - h / 2.0f, 0.0f);
    marker->GetTransform().LocalPosition(local);
    engine::Log::Warning(marker->Name() + "  sTOs Pos: " + UIUtil::VectorText(point) +
                         "  screent Pos:  " + UIUtil::VectorText(local));
}

void ArdelDebug::ScrollViewTools() {
    engine::ui::ScrollView* view = scrollView.Get();
    if (!view) return;
    // Each flag acts as a push button: exchange reads it and clears it in one step, so a tick runs
    // the action once. Several flags set in one frame run in this order, with the bounds applied
    // last. Without a scroll view the method returns earlier and the flags stay set until there is
    // one.
    if (std::exchange(bMoveRelative, false)) view->MoveRelative(scrollViewVec3);
    if (std::exchange(bMoveAbsolute, false)) view->MoveAbsolute(scrollViewVec3);
    if (std::exchange(bReset, false)) view->ResetPosition();
    if (std::exchange(bRestrictWithinBounds, false)) view->RestrictWithinBounds(true);
}

}  // namespace VornQel
