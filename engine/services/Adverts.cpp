/*
 * Plays the part of an advert network by moving each advert through phases and answering from
 * queued scripts. Load and Show only record the request and change the phase. The answer comes
 * from Deliver, which the frame's network step runs: it takes the next script of the advert's
 * kind, sets the new phase and raises the event. An advert object and the network share one
 * AdvertState, the advert owning it and the network watching it weakly. Scripts may be queued
 * before or after the request they answer, since an advert without one keeps waiting.
 */
#include "engine/services/Adverts.h"

#include <algorithm>
#include <deque>

#include "engine/core/Runtime.h"

namespace engine::ads {

// An interstitial or rewarded advert goes Idle, Loading, Loaded, Opening, Open and back to Idle,
// with a failed load or show returning to Idle early. A banner stops at Loaded, and only hidden
// decides whether it is up.
struct AdvertState {
    enum class Phase { Idle, Loading, Loaded, Opening, Open };

    AdvertKind kind;
    std::string unitId;
    BannerPosition position;
    Phase phase = Phase::Idle;
    // Order of the last phase change: what waited longest gets the next script of its kind.
    std::uint64_t since = 0;
    bool hidden = false;  // banners only
    // Nothing clears this again, so a destroyed advert can't be loaded a second time.
    bool destroyed = false;

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> opened;
    Event<const std::string&> failedToShow;
    Event<> closed;
    Event<const Reward&> rewarded;
};

namespace {

// Must match the number of AdvertKind values, because Index turns a kind straight into a subscript
// of the arrays below.
constexpr int kKinds = 3;

struct LoadScript {
    bool ok;
    std::string error;
};

struct Network {
    // Weak, so that this list doesn't keep an advert's state alive; Deliver drops expired entries.
    std::vector<std::weak_ptr<AdvertState>> adverts;
    std::uint64_t clock = 0;
    std::deque<LoadScript> loadScripts[kKinds];
    std::deque<std::string> showFailures[kKinds];
    // An empty entry closes the advert without a reward.
    std::deque<std::optional<Reward>> closes[kKinds];
    std::vector<std::string> initializations;
    std::vector<Adverts::LoadRecord> loads;
    std::vector<Adverts::ShowRecord> shows;
};

// Declared early because N registers it as a handler while its body needs N.
void Deliver();

// The first call also registers the frame handler, once for the whole run; Reset replaces the
// contents of the network and leaves the handler in place.
Network& N() {
    static Network s_network;
    // Events are raised at the frame's network step, as a network's callbacks reach the main thread.
    static int s_handler = Runtime::AddPhaseHandler(FramePhase::NetworkPoll, [] { Deliver(); });
    (void)s_handler;
    return s_network;
}

int Index(AdvertKind kind) { return static_cast<int>(kind); }

// Each change gets a fresh number, so Deliver can tell an advert that left a phase and came back
// to it from one that never moved.
void Enter(AdvertState& s, AdvertState::Phase phase) {
    s.phase = phase;
    s.since = ++N().clock;
}

// Only empties the state. Deliver may still hold it through its own shared pointer, so the flag,
// not the object's end, is what stops further events.
void Forget(AdvertState& s) {
    s.destroyed = true;
    s.phase = AdvertState::Phase::Idle;
    s.loaded.Clear();
    s.failedToLoad.Clear();
    s.opened.Clear();
    s.failedToShow.Clear();
    s.closed.Clear();
    s.rewarded.Clear();
}

// The queue must not be empty; callers test that first.
template <class T>
T PopFront(std::deque<T>& queue) {
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

// Runs when a banner finishes loading and when Show undoes Hide, so a banner hidden before it
// loads leaves no show record until it is brought back.
void Appear(AdvertState& s) {
    if (s.hidden) return;
    N().shows.push_back({s.kind, s.unitId});
}

// One step: every advert's due event, oldest waiting first. Handlers may load, show or destroy adverts
// (their own included); what they start waits for the next step.
void Deliver() {
    Network& n = N();
    std::erase_if(n.adverts, [](const std::weak_ptr<AdvertState>& w) { return w.expired(); });
    struct Due {
        std::shared_ptr<AdvertState> state;  // keeps the events alive while a handler destroys the advert
        AdvertState::Phase phase;
        std::uint64_t since;
    };
    // Collected before any handler runs: a handler may create adverts, which grows n.adverts and
    // would invalidate a loop over it.
    std::vector<Due> due;
    for (auto& weak : n.adverts) {
        auto s = weak.lock();
        if (s && !s->destroyed && s->phase != AdvertState::Phase::Idle &&
            s->phase != AdvertState::Phase::Loaded)
            due.push_back({s, s->phase, s->since});
    }
    // With adverts waiting since 5 and since 2 and one script queued, the one from 2 takes it and
    // the other keeps waiting.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.since < b.since; });

    using Phase = AdvertState::Phase;
    for (Due& d : due) {
        AdvertState& s = *d.state;
        // An earlier handler may have destroyed, reloaded or shown it since the step began.
        if (s.destroyed || s.phase != d.phase || s.since != d.since) continue;
        const int k = Index(s.kind);
        if (d.phase == Phase::Loading) {
            // The since value stays as it was, so the advert keeps its place ahead of later ones.
            if (n.loadScripts[k].empty()) continue;  // no answer yet: it keeps waiting
            LoadScript script = PopFront(n.loadScripts[k]);
            if (script.ok) {
                // The phase changes before the event, so a Loaded handler sees IsLoaded as true
                // and may call Show at once. That show is answered in the next step.
                Enter(s, Phase::Loaded);
                if (s.kind == AdvertKind::Banner) Appear(s);
                s.loaded.Invoke();
            } else {
                // Idle first, so that a handler may call Load again from inside the failure event.
                Enter(s, Phase::Idle);
                s.failedToLoad.Invoke(script.error);
            }
        } else if (d.phase == Phase::Opening) {
            if (!n.showFailures[k].empty()) {
                std::string error = PopFront(n.showFailures[k]);
                Enter(s, Phase::Idle);
                s.failedToShow.Invoke(error);
            } else {
                Enter(s, Phase::Open);
                s.opened.Invoke();
            }
        } else if (d.phase == Phase::Open) {
            if (n.closes[k].empty()) continue;  // the player is still watching
            std::optional<Reward> reward = PopFront(n.closes[k]);
            // Idle before both events, so either handler may start the next load. Closed still
            // follows Rewarded in that case; only destroying the advert in between stops it.
            Enter(s, Phase::Idle);
            if (reward) s.rewarded.Invoke(*reward);
            if (!s.destroyed) s.closed.Invoke();
        }
    }
}

}  // namespace

AdvertRequest& AdvertRequest::AddTestDevice(std::string deviceId) {
    m_testDevices.push_back(std::move(deviceId));
    return *this;
}

Advert::Advert(AdvertKind kind, std::string unitId, BannerPosition position)
    : m_state(std::make_shared<AdvertState>()) {
    m_state->kind = kind;
    m_state->unitId = std::move(unitId);
    m_state->position = position;
    N().adverts.push_back(m_state);
}

Advert::~Advert() { Forget(*m_state); }

AdvertKind Advert::Kind() const { return m_state->kind; }
const std::string& Advert::UnitId() const { return m_state->unitId; }

void Advert::Load(const AdvertRequest& request) {
    AdvertState& s = *m_state;
    // Any phase but Idle refuses, so an advert that is opening or open can't be reloaded until it
    // closes, and a refused call leaves no record.
    if (s.destroyed || s.phase != AdvertState::Phase::Idle) return;
    N().loads.push_back({s.kind, s.unitId, request.TestDevices()});
    Enter(s, AdvertState::Phase::Loading);
}

bool Advert::IsLoaded() const { return !m_state->destroyed && m_state->phase == AdvertState::Phase::Loaded; }

void Advert::Show() {
    AdvertState& s = *m_state;
    if (s.kind == AdvertKind::Banner) {
        // A banner stays loaded while it is up; Show only undoes Hide.
        if (!IsLoaded() || !s.hidden) return;
        s.hidden = false;
        Appear(s);
        return;
    }
    if (!IsLoaded()) return;
    N().shows.push_back({s.kind, s.unitId});
    Enter(s, AdvertState::Phase::Opening);
}

void Advert::Destroy() { Forget(*m_state); }

Event<>& Advert::Loaded() { return m_state->loaded; }
Event<const std::string&>& Advert::FailedToLoad() { return m_state->failedToLoad; }
Event<>& Advert::Opened() { return m_state->opened; }
Event<const std::string&>& Advert::FailedToShow() { return m_state->failedToShow; }
Event<>& Advert::Closed() { return m_state->closed; }

// The position is a filler here; only BannerAdvert offers a way to read it.
InterstitialAdvert::InterstitialAdvert(std::string unitId)
    : Advert(AdvertKind::Interstitial, std::move(unitId), BannerPosition::Top) {}

RewardedAdvert::RewardedAdvert(std::string unitId)
    : Advert(AdvertKind::Rewarded, std::move(unitId), BannerPosition::Top) {}

Event<const Reward&>& RewardedAdvert::Rewarded() { return m_state->rewarded; }

BannerAdvert::BannerAdvert(std::string unitId, BannerPosition position)
    : Advert(AdvertKind::Banner, std::move(unitId), position) {}

BannerPosition BannerAdvert::Position() const { return m_state->position; }
// Works in any phase. Hide during loading lets the load finish unseen, and a later Show makes the
// banner appear.
void BannerAdvert::Hide() { m_state->hidden = true; }
bool BannerAdvert::IsVisible() const { return IsLoaded() && !m_state->hidden; }

void Adverts::Initialize(const std::string& applicationId) { N().initializations.push_back(applicationId); }

void Adverts::SucceedNextLoad(AdvertKind kind) { N().loadScripts[Index(kind)].push_back({true, {}}); }
void Adverts::FailNextLoad(AdvertKind kind, std::string error) {
    N().loadScripts[Index(kind)].push_back({false, std::move(error)});
}
void Adverts::FailNextShow(AdvertKind kind, std::string error) {
    N().showFailures[Index(kind)].push_back(std::move(error));
}
void Adverts::CloseNextShown(AdvertKind kind) { N().closes[Index(kind)].push_back(std::nullopt); }
void Adverts::RewardNextShown(Reward reward) {
    // Goes into the same queue as CloseNextShown, so plain and rewarded closes are used up in the
    // order they were scripted.
    N().closes[Index(AdvertKind::Rewarded)].push_back(std::move(reward));
}

const std::vector<std::string>& Adverts::Initializations() { return N().initializations; }
const std::vector<Adverts::LoadRecord>& Adverts::Loads() { return N().loads; }
const std::vector<Adverts::ShowRecord>& Adverts::Shows() { return N().shows; }

void Adverts::Reset() {
    Network& n = N();
    // Adverts are forgotten before the list is replaced, since afterwards nothing here could reach
    // them.
    for (auto& weak : n.adverts)
        if (auto s = weak.lock()) Forget(*s);
    n = Network{};
}

}  // namespace engine::ads
