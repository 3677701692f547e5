/*
 * Builds the minimap from the scene in Start() and afterwards only moves, hides or repaints marks.
 * The order in Start() matters: the rooms give the scale and the bounds, these give the map's
 * size, Layout() turns that into the map's place in the pane, and only then can walkways and spawn
 * points be placed. The parts named "room", "ally" and "spawnPoint" are templates that are copied
 * and then destroyed. The static calls reach the pane through s_statics.instance and work on
 * m_spawnPointTex, which holds the marks and also serves as the count of points left.
 */
#include "battle_ui/MinimapPane.h"

#include <algorithm>
#include <cmath>

#include "battle/EnemySpawnPoint.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "battle_ui/HudLookups.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace VornQel {
namespace {

// Passes null through, so the result of a failed child look-up can be handed in directly.
engine::ui::Sprite* SpriteOf(engine::SceneObject* o) {
    return o ? o->GetComponent<engine::ui::Sprite>() : nullptr;
}

// A copy of a template child under the template's parent, named and at scale 1.
engine::SceneObject* CopyOf(engine::SceneObject& templ, const char* name, engine::SceneObject& parent) {
    engine::SceneObject* copy = engine::Instantiate(templ, &parent);
    copy->Name(name);
    copy->GetTransform().LocalScale({1.0f, 1.0f, 1.0f});
    return copy;
}

}  // namespace

void MinimapPane::Start() {
    engine::SceneObject& pane = GetObject();
    // Rooms and the scale.
    m_rooms.clear();
    for (engine::SceneObject* room : engine::SceneObject::FindObjectsWithTag("NodeGroup"))
        m_rooms.emplace_back(room);
    // The screen factor grows from 1 at 960 pixels to 1.5 at 1440 and stays there; 1200 pixels
    // give 1.25.
    const float screen = std::max(1.0f, std::min(1.5f, static_cast<float>(engine::Screen::Width()) / 960.0f));
    float rootScale = 1.0f;
    if (!m_rooms.empty()) {
        // The level's root may be scaled, which enlarges its world positions. Dividing by that
        // scale keeps the map's size unaffected by it.
        rootScale = m_rooms.front()->GetTransform().Root().LocalScale().x;
    } else {
        engine::Log::Warning("MinimapPane: no room tagged NodeGroup");
    }
    // With a screen factor of 1.25 and a root scale of 2 this is 1.25 * 1.4 / 2 = 0.875. A root
    // scale of 0 counts as 1 to avoid the division by zero.
    m_scale = screen * 1.4f / (rootScale != 0.0f ? rootScale : 1.0f);
    // The level's bounds and walkways.
    float minX = 9999.9f, minZ = 9999.9f, maxX = -9999.9f, maxZ = -9999.9f;
    ReadRooms(minX, minZ, maxX, maxZ);
    // Without rooms the starting limits are still inverted and would make a map 19999.8 units wide
    // before scaling.
    if (m_rooms.empty()) minX = minZ = maxX = maxZ = 0.0f;
    m_oringinalView = engine::Rect(minX, minZ, std::fabs(maxX - minX), std::fabs(maxZ - minZ));
    m_sceneSize = engine::Rect(m_oringinalView.x * m_scale, m_oringinalView.y * m_scale,
                               m_oringinalView.width * m_scale, m_oringinalView.height * m_scale);
    m_viewSize = engine::Rect(static_cast<float>(engine::Screen::Width()) - 160.0f, 20.0f, 120.0f, 120.0f);
    m_viewPos = {};
    if (engine::SceneObject* target = engine::SceneObject::FindWithTag("Target")) m_targetObj = target;
    // The m_viewSize that either call sets is in screen terms and is replaced by Layout() below;
    // the mode flag is what lasts.
    if (m_bOverall)
        StateToOverall();
    else
        StateToScroll();
    // The parts, and the teammate marks.
    engine::SceneObject* room = pane.FindChild("room");
    engine::SceneObject* ally = pane.FindChild("ally");
    engine::SceneObject* spawnPoint = pane.FindChild("spawnPoint");
    m_palyer = pane.FindChild("player");
    m_allyMarksTex.clear();
    if (ally) {
        // The copies hang beside the template, so they share its coordinate space.
        engine::SceneObject& parent = ally->Parent() ? *ally->Parent() : pane;
        for (int i = 0; i < m_allyBuffNum; ++i) {
            engine::SceneObject* mark = CopyOf(*ally, "allyMark", parent);
            // A mark stays hidden until Update() gives it a teammate, so a squad of three leaves
            // the spare ones unseen.
            mark->SetActive(false);
            m_allyMarksTex.emplace_back(SpriteOf(mark));
        }
        // The template goes once the copies exist, otherwise it would stay on the map as a mark
        // that nothing moves.
        engine::DestroyImmediate(ally);
    }
    // Has to come before any mark is placed, as the positions below start from the m_viewSize it
    // sets.
    Layout();
    if (room) {
        for (const WalkwayInfo& w : m_walkwayMarks) {
            engine::SceneObject* mark = CopyOf(*room, "room", pane);
            mark->GetTransform().LocalEulerAngles({0.0f, 0.0f, w.rotationY});
            // The rectangle's x and y are the walkway's centre, scaled and taken relative to the
            // map's lower left corner, the same mapping as in ToPane(). World depth becomes the
            // sprite's height.
            const engine::Rect r(w.bound.x * m_scale - m_sceneSize.x, w.bound.y * m_scale - m_sceneSize.y,
                                 w.bound.width * m_scale, w.bound.height * m_scale);
            mark->GetTransform().LocalPosition({m_viewSize.x + r.x, m_viewSize.y + r.y, 0.0f});
            if (engine::ui::Sprite* s = SpriteOf(mark)) {
                s->Width(static_cast<int>(r.width));
                s->Height(static_cast<int>(r.height));
            }
        }
        engine::DestroyImmediate(room);
    }
    // Called even when the template is null, because the points must be counted with or without
    // marks.
    PlaceSpawnPoints(spawnPoint);
}

// Widens the caller's limits by each room's renderer bounds and collects the walkways in the same
// pass. A room without a renderer leaves the limits alone but still hands over its walkways.
void MinimapPane::ReadRooms(float& minX, float& minZ, float& maxX, float& maxZ) {
    m_walkwayMarks.clear();
    for (const engine::Ref<engine::SceneObject>& r : m_rooms) {
        engine::SceneObject* room = r.Get();
        if (!room) continue;
        const engine::Renderer* renderer = room->GetComponent<engine::Renderer>();
        // The renderer on the room itself is preferred; one below it serves only as a fallback.
        if (!renderer) renderer = room->GetComponentInChildren<engine::Renderer>();
        if (renderer) {
            const engine::Bounds b = renderer->WorldBounds();
            minX = std::min(minX, b.Min().x);
            minZ = std::min(minZ, b.Min().z);
            maxX = std::max(maxX, b.Max().x);
            maxZ = std::max(maxZ, b.Max().z);
        }
        // The walkways beside the room become marks; their objects are not needed in the battle.
        engine::SceneObject* parent = room->Parent();
        engine::SceneObject* walkway = parent ? parent->FindChild("WalkWay") : nullptr;
        // Rooms under one parent share its walkway object. The first of them takes it, and the
        // later ones find nothing, so no walkway is marked twice.
        if (!walkway) continue;
        const engine::Vector3 rootScale = room->GetTransform().Root().LocalScale();
        for (const engine::BoxCollider* box : walkway->GetComponentsInChildren<engine::BoxCollider>(true)) {
            const engine::Transform& t = box->GetTransform();
            const engine::Vector3 at = t.Position();
            WalkwayInfo info;
            const engine::Vector3 size = box->m_size.Get();
            // The collider's own size is brought to world units by the root's scale: a size of 4
            // under a root scale of 2 gives 8.
            info.bound = engine::Rect(at.x, at.z, size.x * rootScale.x, size.z * rootScale.z);
            info.rotationY = t.EulerAngles().y;
            m_walkwayMarks.push_back(info);
        }
        // Destroyed only after the loop, since the colliders read there belong to it.
        engine::DestroyImmediate(walkway);
    }
}

void MinimapPane::StateToOverall() {
    m_viewPos = {};
    m_bOverall = true;
    m_sceneSize = engine::Rect(m_oringinalView.x * m_scale, m_oringinalView.y * m_scale,
                               m_oringinalView.width * m_scale, m_oringinalView.height * m_scale);
    m_viewSize = engine::Rect(static_cast<float>(engine::Screen::Width()) - m_sceneSize.width - 40.0f, 20.0f,
                              m_sceneSize.width, m_sceneSize.height);
}

void MinimapPane::StateToScroll() {
    m_bOverall = false;
    m_viewSize = engine::Rect(static_cast<float>(engine::Screen::Width()) - 160.0f, 20.0f, 120.0f, 120.0f);
}

void MinimapPane::Layout() {
    // The map lies 10 units inside the pane's corner; the background takes the map and a margin.
    const float w = m_sceneSize.width, h = m_sceneSize.height;
    // The origin is the pane's top right corner, so the map lies at negative coordinates: one of
    // 200 by 150 starts at (-210, -160) and ends at (-10, -10).
    m_viewSize = engine::Rect(-w - 10.0f, -h - 10.0f, w, h);
    if (engine::SceneObject* bg = GetObject().FindChild("bg")) {
        // A map 200 wide puts the background's centre at x -110 with a width of 210, which leaves
        // 5 units on each side.
        bg->GetTransform().LocalPosition({m_viewSize.x + w / 2.0f, m_viewSize.y + h / 2.0f, 0.0f});
        if (engine::ui::Sprite* s = SpriteOf(bg)) {
            s->Width(static_cast<int>(w + 10.0f));
            s->Height(static_cast<int>(h + 10.0f));
        }
    }
}

// Fills m_spawnPointTex and m_mainPointPosition from the points under the chain object. Without
// that object both stay empty, and the template is still destroyed.
void MinimapPane::PlaceSpawnPoints(engine::SceneObject* templ) {
    m_spawnPointTex.clear();
    m_mainPointPosition.clear();
    engine::SceneObject* root = engine::SceneObject::Find("EnemySpawnPoint");
    engine::SceneObject* chain = root ? root->FindChild("SpawnPointChain") : nullptr;
    if (chain) {
        for (EnemySpawnPointMain* point : chain->GetComponentsInChildren<EnemySpawnPointMain>(false)) {
            const engine::Vector3 at = point->GetTransform().Position();
            engine::ui::Sprite* sprite = nullptr;
            if (templ) {
                engine::SceneObject* mark =
                    CopyOf(*templ, "spawnPoint", templ->Parent() ? *templ->Parent() : GetObject());
                mark->GetTransform().LocalPosition(ToPane(at.x, at.z));
                sprite = SpriteOf(mark);
            }
            // A point without a mark object still counts towards the win.
            m_spawnPointTex[point->GetObject().InstanceId()] = engine::Ref<engine::ui::Sprite>(sprite);
            m_mainPointPosition.emplace(point->storyPoint, at);  // the first position of a story point stays
        }
    }
    if (templ) engine::DestroyImmediate(templ);
}

// World x maps to pane x and world z to pane y, both growing the same way. At scale 2, for a level
// from x -50 to 50, m_viewSize.x is -210 and m_sceneSize.x is -100, so world x 0 lands at -110,
// the middle of the map.
engine::Vector3 MinimapPane::ToPane(float x, float z) const {
    return {m_viewSize.x + x * m_scale - m_sceneSize.x, m_viewSize.y + (z * m_scale - m_sceneSize.y), 0.0f};
}

void MinimapPane::Update() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    // The teammates of the first frame.
    if (!m_allysTaken) {
        // The list is a snapshot: a teammate who joins after this frame gets no mark.
        m_allysObj = battle->GetTeammateList();
        m_allysTaken = true;
    }
    // The hero mark with its heading.
    Player* hero = battle->GetPlayer();
    engine::SceneObject* mark = m_palyer.Get();
    if (hero && hero->GetTransform() && mark) {
        const engine::Vector3 p = hero->GetTransform()->Position();
        m_playerPos = {p.x, p.z};
        mark->GetTransform().LocalPosition(ToPane(p.x, p.z));
        // A positive yaw turns world z towards x, which on the map is y towards x. That is a
        // negative turn about the pane's z axis, hence the sign.
        mark->GetTransform().LocalEulerAngles({0.0f, 0.0f, -hero->GetTransform()->EulerAngles().y});
    }
    // The teammates not under control, while marks remain.
    std::size_t i = 0;
    for (Player* ally : m_allysObj) {
        if (i >= m_allyMarksTex.size()) break;
        if (!ally || ally->m_bCurrentController || !ally->GetTransform()) continue;
        engine::ui::Sprite* sprite = m_allyMarksTex[i].Get();
        // Advances only for teammates that qualify, so marks are filled from the front: with the
        // first of three under control, the second takes mark 0 and the third mark 1. Marks
        // therefore belong to no fixed teammate. One without a sprite still uses up its place.
        i += 1;
        if (!sprite) continue;
        const engine::Vector3 p = ally->GetTransform()->Position();
        engine::Vector3 at = ToPane(p.x, p.z);
        // Shifts by half the sprite's size; a sprite 16 wide moves 8 to the left.
        at.x -= static_cast<float>(sprite->Width()) / 2.0f;
        at.y -= static_cast<float>(sprite->Height()) / 2.0f;
        sprite->GetObject().SetActive(true);
        sprite->GetTransform().LocalPosition(at);
    }
}

// With a pane the count is the size of m_spawnPointTex, which Start() fills, so it has meaning
// only after that. The scene search runs only when there is no pane.
int MinimapPane::GetSpawnPointLeftCount() {
    if (MinimapPane* pane = s_statics.instance.Get()) return static_cast<int>(pane->m_spawnPointTex.size());
    int left = 0;
    for (EnemySpawnPointMain* point : engine::SceneObject::FindObjectsOfType<EnemySpawnPointMain>())
        if (!point->isFinished()) left += 1;
    return left;
}

void MinimapPane::SetSpawnPointEnable(std::int64_t objectId, bool enable) {
    MinimapPane* pane = s_statics.instance.Get();
    if (!pane) return;
    auto it = pane->m_spawnPointTex.find(objectId);
    if (it == pane->m_spawnPointTex.end()) return;
    if (engine::ui::Sprite* s = it->second.Get()) s->GetObject().SetActive(enable);
    // The entry goes for either value of enable, so each first call for a point lowers the count
    // by one, and later calls for that id do nothing. The recorded story position is kept.
    pane->m_spawnPointTex.erase(it);
}

void MinimapPane::SetSpawnPointInBattle(std::int64_t objectId) {
    MinimapPane* pane = s_statics.instance.Get();
    if (!pane) return;
    auto it = pane->m_spawnPointTex.find(objectId);
    if (it == pane->m_spawnPointTex.end()) return;
    // The entry stays in the map, because a point whose fight has started is not yet cleared.
    if (engine::ui::Sprite* s = it->second.Get()) s->SpriteName("pic_decal006");
}

engine::Vector3 MinimapPane::GetCurrentMainPointPosition() {
    MinimapPane* pane = s_statics.instance.Get();
    if (!pane || pane->m_mainPointPosition.empty()) return {};
    auto it = pane->m_mainPointPosition.find(GameBattle::s_statics.storyPoint);
    if (it != pane->m_mainPointPosition.end()) return it->second;
    if (!pane->m_missingMainPointTold) {
        // Set before logging and never reset here, which limits the warning to one for each pane.
        pane->m_missingMainPointTold = true;
        engine::Log::Warning("GetCurrentMainPointPosition!!!!!!!!!!!!!");
    }
    return {};
}

}  // namespace VornQel
