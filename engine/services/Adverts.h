#pragma once
// Stand-in for the advert network: initialisation, and interstitial, rewarded and banner advert objects
// that load, show and raise their events.
//
// In the application no advert network answers: a load never completes (no success, no failure, so
// nothing retries in a loop) and, as nothing ever loads, nothing is ever shown. Tests script outcomes
// instead: the next load of a kind succeeds or fails, a shown advert fails to show, closes, or grants a
// reward and closes. Every event arrives at the next frame's network step, never inside Load or Show,
// and each step delivers only what was due when it began.
//
// An advert object may be destroyed (Destroy or its destructor) at any time, also by one of its own
// handlers: from then on none of its events is raised.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine::ads {

enum class AdvertKind { Interstitial = 0, Rewarded = 1, Banner = 2 };
enum class BannerPosition { Top = 0, Bottom = 1 };

// What one load asks for: the devices that must be served test adverts.
class AdvertRequest {
public:
    AdvertRequest& AddTestDevice(std::string deviceId);
    const std::vector<std::string>& TestDevices() const { return m_testDevices; }

private:
    std::vector<std::string> m_testDevices;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

struct AdvertState;  // defined in the source; outlives the advert object while an event is raised

// One advert of one unit. Load, then Show once loaded; a shown advert must be loaded again before it
// can be shown again. Load while loading or loaded, and Show while not loaded, do nothing.
class Advert {
public:
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;
    virtual ~Advert();

    AdvertKind Kind() const;
    const std::string& UnitId() const;

    void Load(const AdvertRequest& request);
    bool IsLoaded() const;
    void Show();
    // Forgets the advert: no event is raised for it any more and its handlers are dropped.
    void Destroy();

    Event<>& Loaded();
    Event<const std::string&>& FailedToLoad();  // the network's error text
    Event<>& Opened();
    Event<const std::string&>& FailedToShow();
    Event<>& Closed();

protected:
    Advert(AdvertKind kind, std::string unitId, BannerPosition position);

    std::shared_ptr<AdvertState> m_state;
};

class InterstitialAdvert : public Advert {
public:
    explicit InterstitialAdvert(std::string unitId);
};

// Raises Rewarded (when the player has earned it) before Closed.
class RewardedAdvert : public Advert {
public:
    explicit RewardedAdvert(std::string unitId);
    Event<const Reward&>& Rewarded();
};

// A banner sized to the screen's width. It appears once loaded unless hidden; Show brings a hidden,
// loaded banner back. It never opens or closes by itself.
class BannerAdvert : public Advert {
public:
    BannerAdvert(std::string unitId, BannerPosition position);
    BannerPosition Position() const;
    void Hide();
    bool IsVisible() const;
};

class Adverts {
public:
    // Records the application id; adverts load the same before and after.
    static void Initialize(const std::string& applicationId);

    // Scripts, consumed in order per kind by the oldest advert waiting (or the next one to wait).
    static void SucceedNextLoad(AdvertKind kind);
    static void FailNextLoad(AdvertKind kind, std::string error);
    static void FailNextShow(AdvertKind kind, std::string error);
    // An advert of the kind that has opened closes (in a later frame than it opened).
    static void CloseNextShown(AdvertKind kind);
    // A rewarded advert that has opened grants the reward, then closes.
    static void RewardNextShown(Reward reward);

    // What the game asked for, in call order.
    struct LoadRecord {
        AdvertKind kind;
        std::string unitId;
        std::vector<std::string> testDevices;
    };
    struct ShowRecord {
        AdvertKind kind;
        std::string unitId;
    };
    static const std::vector<std::string>& Initializations();
    static const std::vector<LoadRecord>& Loads();
    // Every show of a loaded advert, and every time a banner appears.
    static const std::vector<ShowRecord>& Shows();

    // Forgets scripts, records and pending events; existing advert objects raise nothing more.
    static void Reset();
};

}  // namespace engine::ads
