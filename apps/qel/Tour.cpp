#include "qel/Tour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_map>

#include "battle/Enemy.h"
#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle/QelObject.h"
#include "battle/SquadController.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/TeamData.h"
#include "data/UIConstant.h"
#include "data/Util.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/TestDriver.h"
#include "home/UINewAchievementManage.h"
#include "home/UINewBaseManager.h"
#include "home/UINewMailManager.h"
#include "home/UtilUIAchievementInfo.h"
#include "net/HttpClient.h"
#include "team/UINewTeamManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UtilUICourseInfo.h"
#include "ui/UtilUIStandbyPlayersInfo.h"

namespace qelapp {
namespace {

using VornQel::GameBattle;

constexpr int kMoveFinger = 1;
constexpr int kFireFinger = 2;
constexpr int kTapFinger = 7;
// How far a finger pushes a stick from its centre, in pixels: past the sticks' largest distance.
constexpr float kPush = 70.0f;
// The longest fight, in game seconds: past the give-up limits below, with the lessons and panels.
constexpr double kFightBudget = 2400.0;
// A level to win still undecided after ten minutes of play is given up; one to lose is given twenty, as
// the enemies of a level won before take long to wear a squad down.
constexpr double kGiveUpSeconds = 600.0;
constexpr double kLoseGiveUpSeconds = 1200.0;
// An arena battle that has not ended after four minutes of game time is given up as a player would: it
// is fought for the day's rank, not for the tour's course, and the whole tour keeps within its quarter
// hour.
constexpr double kArenaGiveUpSeconds = 240.0;
// The way from one scene to the next through loading screens, the intro and the comic.
constexpr double kSceneSeconds = 120.0;
// A press the tour goes on without when its button has not shown for this long.
constexpr double kOfferSeconds = 10.0;
// The distances to a boss the heroes keep, in metres: within their weapons' ranges (2 to 8 m), clear of
// its reach.
constexpr float kBossNear = 2.0f;
constexpr float kBossFar = 4.0f;
// Game seconds of fire at a boss without harm before the squad goes round what stands between.
constexpr double kHarmlessSeconds = 4.0;
// How near the arena squad goes to the rival it fires at, in metres: inside the shortest hero range.
constexpr float kArenaNear = 5.0f;
// Ticks between two presses of one button that has not answered yet (a fade, a flight).
constexpr int kRetryTicks = 20;
// Ticks a scene switch is given before its button is pressed again: a second press would start the
// switch's fade over.
constexpr int kSwitchTicks = 150;
// Ticks an action waits before the tour follows a course that holds the screen.
constexpr int kCourseTicks = 60;

// The screens' roots found during one tick, when the tour only looks and queues touches: nothing is made
// or destroyed meanwhile, and a search of every object for each of the tick's looks is most of a tick.
struct RootCache {
    bool on = false;
    std::unordered_map<std::string, engine::SceneObject*> found;
};
RootCache& Roots() {
    static RootCache s_roots;
    return s_roots;
}

engine::SceneObject* Find(const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    RootCache& roots = Roots();
    engine::SceneObject* root = nullptr;
    if (const auto hit = roots.found.find(name); roots.on && hit != roots.found.end()) {
        root = hit->second;
    } else {
        root = engine::SceneObject::Find(name);
        if (roots.on) roots.found.emplace(name, root);
    }
    if (!root || slash == std::string::npos) return root;
    engine::Transform* below = root->GetTransform().Find(path.substr(slash + 1));
    return below ? &below->GetObject() : nullptr;
}

bool Shown(const engine::SceneObject* object) {
    return object && object->ActiveInHierarchy() && engine::ui::TestDriver::IsVisible(object);
}
bool Shown(const std::string& path) { return Shown(Find(path)); }

const std::string& Scene() { return engine::SceneLoader::ActiveSceneName(); }

// Nothing waits for the server: no busy block over the screen.
bool Idle() {
    VornQel::UIDialogManager* dialog = VornQel::UIDialogManager::Instance();
    return !dialog || dialog->blockIds.empty();
}

// The shown look's button of a stage or wave point on the home map.
engine::SceneObject* PointButton(const std::string& point) {
    engine::SceneObject* object = Find("UIBase/Map/" + point);
    if (!object) return nullptr;
    for (engine::Transform* look : object->GetTransform().Children())
        for (engine::Transform* inner :
             {look, look->Find("Won"), look->Find("Current"), look->Find("Other")}) {
            if (!inner || !inner->GetObject().ActiveInHierarchy()) continue;
            if (engine::Transform* button = inner->Find("Button"); button && Shown(&button->GetObject()))
                return &button->GetObject();
        }
    return nullptr;
}

// Who the move stick drives: the squad leader in squad mode, else the controlled hero.
const VornQel::QelObject* Steered(const GameBattle& battle) {
    if (VornQel::Util::s_statics.squadMode && battle.GetSquadController()) return battle.GetSquadController();
    return battle.GetPlayer();
}

// The nearest living enemy to a point; nullptr when none lives.
const VornQel::QelActiveObject* NearestEnemy(const GameBattle& battle, const engine::Vector3& from) {
    const VornQel::QelActiveObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const VornQel::QelActiveObject* enemy : battle.GetComputerList()) {
        if (!enemy || !enemy->IsTargetable()) continue;
        const float d = VornQel::SqrDistance(from, VornQel::PositionOf(enemy));
        if (d < best) {
            best = d;
            nearest = enemy;
        }
    }
    return nearest;
}

// A boss of the level that still stands; nullptr when none does.
const VornQel::QelActiveObject* LivingBoss(const GameBattle& battle) {
    for (const VornQel::QelActiveObject* enemy : battle.GetComputerList()) {
        const auto* foe = dynamic_cast<const VornQel::Enemy*>(enemy);
        if (foe && foe->isBoss && foe->IsTargetable() && foe->Hp() > 0) return enemy;
    }
    return nullptr;
}

// The arena's rival to fire at: the one with the least hp left, so that the squad's fire is spent on
// one hero at a time and the rival team thins out; nullptr when none lives.
const VornQel::QelActiveObject* WeakestRival(const GameBattle& battle) {
    const VornQel::QelActiveObject* weakest = nullptr;
    for (const VornQel::QelActiveObject* rival : battle.GetComputerList()) {
        if (!rival || !rival->IsTargetable() || rival->Hp() <= 0) continue;
        if (!weakest || rival->Hp() < weakest->Hp()) weakest = rival;
    }
    return weakest;
}

// The story point that waits for the squad to come near: the first of the story not yet woken.
const VornQel::EnemySpawnPointMain* NextPoint() {
    const VornQel::EnemySpawnPointMain* next = nullptr;
    for (const VornQel::EnemySpawnPointMain* point :
         engine::SceneObject::FindObjectsOfType<VornQel::EnemySpawnPointMain>()) {
        if (point->m_triggered || point->triggerDistance <= 0.0f) continue;
        if (!next || point->storyPoint < next->storyPoint) next = point;
    }
    return next;
}

// What a touch on the object's point reaches when that is the object or a part of it (a site's buy
// button over the site); for an object with no touch target of its own (a map point whose look holds the
// button), its first shown part that takes a touch; else the object.
engine::SceneObject* PartTouched(engine::SceneObject* object) {
    engine::Vector2 point;
    if (!object) return object;
    if (!engine::ui::EventSystem::ScreenPointOf(*object, point)) {
        std::vector<engine::Transform*> parts(object->GetTransform().Children().begin(),
                                              object->GetTransform().Children().end());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            engine::SceneObject& part = parts[i]->GetObject();
            if (!part.ActiveInHierarchy()) continue;
            if (engine::ui::EventSystem::ScreenPointOf(part, point) &&
                engine::ui::EventSystem::Raycast(point) == &part)
                return &part;
            for (engine::Transform* child : parts[i]->Children()) parts.push_back(child);
        }
        return object;
    }
    engine::SceneObject* hit = engine::ui::EventSystem::Raycast(point);
    for (engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->GetObject() == object) return hit;
    return object;
}

// How wide the steered walker is: its controller's radius, else the nav mesh's own walker's.
float WidthOf(const VornQel::QelObject* steered) {
    const engine::SceneObject* object = steered ? steered->GetSceneObject() : nullptr;
    const auto* controller = object ? object->GetComponent<engine::CharacterController>() : nullptr;
    return controller ? static_cast<float>(controller->m_radius)
                      : engine::NavMesh::BuildSettings{}.agentRadius;
}

// The squad's name: the seed's, else (another device's squad has it) one made of this device's id.
std::string SquadName(std::uint32_t seed, int attempt) {
    if (attempt == 0) return "Squad" + std::to_string(seed % 100000u);
    std::string own;
    for (char c : VornQel::DataCenter::Save().uuid())
        if (std::isalnum(static_cast<unsigned char>(c)) && own.size() < 8) own += c;
    std::string name = "Squad" + own;
    if (attempt > 1) name += std::to_string(attempt % 100);
    return name;
}

engine::Vector2 Toward(const engine::Vector3& from, const engine::Vector3& to) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-4f) return {0.0f, 0.0f};
    return {dx / length, dz / length};
}

}  // namespace

Tour::Tour(std::uint32_t seed, Observer observer, Step first)
    : m_seed(seed), m_observer(std::move(observer)), m_step(first) {}
Tour::~Tour() = default;

const char* Tour::Name(Step step) {
    switch (step) {
        case Step::FirstRun:
            return "first run";
        case Step::WinLevel:
            return "won level";
        case Step::LoseLevel:
            return "lost level";
        case Step::Team:
            return "team";
        case Step::Arena:
            return "arena";
        case Step::Mail:
            return "mail";
        case Step::Done:
            return "done";
    }
    return "?";
}

void Tour::Tick() {
    Roots().on = true;
    Act();
    Roots().on = false;
    Roots().found.clear();
    RestFingers();
}

void Tour::Act() {
    // A touch under way goes on first: its next phase is this tick's whole action.
    if (!m_gesture.empty()) {
        const std::function<void()> next = std::move(m_gesture.front());
        m_gesture.pop_front();
        next();
        return;
    }
    if (m_step == Step::Done || !m_error.empty()) return;
    if (!m_started) {
        m_started = true;
        engine::Random::Seed(m_seed);
        Begin(m_step);
    }
    // On the home screens the tour looks and acts only while no request is on its way: what a reply
    // brings (a course, a dialog, a refreshed list) is then in place before the next look however slow
    // the server or the machine is, and its waits count the same ticks, so one seed gives one course.
    if (!GameBattle::Instance() && VornQel::HttpClient::Instance().OpenTaskCount() > 0) return;
    if (m_wait > 0) --m_wait;
    // The current action's wait counts what the tour does meanwhile (popups closed, courses followed):
    // a screen that goes nowhere stops the tour, or passes over what was only offered.
    if (m_next < m_actions.size()) {
        const Action& action = m_actions[m_next];
        m_waited += engine::Clock::UnscaledDeltaTime();
        if (m_waited > action.budget && action.optional) {
            m_skipped.push_back(std::string(Name(m_step)) + ": " + action.what);
            engine::Log::Warning("tour: passed over: " + m_skipped.back());
            m_ticks = 0;
            m_waited = 0.0;
            m_wait = 0;
            ++m_next;
            return;
        }
        if (m_waited > action.budget) {
            LiftFingers();
            char waited[32];
            std::snprintf(waited, sizeof waited, "%.0f s", m_waited);
            m_error = std::string(Name(m_step)) + ": " + action.what + " did not happen in " + waited +
                      " of game time (scene " + Scene() +
                      (m_touchError.empty() ? "" : ", last touch: " + m_touchError) + ")";
            engine::Log::Error("tour: " + m_error);
            return;
        }
    }
    // What pops up over a screen unasked (the review prompt, a notice, an offer to pay with crystals)
    // is closed first; the review prompt also comes over a battle's win panel.
    if (m_wait == 0 && Shown("UI Dialog/Review/Close")) {
        LiftFingers();
        Click("UI Dialog/Review/Close");
        return;
    }
    if (!GameBattle::Instance() && m_wait == 0) {
        for (const char* close : {"UI Dialog/Review/Close", "UI Dialog/PopupB/Left"})
            if (Shown(close)) {
                Click(close);
                return;
            }
        // A notice of what a team level unlocked covers the home screen and offers the team screen: a
        // player takes the offer, looks, and comes back to what it was doing.
        if (Scene() == "UIBase" && Shown("UI Dialog/PopupA/OK") &&
            engine::ui::TestDriver::TextOf(Find("UI Dialog/PopupA/Message")).rfind("Unlocked", 0) == 0) {
            LiftFingers();
            Click("UI Dialog/PopupA/OK");
            m_teamDetour = true;
            m_wait = kSwitchTicks;
            return;
        }
        if (m_teamDetour && Scene() == "UITeam") {
            if (Idle() && Click("UITeam/TopBar/Back")) m_wait = kSwitchTicks;
            return;
        }
        if (Scene() == "UIBase") m_teamDetour = false;
    }
    // A course is followed once the tour's own action has waited for it a while: most often the action
    // presses the very widget the course points at.
    if (!GameBattle::Instance() && m_wait == 0 && m_ticks > kCourseTicks && FollowCourse()) return;
    while (m_next < m_actions.size()) {
        Action& action = m_actions[m_next];
        if (!action.run()) {
            ++m_ticks;
            return;
        }
        m_ticks = 0;
        m_waited = 0.0;
        m_wait = 0;
        ++m_next;
        // One action a tick, so that what it started shows before the next looks.
        if (m_next < m_actions.size()) return;
    }
    const Step finished = m_step;
    engine::Log::Info(std::string("tour: ") + Name(finished) + " done");
    m_step = static_cast<Step>(static_cast<int>(m_step) + 1);
    if (m_observer) m_observer(finished);
    if (m_step != Step::Done) Begin(m_step);
}

void Tour::Begin(Step step) {
    m_actions.clear();
    m_next = 0;
    m_ticks = 0;
    m_waited = 0.0;
    Plan(step);
}

bool Tour::SkipToLast() {
    m_next = m_actions.size() - 1;
    m_waited = 0.0;
    return false;
}

void Tour::Add(std::string what, std::function<bool()> run, double budget) {
    m_actions.push_back({std::move(what), std::move(run), budget});
}

void Tour::AddOffered(std::string what, std::function<bool()> run) {
    m_actions.push_back({std::move(what), std::move(run), kOfferSeconds, true});
}

void Tour::Touch(int finger, engine::TouchPhase phase, engine::Vector2 point) {
    if (m_fed.count(finger)) return;
    const auto down = m_fingers.find(finger);
    const engine::Vector2 from = down != m_fingers.end() ? down->second : point;
    engine::Input::FeedTouch({finger, phase, point, point - from});
    m_fed.insert(finger);
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled)
        m_fingers.erase(finger);
    else
        m_fingers[finger] = point;
}

void Tour::RestFingers() {
    for (const auto& [finger, at] : m_fingers)
        if (!m_fed.count(finger)) engine::Input::FeedTouch({finger, engine::TouchPhase::Stationary, at, {}});
    m_fed.clear();
}

// Where a touch on the object lands, when the object itself is what takes it there.
bool Tour::Aim(engine::SceneObject* object, engine::Vector2& point) {
    m_touchError.clear();
    if (!object || !object->ActiveInHierarchy()) {
        m_touchError = object ? object->Name() + " is inactive" : "no object";
        return false;
    }
    if (!engine::ui::EventSystem::ScreenPointOf(*object, point)) {
        m_touchError = object->Name() + " is on no event camera's screen";
        return false;
    }
    const engine::SceneObject* hit = engine::ui::EventSystem::Raycast(point);
    if (hit == object) return true;
    m_touchError =
        object->Name() + ": " + (hit ? hit->Name() + " takes the touch" : "nothing takes the touch");
    return false;
}

bool Tour::Click(engine::SceneObject* object) {
    if (m_wait > 0 || !m_gesture.empty() || m_fingers.count(kTapFinger) || !Shown(object)) return false;
    m_wait = kRetryTicks;
    engine::Vector2 point;
    if (!Aim(object, point)) return false;
    Touch(kTapFinger, engine::TouchPhase::Began, point);
    m_gesture.push_back([this, point] { Touch(kTapFinger, engine::TouchPhase::Ended, point); });
    return true;
}

bool Tour::Click(const std::string& path) { return Click(Find(path)); }

bool Tour::TapAt(engine::Vector2 point) {
    if (!m_gesture.empty() || m_fingers.count(kTapFinger)) return false;
    Touch(kTapFinger, engine::TouchPhase::Began, point);
    m_gesture.push_back([this, point] { Touch(kTapFinger, engine::TouchPhase::Ended, point); });
    return true;
}

// Taps the text field, then types the text into it once the tap selected it, a line break submitting.
bool Tour::TypeInto(engine::SceneObject* object, const std::string& text) {
    if (!Click(object)) return false;
    engine::Ref<engine::SceneObject> field(object);
    m_gesture.push_back([this, field, text] {
        engine::ui::Input* input = field ? field->GetComponentInChildren<engine::ui::Input>(true) : nullptr;
        if (input && field->GetComponent<engine::ui::Input>())
            input = field->GetComponent<engine::ui::Input>();
        if (input && input->IsSelected())
            input->Insert(text);
        else
            m_touchError = "the tap did not select the text field";
    });
    return true;
}

void Tour::ClickWhenShown(const std::string& path, double budget) {
    Add(
        "pressing " + path, [this, path] { return Click(path); }, budget);
}

void Tour::ClickIfOffered(const std::string& path) {
    AddOffered("pressing " + path, [this, path] { return Click(path); });
}

void Tour::WaitScene(const std::string& name) {
    Add("reaching " + name, [name] { return Scene() == name; });
}

void Tour::WaitIdle() {
    Add("an answer of the server", [] { return Idle(); });
}

void Tour::ReachHome() {
    Add("reaching the home screen",
        [] { return Scene() == "UIBase" && VornQel::UINewBaseManager::Instance() && Idle(); });
}

// Leaves a screen by its back button until the scene is the one before.
void Tour::LeaveTo(const std::string& back, const std::string& scene) {
    Add("leaving by " + back, [this, back, scene] {
        if (Scene() == scene) return true;
        if (Shown("UI Dialog/PopupA/OK")) {
            Click("UI Dialog/PopupA/OK");
            return false;
        }
        if (Idle() && Click(back)) m_wait = kSwitchTicks;
        return false;
    });
}

// The team screen before a battle, as a player checks the squad: it loads the profile on the way.
void Tour::LookAtSquad() {
    ReachHome();
    ClickWhenShown("UIBase/Buttons/Team");
    WaitScene("UITeam");
    WaitIdle();
    LeaveTo("UITeam/TopBar/Back", "UIBase");
    ReachHome();
}

// Every battle of the tour starts from its own draws, however long the menus took, and with nothing of
// the last one's result or switches.
void Tour::BeginBattle() {
    engine::Random::Seed(m_seed + static_cast<std::uint32_t>(++m_battles));
    m_result = {};
    m_skillSwitch = 0;
    m_battleSeconds = 0.0;
    m_gaveUp = false;
    m_boss = nullptr;
    m_bossHp = 0;
    m_bossHarmedAt = 0.0;
    m_way.Reset();
}

// The battle's scene is up. Its draws start again from the tour's own here: how long the server took
// to let the battle begin (frames in which the screens draw too) leaves no mark on the fight.
bool Tour::BattleShown() {
    if (!GameBattle::Instance()) return false;
    engine::Random::Seed(m_seed * 7919u + static_cast<std::uint32_t>(m_battles));
    return true;
}

void Tour::PlayLevel(int wave, FightMode mode, bool optional, bool lastTry) {
    const std::string wavePoint = "WavePoints/Wave" + std::to_string(wave);
    // A level the player has not opened yet is passed over, its battle with it.
    if (optional)
        Add("level 1-" + std::to_string(wave + 1) + " open", [this, wave] {
            const VornQel::DataSave& save = VornQel::DataCenter::Save();
            if (save.isWorldLevelUnlocked(0) &&
                save.GetAreaLevelProgress(0, VornQel::Defined::LevelMode::Normal) > wave)
                return true;
            m_skipped.push_back(std::string(Name(m_step)) + ": level 1-" + std::to_string(wave + 1) +
                                " is not open");
            engine::Log::Warning("tour: passed over: " + m_skipped.back());
            return SkipToLast();
        });
    // The area of the first world node, by its stage point unless the map shows it already.
    Add("opening the first area", [this, wavePoint] {
        if (PointButton(wavePoint)) return true;
        if (engine::SceneObject* stage = PointButton("StagePoints/Stage0"); stage && Idle() && Click(stage))
            m_wait = kSwitchTicks;
        return false;
    });
    Add("choosing " + wavePoint, [this, wavePoint] {
        if (Shown("UIBase/ConfirmBattle")) return true;
        if (Idle()) Click(PointButton(wavePoint));
        return false;
    });
    WaitIdle();
    Add("confirming the battle", [this] {
        if (!Click("UIBase/ConfirmBattle/Battle")) return false;
        BeginBattle();
        return true;
    });
    Add("the battle scene", [this] { return BattleShown(); });
    Add(
        mode == FightMode::Win ? "winning the battle" : "losing the battle",
        [this, mode, lastTry] {
            if (!FightTick(mode)) return false;
            // A squad too strong for the level wins what the tour meant to lose: said, and gone on.
            if (mode == FightMode::Lose && m_result.won && lastTry) {
                m_skipped.push_back(std::string(Name(m_step)) + ": the squad won the battle it was to lose");
                engine::Log::Warning("tour: " + m_skipped.back());
            }
            return true;
        },
        kFightBudget);
    ReachHome();
}

void Tour::Plan(Step step) {
    switch (step) {
        case Step::FirstRun:
            PlanFirstRun();
            break;
        case Step::WinLevel:
            LookAtSquad();
            PlayLevel(0, FightMode::Win);
            // The next level too, once the first opened it: its first win brings the review prompt.
            PlayLevel(1, FightMode::Win, true);
            break;
        case Step::LoseLevel: {
            // The last level the area has opened: the one the squad has not beaten yet, whose enemies
            // stand above what it has beaten.
            const int open =
                VornQel::DataCenter::Save().GetAreaLevelProgress(0, VornQel::Defined::LevelMode::Normal);
            const int wave = std::max(0, open - 1);
            LookAtSquad();
            PlayLevel(wave, FightMode::Lose, false, false);
            // A squad grown since its first run (a returning player's) may win it: the level that win
            // opens is the one to lose then.
            Add("the battle lost", [this, wave] {
                if (!m_result.won) return SkipToLast();
                engine::Log::Info("tour: the squad won level 1-" + std::to_string(wave + 1) +
                                  "; it plays 1-" + std::to_string(wave + 2) + " to lose");
                return true;
            });
            PlayLevel(wave + 1, FightMode::Lose, true);
            break;
        }
        case Step::Team:
            PlanTeam();
            break;
        case Step::Arena:
            PlanArena();
            break;
        case Step::Mail:
            PlanMail();
            PlanAchievement();
            PlanExchange();
            break;
        case Step::Done:
            break;
    }
}

// A new player sees the intro, fights the tutorial battle through its lessons, sees the comic and
// names the squad on the home screen.
void Tour::PlanFirstRun() {
    ClickWhenShown("UICheckUpdate/NoticePanel/OK");
    // A device whose player the server knows already logs in by itself and goes to the home
    // screen: its tour goes on from there.
    Add("pressing AccountService/Login/QuickStart", [this] {
        if (Scene() == "UIBase" && VornQel::UINewBaseManager::Instance()) {
            engine::Log::Info("tour: a returning player: the first run is behind it");
            return SkipToLast();
        }
        return Click("AccountService/Login/QuickStart");
    });
    Add(
        "the tutorial battle",
        [this] {
            if (!GameBattle::Instance()) return false;
            BeginBattle();
            return true;
        },
        kSceneSeconds);
    Add(
        "winning the tutorial battle", [this] { return FightTick(FightMode::Win); }, kFightBudget);
    WaitScene("UICaricature");
    Add(
        "the way to the home screen",
        [] { return Scene() == "UIBase" && VornQel::UINewBaseManager::Instance() && Idle(); }, kSceneSeconds);
    Add("naming the squad", [this] {
        if (!Shown("UIBase/CreateName")) return Idle();
        if (m_wait > 0 || !Idle()) return false;
        // A refused name (another device's squad has it) is told in a notice: closed, and the
        // next name tried.
        if (Shown("UI Dialog/PopupA/OK")) {
            Click("UI Dialog/PopupA/OK");
            return false;
        }
        // The field keeps the focus of the refused try: a tap beside it first, as a player's
        // second tap on it would not select it again.
        if (m_nameTries > 0 && !m_fieldLeft) {
            if (TapAt({8.0f, 8.0f})) m_fieldLeft = true;
            m_wait = kRetryTicks;
            return false;
        }
        if (TypeInto(Find("UIBase/CreateName/Input"), SquadName(m_seed, m_nameTries) + "\n")) {
            ++m_nameTries;
            m_fieldLeft = false;
        }
        m_wait = kRetryTicks;
        return false;
    });
    ReachHome();
}

// The leader's weapon and skill raised, a hero placed on a site and a talent raised on the team screen.
void Tour::PlanTeam() {
    ReachHome();
    ClickWhenShown("UIBase/Buttons/Team");
    WaitScene("UITeam");
    WaitIdle();
    // The leader's weapon and skill, one level each, on the detail page's equipment face.
    ClickWhenShown("UITeam/TeamInfo/PlayerDetail/Base/PageState");
    WaitIdle();
    ClickWhenShown("UITeam/TeamInfo/PlayerDetail/Equip/Panels/Panel0/Weapon/Upgrade");
    WaitIdle();
    ClickWhenShown("UITeam/TeamInfo/PlayerDetail/Equip/Panels/Panel0/Skill/Upgrade");
    WaitIdle();
    // A new player's course goes on to the helmet's tree on this face.
    Add("following the course", [this] { return Idle() && m_wait == 0 && !FollowCourse(); });
    WaitIdle();
    // Back to the squad's face of the page.
    ClickWhenShown("UITeam/TeamInfo/PlayerDetail/Base/PageState");
    WaitIdle();
    // An owned hero outside the squad dragged by its handle onto the first bought free site.
    Add("dragging a hero onto a site", [this] { return DragHero(-1) != 0; });
    WaitIdle();
    // A talent: the bonus page, the first talent, opened when it is locked, then raised.
    // A player whose talent page does not offer it (none to raise) goes on without.
    ClickIfOffered("UITeam/TeamInfo/Sites/BonusBtn");
    ClickIfOffered("UITeam/Bonus/Talent/Tree/Item00");
    Add("raising a talent", [this] {
        if (!Idle()) return false;
        if (Shown("UITeam/Bonus/Talent/Detail/UnlockPart/UnlockBtn")) {
            Click("UITeam/Bonus/Talent/Detail/UnlockPart/UnlockBtn");
            return false;
        }
        return Click("UITeam/Bonus/Talent/Detail/UpgradePart/UpgradeBtn");
    });
    m_actions.back().budget = kOfferSeconds;
    m_actions.back().optional = true;
    WaitIdle();
    LeaveTo("UITeam/TopBar/Back", "UIBase");
    ReachHome();
}

// A challenge of the first opponent the arena's search offers, fought in the arena's scene.
void Tour::PlanArena() {
    ReachHome();
    ClickWhenShown("UIBase/Buttons/Arena");
    WaitScene("UIArena");
    WaitIdle();
    const std::string slot = "UIArena/Content Root/Arena Content/Slot0/";
    ClickWhenShown(slot + "Search");
    WaitIdle();
    ClickWhenShown("UIArena/Detail/Close");
    Add("challenging the first opponent", [this, slot] {
        if (!Idle() || !Click(slot + "Challenge")) return false;
        BeginBattle();
        m_giveUpSeconds = kArenaGiveUpSeconds;
        return true;
    });
    WaitScene("PVPMAP");
    Add("the arena battle", [this] { return BattleShown(); });
    Add(
        "fighting the arena battle",
        [this] {
            if (!FightTick(FightMode::Win)) return false;
            m_giveUpSeconds = 0.0;
            return true;
        },
        kFightBudget);
    WaitScene("UIArena");
    WaitIdle();
    LeaveTo("UIArena/TopBar/Back", "UIBase");
    ReachHome();
}

// The first mail's attachments taken.
void Tour::PlanMail() {
    ReachHome();
    ClickWhenShown("UIBase/Buttons/Mail");
    WaitScene("UIMail");
    WaitIdle();
    // The first mail, then its attachments.
    Add("opening the first mail", [this] {
        engine::SceneObject* managerObject = Find("UIManager");
        auto* mail = managerObject ? managerObject->GetComponent<VornQel::UINewMailManager>() : nullptr;
        if (!mail || !Idle()) return false;
        if (mail->dictMailInfo.Empty()) return true;
        return Click(mail->dictMailInfo.begin()->second.go.Get());
    });
    Add("taking the attachments", [this] {
        if (!Idle()) return false;
        if (!Shown("UIMail/Right/Receive")) return true;
        return Click("UIMail/Right/Receive");
    });
    WaitIdle();
    LeaveTo("UIMail/TopBar/Back", "UIBase");
    ReachHome();
}

// A done achievement (its claim button in the claimable look), on either tab; the won
// level has done one.
void Tour::PlanAchievement() {
    ClickWhenShown("UIBase/Buttons/Achievements");
    WaitScene("UIAchievements");
    WaitIdle();
    // A player who has claimed all there is (a returning one on the same day) finds nothing to claim:
    // passed over.
    AddOffered("claiming an achievement", [this] {
        engine::SceneObject* managerObject = Find("UIManager");
        auto* screen =
            managerObject ? managerObject->GetComponent<VornQel::UINewAchievementManage>() : nullptr;
        if (!screen || !Idle()) return false;
        for (const auto& [id, item] : screen->dictAchievementInfo) {
            const bool claimable = item.data && (item.data->state == 1 || item.data->state == 2);
            if (claimable && item.ui && item.ui->claimBtn && Shown(&item.ui->claimBtn->GetObject()))
                return Click(&item.ui->claimBtn->GetObject());
        }
        if (Shown("UIAchievements/Tabs/Others") && m_wait == 0) {
            Click("UIAchievements/Tabs/Others");
            m_wait = kRetryTicks;
        }
        return false;
    });
    WaitIdle();
    LeaveTo("UIAchievements/TopBar/Back", "UIBase");
    ReachHome();
}

// Crystals for gold: the store's first offer.
void Tour::PlanExchange() {
    ClickWhenShown("UIBase/Buttons/Store");
    WaitScene("UIShop");
    WaitIdle();
    ClickWhenShown("UI Dialog/Shop/Buy");
    ClickWhenShown("UI Dialog/PopupA/OK");
    WaitIdle();
    ClickWhenShown("UI Dialog/Shop/Close");
    LeaveTo("UIShop/TopBar/Back", "UIBase");
    ReachHome();
}

// An owned hero outside the squad (the preferred one when it is) dragged by its handle onto the first
// bought free site: 1 once dropped, 0 while it waits, -1 when there is nothing to drag or nowhere to drop it.
int Tour::DragHero(int preferred) {
    if (m_wait > 0 || !Idle()) return 0;
    engine::SceneObject* managerObject = Find("UITeam/Manager");
    auto* team = managerObject ? managerObject->GetComponent<VornQel::UINewTeamManager>() : nullptr;
    VornQel::UtilUIStandbyPlayersInfo* roster = team ? team->m_scriptUIStandbyPlayersInfo.Get() : nullptr;
    if (!roster) return 0;
    VornQel::TeamData& squad = VornQel::DataCenter::Save().GetTeamData();
    int site = -1;
    for (int i = 0; i < static_cast<int>(squad.teamSitesData.size()) && site < 0; ++i) {
        const auto& s = squad.teamSitesData[static_cast<std::size_t>(i)];
        if (s.state == VornQel::Defined::ItemState::Available && !s.playerData) site = i;
    }
    engine::SceneObject* handle = nullptr;
    for (const auto& hero : VornQel::DataCenter::Save().GetHeroList()) {
        if (!hero || hero->state != VornQel::Defined::ItemState::Available || hero->siteNum >= 0) continue;
        auto* entry = roster->GetPlayerInfoById(hero->heroIndex);
        engine::Transform* arrow = entry && entry->go ? entry->go->GetTransform().Find("Arrow") : nullptr;
        if (!arrow || !arrow->GetObject().ActiveInHierarchy()) continue;
        if (!handle || hero->heroIndex == preferred) handle = &arrow->GetObject();
        if (hero->heroIndex == preferred) break;
    }
    if (site < 0 || !handle) return -1;
    engine::Vector2 from, to;
    engine::SceneObject* target = Find("UITeam/TeamInfo/Sites/Site" + std::to_string(site));
    if (!engine::ui::TestDriver::ScreenPointOf(handle, from) ||
        !engine::ui::TestDriver::ScreenPointOf(target, to))
        return 0;
    m_wait = kRetryTicks;
    if (!m_gesture.empty() || m_fingers.count(kTapFinger) || !Aim(handle, from)) return 0;
    // Down on the handle and held a moment, twelve moves to the site, up there: a frame each; then a
    // pause for the screen to take the drop in, as a player's hand rests.
    Touch(kTapFinger, engine::TouchPhase::Began, from);
    constexpr int kHold = 12, kMoves = 12;
    for (int i = 0; i < kHold; ++i) m_gesture.push_back([] {});
    for (int i = 1; i <= kMoves; ++i) {
        const float f = static_cast<float>(i) / kMoves;
        const engine::Vector2 at{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        m_gesture.push_back([this, at] { Touch(kTapFinger, engine::TouchPhase::Moved, at); });
    }
    m_gesture.push_back([this, to] { Touch(kTapFinger, engine::TouchPhase::Ended, to); });
    m_wait = kCourseTicks;
    return 1;
}

// A course of the home screens dims everything but the widget it points at, so a player does what it
// asks: the tour presses that widget, and places the roster's hero the team screen's course points at.
bool Tour::FollowCourse() {
    using Course = VornQel::UtilUICourseInfo;
    for (Course* overlay : engine::SceneObject::FindObjectsOfType<Course>()) {
        if (!overlay->TutorialInProgress()) continue;
        for (const auto& [id, course] : overlay->dictCourseInfo) {
            if (!course || course->STATE() != Course::CoursePhaseState::InProgress) continue;
            if (id == Course::RosterTutorialHero || id == Course::DragTutorialHeroToSite ||
                id == Course::BuyTeamSiteNoExplanation) {
                if (DragHero(VornQel::UIConstant::s_statics.gCouseHeroId) < 0) continue;
                return true;
            }
            engine::SceneObject* target = course->targetGO.Get();
            // A press the screen does not take leaves the tour's own action to go on.
            if (!Shown(target) || !Click(PartTouched(target))) continue;
            return true;
        }
    }
    return false;
}

// One tick of a battle: the dialogues skipped, the skill switch set once, the sticks held toward the
// fight, the skills used as they come ready, the revive refused and the result panel read and closed.
// True once the battle's last panel is closed.
bool Tour::FightTick(FightMode mode) {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return BattleLeft();
    if (AnswerPanels(mode) || GiveUpWhenDue(*battle, mode) || AnswerPause(*battle, mode)) return false;
    if (battle->GameState() != GameBattle::State::Game) {
        LiftFingers();
        return false;
    }
    // A first battle teaches the controls: each lesson holds the battle until its control is used.
    if (engine::Clock::TimeScale() == 0.0f) {
        FollowLesson();
        return false;
    }
    if (m_skillSwitch == 0 && Shown("GUI/AnchorPause/BT_Pause")) {
        m_skillSwitch = 1;
        Press("GUI/AnchorPause/BT_Pause");
        return false;
    }
    if (mode == FightMode::Lose && TakeControlToLose(*battle)) return false;
    // A skill that is ready is used at once, with a finger of its own: the sticks stay down.
    if (mode == FightMode::Win) PressReadySkills();
    if (!SteerTheFight(*battle, mode)) return false;
    ++m_fightFrames;
    // The battle's time in play: its panels, pauses and lessons, and the waits for the server's
    // answers (a revive), do not count, so that how long the server takes leaves no mark on the fight.
    m_battleSeconds += engine::Clock::DeltaTime();
    return false;
}

// The battle's scene is gone: over once a result panel showed or the battle was quit.
bool Tour::BattleLeft() {
    LiftFingers();
    const bool over = m_result.won || m_result.failPanel || m_gaveUp;
    if (over) {
        char took[64];
        std::snprintf(took, sizeof took, "%.1f s of game time", m_battleSeconds);
        engine::Log::Info(std::string("tour: ") + Name(m_step) + ": the battle took " + took);
    }
    return over;
}

// A press of a battle's button: the sticks are let go first.
void Tour::Press(const std::string& path) {
    LiftFingers();
    Click(path);
}

// The panels a battle shows over the fight: a dialogue, the result panels (read before they close) and
// the revive. True when one of them took this tick.
bool Tour::AnswerPanels(FightMode mode) {
    if (Shown("GUI/Dialog/AnchorBottom/DialogButtonOK")) {
        Press("GUI/Dialog/AnchorBottom/DialogButtonOK");
        return true;
    }
    if (Shown("GUI/Panel_GameWin/Results/Win_BT_OK")) {
        if (!m_result.won) {
            m_result.won = true;
            m_result.money =
                engine::ui::TestDriver::TextOf(Find("GUI/Panel_GameWin/Results/Win_Label_Money/Value"));
            m_result.exp =
                engine::ui::TestDriver::TextOf(Find("GUI/Panel_GameWin/Results/Win_Label_TeamExp/Value"));
            for (const char* star : {"Star1", "Star2", "Star3"})
                if (Shown("GUI/Panel_GameWin/Results/Win_StarIcons/" + std::string(star))) ++m_result.stars;
        }
        Press("GUI/Panel_GameWin/Results/Win_BT_OK");
        return true;
    }
    // A fight to win takes the revives the server grants (for crystals); a fight to lose refuses them.
    if (Shown("GUI/Panel_Resurgence/BT_Cancel")) {
        const bool revive = mode == FightMode::Win && Shown("GUI/Panel_Resurgence/BT_Revive");
        Press(revive ? "GUI/Panel_Resurgence/BT_Revive" : "GUI/Panel_Resurgence/BT_Cancel");
        return true;
    }
    if (Shown("GUI/Panel_GameFailed/BT_GameFailed_Quit")) {
        m_result.failPanel = true;
        Press("GUI/Panel_GameFailed/BT_GameFailed_Quit");
        return true;
    }
    // The arena's result panels have no button: they leave for the arena screen by themselves.
    if (const engine::SceneObject* win = Find("GUI_PVP/PVP_PanelGameWin"); win && win->ActiveInHierarchy()) {
        m_result.won = true;
        LiftFingers();
        return true;
    }
    if (const engine::SceneObject* lost = Find("GUI_PVP/PVP_PanelGameFailed");
        lost && lost->ActiveInHierarchy()) {
        m_result.failPanel = true;
        LiftFingers();
        return true;
    }
    return false;
}

// A battle that does not end is left through the pause panel, as a player gives up. True while it is.
bool Tour::GiveUpWhenDue(GameBattle& battle, FightMode mode) {
    const double limit = m_giveUpSeconds > 0.0     ? m_giveUpSeconds
                         : mode == FightMode::Lose ? kLoseGiveUpSeconds
                                                   : kGiveUpSeconds;
    if (m_battleSeconds <= limit) return false;
    if (battle.GameState() == GameBattle::State::Pause) {
        if (!m_gaveUp) {
            m_gaveUp = true;
            m_skipped.push_back(std::string(Name(m_step)) + ": the battle did not end; it was quit");
            engine::Log::Warning("tour: " + m_skipped.back());
        }
        Press("GUI/Panel_GamePause/Pause_BT_Quit");
        return true;
    }
    if (battle.GameState() == GameBattle::State::Game) {
        Press("GUI/AnchorPause/BT_Pause");
        return true;
    }
    return false;
}

// Once a battle the pause panel's switch hands the skills to the heroes (in a fight to lose they stay
// with the player, who leaves them unused); the panel is then left.
bool Tour::AnswerPause(GameBattle& battle, FightMode mode) {
    if (battle.GameState() != GameBattle::State::Pause) return false;
    const std::string label = engine::ui::TestDriver::TextOf(Find("GUI/Panel_GamePause/SwitchPlayer/Label"));
    if (mode == FightMode::Lose && m_skillSwitch == 1) m_skillSwitch = 2;
    if (m_skillSwitch == 1 && label.find("OFF") != std::string::npos)
        Press("GUI/Panel_GamePause/SwitchPlayer");
    else
        Press("GUI/Panel_GamePause/Pause_BT_Resume");
    if (label.find("ON") != std::string::npos) m_skillSwitch = 2;
    return true;
}

// The tutorial battle's lesson on screen: its control used, the one the lesson asks for.
void Tour::FollowLesson() {
    auto lesson = [](const char* panel) {
        const engine::SceneObject* explain =
            Find(std::string("GUI/TutorialPanels/") + panel + "/tutorialExplain");
        return explain && explain->ActiveInHierarchy();
    };
    auto note = [this](const char* name) {
        if (std::find(m_lessons.begin(), m_lessons.end(), name) == m_lessons.end())
            m_lessons.emplace_back(name);
    };
    if (lesson("BottomRight/SkillPanel")) {
        note("skill");
        Press("GUI/Panel_GameUI/AnchorSkill/Skill");
    } else if (lesson("TopRight/ChangeModePanel")) {
        Press(Shown("GUI/Panel_GameUI/AnchorModes/BT_SwitchToSquad")
                  ? "GUI/Panel_GameUI/AnchorModes/BT_SwitchToSquad"
                  : "GUI/Panel_GameUI/AnchorModes/BT_SwitchToRPG");
    } else if (lesson("TopLeft/ChangePlayerPanel")) {
        Press("GUI/Panel_GameUI/AnchorTopLeft/Panel_player_teammate_1");
    } else {
        const bool fire = lesson("BottomRight/FirePanel");
        if (fire || lesson("BottomLeft/MovePanel")) note(fire ? "fire" : "move");
        Steer(kMoveFinger, "GUI/Panel_GameUI/AnchorBottomLeft/MoveStick", !fire, {0.0f, 1.0f});
        Steer(kFireFinger, "GUI/Panel_GameUI/AnchorBottomRight/FireStick", fire, {0.0f, 1.0f});
    }
}

// A squad fights on its own however its leader is steered: a fight to lose leaves squad mode, so that
// the stick walks the controlled hero alone into the enemies. Control stays with that hero: one handed
// to another gives the first back to its own fire. True when a button was pressed for it.
bool Tour::TakeControlToLose(GameBattle&) {
    if (!Shown("GUI/Panel_GameUI/AnchorModes/BT_SwitchToRPG")) return false;
    Press("GUI/Panel_GameUI/AnchorModes/BT_SwitchToRPG");
    return true;
}

// The sticks: toward the nearest enemy (in a fight to win only into range, firing at it and backing
// away when it comes too close), else toward the next story point that waits for the squad. False when
// there is no one to steer.
bool Tour::SteerTheFight(const GameBattle& battle, FightMode mode) {
    const VornQel::QelObject* steered = Steered(battle);
    if (!steered) return false;
    const engine::Vector3 at = VornQel::PositionOf(steered);
    const bool arena = VornQel::DataCenter::State().isPVPMode();
    const VornQel::QelActiveObject* enemy = arena ? WeakestRival(battle) : NearestEnemy(battle, at);
    // A fight to lose goes for the boss while one stands: the others barely scratch a hero.
    if (const VornQel::QelActiveObject* boss = mode == FightMode::Lose ? LivingBoss(battle) : nullptr)
        enemy = boss;
    // The way follower counts in frames of 1/30 s of game time, whatever the loop's rate.
    const long wayFrame = static_cast<long>(m_battleSeconds * 30.0);
    Sticks sticks;
    if (enemy) {
        sticks = TowardEnemy(*enemy, at, WidthOf(steered), wayFrame, mode, arena);
    } else if (const VornQel::EnemySpawnPointMain* point = NextPoint()) {
        sticks.moveTo =
            Toward(at, m_way.Next(at, point->GetTransform().Position(), WidthOf(steered), wayFrame));
        sticks.move = true;
    }
    Steer(kMoveFinger, "GUI/Panel_GameUI/AnchorBottomLeft/MoveStick", sticks.move, sticks.moveTo);
    Steer(kFireFinger, "GUI/Panel_GameUI/AnchorBottomRight/FireStick", sticks.fire, sticks.aim);
    return true;
}

// The sticks toward an enemy: walked to along the way, fired at from near enough.
Tour::Sticks Tour::TowardEnemy(const VornQel::QelActiveObject& enemy, const engine::Vector3& at, float width,
                               long wayFrame, FightMode mode, bool arena) {
    const engine::Vector3 there = VornQel::PositionOf(&enemy);
    const float d2 = VornQel::SqrDistance(at, there);
    Sticks sticks;
    sticks.aim = Toward(at, there);
    sticks.moveTo = Toward(at, m_way.Next(at, there, width, wayFrame));
    sticks.move = mode == FightMode::Lose || d2 > 4.0f * 4.0f;
    sticks.fire = mode == FightMode::Win && d2 < 15.0f * 15.0f;
    const auto* foe = dynamic_cast<const VornQel::Enemy*>(&enemy);
    if (mode == FightMode::Win && foe && foe->isBoss) {
        HoldBossInRange(*foe, d2, sticks);
    } else if (arena) {
        // The squad closes in on the rival until it is well inside every hero's range and holds there.
        // Its heroes aim at the rivals themselves: the fire stick would turn every one of them to the
        // leader's aim, and most of their shots would pass beside the rival.
        sticks.move = d2 > kArenaNear * kArenaNear;
        sticks.fire = false;
    } else if (mode == FightMode::Lose && d2 < 1.5f * 1.5f) {
        // The hero walked into the enemies to lose stands among them, in the reach of their claws.
        sticks.move = false;
    } else if (mode == FightMode::Win && d2 < 2.5f * 2.5f) {
        // Too close: back away while firing, as a player keeps out of the claws' reach.
        sticks.moveTo = {-sticks.aim.x, -sticks.aim.y};
        sticks.move = true;
    }
    return sticks;
}

// A boss is fought standing, within the heroes' weapons' ranges (a hero on the move fires less); shots
// that do it no harm meet something between, and the way round it to the boss is taken.
void Tour::HoldBossInRange(const VornQel::Enemy& boss, float d2, Sticks& sticks) {
    if (&boss != m_boss || boss.Hp() < m_bossHp) {
        m_boss = &boss;
        m_bossHp = boss.Hp();
        m_bossHarmedAt = m_battleSeconds;
    }
    const bool harmless = m_battleSeconds - m_bossHarmedAt > kHarmlessSeconds;
    sticks.move = d2 > kBossFar * kBossFar || (harmless && d2 > kBossNear * kBossNear);
    if (d2 < kBossNear * kBossNear) {
        sticks.moveTo = {-sticks.aim.x, -sticks.aim.y};
        sticks.move = true;
    }
}

// The skill buttons shown while skills are used by hand: the controlled hero's and, in squad mode, the
// teammates'. A button glows ("Background2") once its hero's skill is ready.
bool Tour::PressReadySkills() {
    if (m_wait > 0 || !m_gesture.empty() || m_fingers.count(kTapFinger)) return false;
    static const char* const kButtons[] = {
        "GUI/Panel_GameUI/AnchorSkill/Skill", "GUI/SkillManager/AnchorTopLeft/Skill1",
        "GUI/SkillManager/AnchorTopLeft/Skill2", "GUI/SkillManager/AnchorTopLeft/Skill3",
        "GUI/SkillManager/AnchorTopLeft/Skill4"};
    for (const char* path : kButtons) {
        engine::SceneObject* button = Find(path);
        if (!Shown(button)) continue;
        const engine::Transform* glow = button->GetTransform().Find("Background2");
        if (!glow || !glow->GetObject().ActiveInHierarchy()) continue;
        const int wait = m_wait;
        if (Click(button)) return true;
        m_wait = wait;  // a button under a panel is not pressed; the sticks go on
    }
    return false;
}

void Tour::Steer(int finger, const std::string& stick, bool push, engine::Vector2 direction) {
    if (!push || (direction.x == 0.0f && direction.y == 0.0f)) {
        if (m_fingers.count(finger)) Touch(finger, engine::TouchPhase::Ended, m_fingers[finger]);
        return;
    }
    engine::Vector2 centre;
    if (!engine::ui::TestDriver::ScreenPointOf(Find(stick), centre)) return;
    const engine::Vector2 point{centre.x + direction.x * kPush, centre.y + direction.y * kPush};
    Touch(finger, m_fingers.count(finger) ? engine::TouchPhase::Moved : engine::TouchPhase::Began,
          m_fingers.count(finger) ? point : centre);
}

void Tour::LiftFingers() {
    for (int finger : {kMoveFinger, kFireFinger})
        if (m_fingers.count(finger)) Touch(finger, engine::TouchPhase::Ended, m_fingers[finger]);
}

}  // namespace qelapp
