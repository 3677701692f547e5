// The battle controller's registry of battle objects: the side lists, the queued changes applied after
// the object pass, the target queries and the switch of the controlled hero.
#include <algorithm>
#include <limits>

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "battle/QelObjectStub.h"
#include "battle_ui/BUIInput.h"
#include "battle_ui/UIControlManager.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/PlayerData.h"
#include "data/SpecialAttribute.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace VornQel {
namespace {

using Clique = QelActiveObject::Clique;

template <class T>
bool Contains(const std::vector<T*>& list, const T* obj) {
    return std::find(list.begin(), list.end(), obj) != list.end();
}

// Removes the first occurrence; true when there was one.
template <class T, class U>
bool RemoveFirst(std::vector<T*>& list, const U* obj) {
    auto it = std::find(list.begin(), list.end(), obj);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Removes the first occurrence, keeping a pass cursor over the list on the object that follows.
template <class T, class U>
bool RemoveFirst(std::vector<T*>& list, const U* obj, std::size_t& cursor) {
    auto it = std::find(list.begin(), list.end(), obj);
    if (it == list.end()) return false;
    const auto at = static_cast<std::size_t>(it - list.begin());
    list.erase(it);
    if (at <= cursor) cursor -= 1;  // wraps below 0 on purpose: the pass's ++ brings it back
    return true;
}

template <class T, class U>
void RemoveAll(std::vector<T*>& list, const U* obj) {
    list.erase(std::remove(list.begin(), list.end(), obj), list.end());
}

Player* AsHero(QelObject* obj) { return (obj && obj->IsHeroSide()) ? PlayerOf(obj) : nullptr; }

std::string CliqueText(Clique c) {
    switch (c) {
        case Clique::Player:
            return "Player";
        case Clique::Neutral:
            return "Neutral";
        case Clique::Computer:
            return "Computer";
    }
    return std::to_string(static_cast<int>(c));
}

}  // namespace

// ---- Adding, removing, side changes ----

void GameBattle::AddObjToPlayerList(QelActiveObject* obj) {
    if (!obj) return;
    obj->clique = Clique::Player;
    m_cliquePlayerList.push_back(obj);
    m_cliquePlayerAliveList.push_back(obj);
    m_iCliquePlayerObjCount += 1;
}

void GameBattle::AddObjToComputerList(QelActiveObject* obj) {
    if (!obj) return;
    obj->clique = Clique::Computer;
    m_cliqueComputerList.push_back(obj);
    m_iCliqueComputerObjCount += 1;
}

void GameBattle::RemoveObjFromPlayerList(QelActiveObject* obj) {
    // A count that went down for an object the list never held would no longer match the list.
    if (RemoveFirst(m_cliquePlayerList, obj, m_passIndex[0])) m_iCliquePlayerObjCount -= 1;
    RemoveFirst(m_cliquePlayerAliveList, obj);
}

void GameBattle::RemoveObjFromComputerList(QelActiveObject* obj) {
    if (RemoveFirst(m_cliqueComputerList, obj, m_passIndex[1])) m_iCliqueComputerObjCount -= 1;
}

void GameBattle::RemoveObjFromActiveObjectList(QelObject* obj) {
    RemoveFirst(m_interactObjectList, obj, m_passIndex[2]);
}

void GameBattle::RemoveEndedObject(const QelObject* obj) {
    if (!obj || m_disposing) return;
    while (RemoveFirst(m_cliquePlayerList, obj, m_passIndex[0])) m_iCliquePlayerObjCount -= 1;
    while (RemoveFirst(m_cliqueComputerList, obj, m_passIndex[1])) m_iCliqueComputerObjCount -= 1;
    while (RemoveFirst(m_interactObjectList, obj, m_passIndex[2])) {
    }
    RemoveAll(m_cliquePlayerAliveList, obj);
    RemoveAll(m_cliquePlayerDeadList, obj);
    RemoveAll(m_betrayList, obj);
    RemoveAll(m_playerBetrayList, obj);
    RemoveAll(m_teammateList, obj);
    // Already off the lists: a queued removal would only count it down a second time.
    RemoveAll(m_cliquePlayerNeedDelete, obj);
    RemoveAll(m_cliqueComputerNeedDelete, obj);
    RemoveAll(m_interactObjectNeedDelete, obj);
    RemoveAll(s_statics.objectWaitToTeleport, obj);
}

void GameBattle::AddPlayToBetrayList(Player* p) {
    if (p && !Contains(m_playerBetrayList, p)) m_playerBetrayList.push_back(p);
}

void GameBattle::AddObjToPlayerAliveList(QelActiveObject* obj) {
    if (!obj) return;
    if (!Contains(m_cliquePlayerAliveList, obj)) m_cliquePlayerAliveList.push_back(obj);
    RemoveFirst(m_cliquePlayerDeadList, obj);
}

void GameBattle::AddObjToPlayerDeadList(QelActiveObject* obj) {
    if (!obj) return;
    RemoveFirst(m_cliquePlayerAliveList, obj);
    if (!Contains(m_cliquePlayerDeadList, obj)) m_cliquePlayerDeadList.push_back(obj);
}

void GameBattle::AddToTeammateList(Player* player) {
    if (!player) return;
    if (Contains(m_teammateList, player)) {
        engine::Log::Warning("AddToTeammateList ---- Already Contains " + player->name);
        return;
    }
    m_teammateList.push_back(player);
}

void GameBattle::RemoveFromTeammateList(Player* player) { RemoveFirst(m_teammateList, player); }

void GameBattle::UpdateBattleObjects(float deltaTime) {
    // By index against the current length: objects may be appended while the pass runs, and an object
    // that ends during the pass leaves its list at once (the cursor stays on the one after it).
    auto pass = [&](auto& list, std::size_t& i) {
        for (i = 0; i < list.size(); ++i) {
            QelObject* obj = list[i];
            if (!obj) continue;
            if (obj->Ended()) {
                RemoveEndedObject(obj);
                continue;
            }
            obj->Update(deltaTime);
        }
    };
    pass(m_cliquePlayerList, m_passIndex[0]);
    pass(m_cliqueComputerList, m_passIndex[1]);
    pass(m_interactObjectList, m_passIndex[2]);
    // Side changes.
    for (QelActiveObject* obj : std::vector<QelActiveObject*>(m_betrayList)) {
        if (!obj || obj->Ended()) continue;
        if (obj->clique == Clique::Computer) {
            obj->Betray(Clique::Player);
            AddToComputerNeedDeleteList(obj);
            AddObjToPlayerList(obj);
            if (Player* hero = AsHero(obj)) RemoveFirst(m_playerBetrayList, hero);
        } else if (obj->clique == Clique::Player) {
            obj->Betray(Clique::Computer);
            AddToPlayerNeedDeleteList(obj);
            AddObjToComputerList(obj);
            if (Player* hero = AsHero(obj)) AddPlayToBetrayList(hero);
        }
    }
    m_betrayList.clear();
}

void GameBattle::DeleteObjectsFromList() {
    for (QelActiveObject* obj : m_cliquePlayerNeedDelete) RemoveObjFromPlayerList(obj);
    for (QelActiveObject* obj : m_cliqueComputerNeedDelete) RemoveObjFromComputerList(obj);
    for (QelObject* obj : m_interactObjectNeedDelete) RemoveObjFromActiveObjectList(obj);
    m_cliquePlayerNeedDelete.clear();
    m_cliqueComputerNeedDelete.clear();
    m_interactObjectNeedDelete.clear();
}

void GameBattle::Dispose() {
    UIControlManager::Instance()->Clear();
    // The lists are walked here: the objects ended now must not take themselves off them meanwhile.
    m_disposing = true;
    // The controlled hero is on the player list too: every object is ended once.
    std::vector<QelObject*> done;
    auto end = [&](QelObject* obj) {
        if (!obj || Contains(done, obj)) return;
        done.push_back(obj);
        obj->Destroy(true);
    };
    end(m_player);
    m_player = nullptr;
    for (auto it = m_cliqueComputerList.rbegin(); it != m_cliqueComputerList.rend(); ++it) end(*it);
    for (auto it = m_cliquePlayerList.rbegin(); it != m_cliquePlayerList.rend(); ++it) end(*it);
    for (auto it = m_interactObjectList.rbegin(); it != m_interactObjectList.rend(); ++it) end(*it);
    for (auto* list :
         {&m_cliqueComputerList, &m_cliquePlayerList, &m_cliquePlayerAliveList, &m_cliquePlayerDeadList,
          &m_cliquePlayerNeedDelete, &m_cliqueComputerNeedDelete, &m_betrayList})
        list->clear();
    m_interactObjectList.clear();
    m_interactObjectNeedDelete.clear();
    m_teammateList.clear();
    m_playerBetrayList.clear();
    m_iCliquePlayerObjCount = 0;
    m_iCliqueComputerObjCount = 0;
    m_disposing = false;
    if (s_statics.instance == this) {
        // The battle-wide spawn state and the attribute registry point at this battle's objects: none
        // of it may outlive the battle (the next one starts from a clean slate as well).
        s_statics.enemyCount = 0;
        s_statics.enemyLimitCount = 0;
        s_statics.envetProcessingCount = 0;
        s_statics.enemyWaitToVisibleList.clear();
        s_statics.objectWaitToTeleport.clear();
        SpecialAttribute::s_statics.enemySpecailAttributesCentre.reset();
        s_statics.instance.Reset();
    }
}

// ---- Reading ----

Player* GameBattle::GetPlayer(int index) const {
    if (index == -1) return m_player;
    if (index >= 0 && static_cast<std::size_t>(index) < m_teammateList.size())
        return m_teammateList[static_cast<std::size_t>(index)];
    return nullptr;
}

std::vector<QelActiveObject*> GameBattle::GetTeammateList(Clique clique) const {
    if (clique == Clique::Player) return m_cliquePlayerList;
    if (clique == Clique::Computer) return m_cliqueComputerList;
    engine::Log::Warning("WARNING!! -------- GetTeammateList!!");
    return {};
}

std::vector<Player*> GameBattle::GetAllTeammateList() const {
    std::vector<Player*> heroes;
    for (QelActiveObject* obj : m_cliquePlayerList)
        if (Player* hero = AsHero(obj)) heroes.push_back(hero);
    return heroes;
}

QelActiveObject* GameBattle::GetPlayerByIndex(int index) const {
    // Bounded by the list as well as by the count, which callers may have let drift.
    if (index < 0 || index >= m_iCliquePlayerObjCount ||
        static_cast<std::size_t>(index) >= m_cliquePlayerList.size())
        return nullptr;
    return m_cliquePlayerList[static_cast<std::size_t>(index)];
}

QelActiveObject* GameBattle::GetComputerObjByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_cliqueComputerList.size()) return nullptr;
    return m_cliqueComputerList[static_cast<std::size_t>(index)];
}

Player* GameBattle::GetTeammateByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_teammateList.size()) return nullptr;
    return m_teammateList[static_cast<std::size_t>(index)];
}

Player* GameBattle::GetPlayerBySiteNum(int siteNum) const {
    for (QelActiveObject* obj : m_cliquePlayerList)
        if (Player* hero = AsHero(obj); hero && hero->playerData && hero->playerData->siteNum == siteNum)
            return hero;
    return nullptr;
}

Player* GameBattle::GetPlayerBySquadSite(int siteNum) const {
    for (QelActiveObject* obj : m_cliquePlayerList)
        if (Player* hero = AsHero(obj); hero && hero->m_squadSite == siteNum) return hero;
    return nullptr;
}

Player* GameBattle::GetBetrayPlayerBySquadSite(int siteNum) const {
    for (Player* hero : m_playerBetrayList)
        if (hero && hero->m_squadSite == siteNum) return hero;
    return nullptr;
}

// ---- Target queries ----

std::vector<QelActiveObject*> GameBattle::GetTargetList(Clique clique) const {
    if (clique == Clique::Computer) return m_cliquePlayerList;
    if (clique == Clique::Player) return m_cliqueComputerList;
    engine::Log::Error("Get target list error!! : " + CliqueText(clique));
    return {};
}

int GameBattle::GetTargetCount(Clique clique) const {
    if (clique == Clique::Computer) return m_iCliquePlayerObjCount;
    if (clique == Clique::Player) return m_iCliqueComputerObjCount;
    engine::Log::Error("Get target count error!! : " + CliqueText(clique));
    return 0;
}

QelActiveObject* GameBattle::GetNearestObjFromComputerList(const engine::Vector3& position,
                                                           float& distance) const {
    QelActiveObject* best = nullptr;
    float bound = std::numeric_limits<float>::infinity();
    for (QelActiveObject* obj : m_cliqueComputerList) {
        if (!(obj && obj->IsTargetable())) continue;
        const float d = SqrDistance(PositionOf(obj), position);
        if (d < bound) {
            best = obj;
            bound = d;
            distance = d;
        }
    }
    return best;
}

QelActiveObject* GameBattle::GetNearestObjFromPlayerList(const engine::Vector3& position,
                                                         bool playerOnly) const {
    if (playerOnly || m_teammateList.empty()) return m_player;
    // Only living, visible teammates count; without one the controlled hero is the target.
    QelActiveObject* best = nullptr;
    float bound = std::numeric_limits<float>::infinity();
    for (Player* mate : m_teammateList) {
        if (!(mate && mate->IsTargetable())) continue;
        const float d = SqrDistance(PositionOf(mate), position);
        if (d < bound) {
            best = mate;
            bound = d;
        }
    }
    return best ? best : m_player;
}

QelActiveObject* GameBattle::GetNearestObjFromTargetList(const engine::Vector3& position,
                                                         Clique clique) const {
    if (clique == Clique::Player) {
        float unused = 0.0f;
        return GetNearestObjFromComputerList(position, unused);
    }
    if (clique == Clique::Computer) return m_player;
    engine::Log::Error("Get nearest obj from target list error!!");
    return nullptr;
}

QelActiveObject* GameBattle::GetNearestObjFromTargetList(Character* source) const {
    if (!source) return nullptr;
    // A valid locked target of the other side stays.
    if (QelActiveObject* locked = source->lockedTarget;
        (locked && locked->IsTargetable()) && locked->clique != source->clique)
        return locked;
    if (source->clique == Clique::Player) {
        float unused = 0.0f;
        return GetNearestObjFromComputerList(PositionOf(source), unused);
    }
    if (source->clique == Clique::Computer) {
        const int r = engine::Random::Range(0, 100);
        source->lockedTarget = GetNearestObjFromPlayerList(PositionOf(source), r < 60);
        return source->lockedTarget;
    }
    engine::Log::Error("Get nearest obj from target list error!!");
    return nullptr;
}

QelActiveObject* GameBattle::GetNearestObjFromTargetListWithDistance(Character* source,
                                                                     float& distance) const {
    if (!source) return nullptr;
    if (QelActiveObject* locked = source->lockedTarget; (locked && locked->IsTargetable())) {
        distance = SqrDistance(PositionOf(locked), PositionOf(source));
        return locked;
    }
    if (source->clique == Clique::Player) return GetNearestObjFromComputerList(PositionOf(source), distance);
    if (source->clique == Clique::Computer) {
        const int r = engine::Random::Range(0, 100);
        source->lockedTarget = GetNearestObjFromPlayerList(PositionOf(source), r < 60);
        return source->lockedTarget;
    }
    engine::Log::Error("Get nearest obj from target list error!!");
    return nullptr;
}

QelActiveObject* GameBattle::GetRandomObjFromTargetList(Character* source, bool noControl) const {
    if (!source) return nullptr;
    if (source->clique == Clique::Player) {
        // Drawn among the enemies that can still be hit.
        std::vector<QelActiveObject*> candidates;
        for (QelActiveObject* obj : m_cliqueComputerList)
            if ((obj && obj->IsTargetable())) candidates.push_back(obj);
        if (candidates.empty()) return nullptr;
        return candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    if (source->clique == Clique::Computer) {
        const int n = static_cast<int>(m_cliquePlayerAliveList.size());
        if (n < 1) return nullptr;
        if (!noControl) return m_cliquePlayerAliveList[static_cast<std::size_t>(engine::Random::Range(0, n))];
        if (n < 2) return nullptr;
        const int i = engine::Random::Range(1, n);
        QelActiveObject* drawn = m_cliquePlayerAliveList[static_cast<std::size_t>(i)];
        if (drawn != m_player) return drawn;
        return m_cliquePlayerAliveList[static_cast<std::size_t>(i + 1 == n ? 0 : i + 1)];
    }
    engine::Log::Error("Get random obj from target list error!!");
    return nullptr;
}

// ---- Hero control ----

void GameBattle::ChangeCurrentContorlPlayer(Player* player) {
    if (!player || player == m_player || !player->Alive()) return;
    Player* previous = m_player;
    if (previous) AddToTeammateList(previous);
    m_player = player;
    // Outside squad mode the camera flies to the new hero.
    if (!DataCenter::Save().squadMode) {
        player->CurrentController(true);
        SetCameraMoveAndZoomIn(player, 4.5f - m_cameraViewDisY, 0.1f, 0.45882353f);
        if (previous) previous->CurrentController(false);
    }
    RemoveFromTeammateList(player);
}

void GameBattle::SetTeammateToCurrentControlPlayer(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_teammateList.size())
        ChangeCurrentContorlPlayer(m_teammateList[static_cast<std::size_t>(index)]);
}

void GameBattle::ChangeCurrentControlPlayerByIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_teammateList.size()) return;
    for (std::size_t i = 0; i < m_teammateList.size(); ++i)
        if (m_teammateList[i] && m_teammateList[i]->heroIndex == index)
            ChangeCurrentContorlPlayer(m_teammateList[i]);
}

Player* GameBattle::GetCurrentSelectPlayer(const std::vector<BUIInput>& inputs) const {
    engine::Camera* camera = GetCamera();
    if (!camera) return nullptr;
    for (const BUIInput& input : inputs) {
        if (input.inputType != BUIInput::InputType::Began) continue;
        const engine::Ray ray = camera->ScreenPointToRay({input.position.x, input.position.y, 0.0f});
        // Nearest first; only an active hero counts.
        std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray, 100.0f, GameLayer::BitPlayer);
        std::stable_sort(
            hits.begin(), hits.end(),
            [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
        for (const engine::RaycastHit& hit : hits) {
            if (!hit.collider || !hit.collider->GetObject().ActiveInHierarchy()) continue;
            return QelObjectStub::GetObject<Player>(&hit.collider->GetObject());
        }
    }
    return nullptr;
}

engine::Camera* GameBattle::GetCamera() const {
    if (engine::SceneObject* model = mainCameraModel.Get())
        if (auto* camera = model->GetComponent<engine::Camera>()) return camera;
    return engine::Camera::Main();
}

}  // namespace VornQel
