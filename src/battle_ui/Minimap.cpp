/*
 * Measures the level once, then turns it and the moving marks into a list of textured boxes on
 * each GUI pass. Start() fixes the scale and the map's extent from the room renderers, Update()
 * copies the hero's and teammates' state and works out the scroll offset, and OnGUI() reads all of
 * this to rebuild m_boxes and offers the layout switch. World x runs right on the map and world z
 * runs up, while GUI y runs down, so the conversions to boxes flip z.
 */
#include "battle_ui/Minimap.h"

#include <algorithm>
#include <cmath>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "engine/debug/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace VornQel {

void Minimap::Start() {
    m_texturePack = engine::Texture2D::Load("Minimap/minimapTex");
    // Every room is taken twice, as it always was; the bounds do not change by it.
    m_rooms.clear();
    for (engine::SceneObject* room : engine::SceneObject::FindObjectsWithTag("NodeGroup")) {
        m_rooms.emplace_back(room);
        m_rooms.emplace_back(room);
    }
    // Integer division gives a whole number of pixels per world unit: a screen 1280 wide gives 4,
    // one 1000 wide gives 3, and anything under 640 gives 1.
    m_scale = static_cast<float>(std::max(1, engine::Screen::Width() / 320));
    // The limits start inverted so that the first bounds found replace them.
    float minX = 9999.9f, minZ = 9999.9f, maxX = -9999.9f, maxZ = -9999.9f;
    for (const auto& room : m_rooms) {
        const engine::Renderer* r = room ? room->GetComponent<engine::Renderer>() : nullptr;
        if (!r) continue;
        const engine::Bounds b = r->WorldBounds();
        minX = std::min(minX, b.Min().x);
        minZ = std::min(minZ, b.Min().z);
        maxX = std::max(maxX, b.Max().x);
        maxZ = std::max(maxZ, b.Max().z);
    }
    // Without rooms the inverted limits would remain, so the extent becomes an empty rectangle at
    // the origin.
    if (m_rooms.empty()) minX = minZ = maxX = maxZ = 0.0f;
    m_oringinalView =
        engine::Rect(minX, minZ, std::fabs(minX) + std::fabs(maxX), std::fabs(maxZ) + std::fabs(minZ));
    m_sceneSize = engine::Rect(m_oringinalView.x * m_scale, m_oringinalView.y * m_scale,
                               m_oringinalView.width * m_scale, m_oringinalView.height * m_scale);
    m_viewSize = engine::Rect(static_cast<float>(engine::Screen::Width()) - 160.0f, 20.0f, 120.0f, 120.0f);
    m_targetMark = engine::SceneObject::FindWithTag("Target");
}

void Minimap::Update() {
    GameBattle* battle = GameBattle::Instance();
    if (!battle) return;
    m_allyMarks = battle->GetTeammateList();
    Player* hero = battle->GetPlayer();
    if (!hero || !hero->GetTransform()) return;
    const engine::Vector3 p = hero->GetTransform()->Position();
    // Stored ahead of the m_bOverall return, since the hero's mark moves in both layouts.
    m_playerPos = {p.x, p.z};
    if (m_bOverall) return;
    // The window follows the hero, never past the map's edges.
    const float x = m_viewSize.width / 2.0f + m_sceneSize.x - p.x * m_scale;
    // Half the view minus the hero's flipped map position. With p.z 10, scale 4, a map 400 high
    // and m_sceneSize.y -200, the hero lies at map y 160, and the offset is 60 - 160 = -100.
    const float y = p.z * m_scale - (m_sceneSize.height - (m_viewSize.height / 2.0f - m_sceneSize.y));
    // A map 400 wide in the view of 120 scrolls between 0 and -280.
    m_viewPos.x = std::max(std::min(x, 0.0f), m_viewSize.width - m_sceneSize.width);
    m_viewPos.y = std::max(std::min(y, 0.0f), m_viewSize.height - m_sceneSize.height);
}

engine::Rect Minimap::Region(float x, float y, float width, float height) const {
    // A missing or zero-sized texture counts as one pixel, which avoids a division by zero.
    const float w =
        m_texturePack && m_texturePack->m_width > 0 ? static_cast<float>(m_texturePack->m_width) : 1.0f;
    const float h =
        m_texturePack && m_texturePack->m_height > 0 ? static_cast<float>(m_texturePack->m_height) : 1.0f;
    // In a texture 64 pixels high, a region at y 2 with height 8 starts at v = 1 - 10/64 =
    // 0.84375.
    return {x / w, 1.0f - (y + height) / h, width / w, height / h};
}

void Minimap::OnGUI() {
    m_boxes.clear();
    const float screenW = static_cast<float>(engine::Screen::Width());
    const engine::Rect group = m_bOverall ? engine::Rect(screenW - m_sceneSize.width - 40.0f, 20.0f,
                                                         m_sceneSize.width, m_sceneSize.height)
                                          : m_viewSize;
    // The backdrop over the whole group, then the map inside it at the scroll offset.
    m_boxes.push_back({group, Region(2, 2, 43, 43), engine::Color(0, 0, 0, 0.2f)});
    const engine::Vector2 origin{group.x + m_viewPos.x, group.y + m_viewPos.y};
    // The point becomes the box's top left corner, not its centre. The box spans 1.5 world units,
    // so 6 pixels at scale 4.
    auto mark = [&](float worldX, float worldZ, const engine::Color& color) {
        const float size = 1.5f * m_scale;
        const float x = worldX * m_scale - m_sceneSize.x;
        const float y = m_sceneSize.height - (worldZ * m_scale - m_sceneSize.y);
        m_boxes.push_back({{origin.x + x, origin.y + y, size, size}, Region(47, 2, 8, 8), color});
    };
    for (const auto& room : m_rooms) {
        const engine::Renderer* r = room ? room->GetComponent<engine::Renderer>() : nullptr;
        if (!r) continue;
        const engine::Bounds b = r->WorldBounds();
        const float depth = b.Size().z * m_scale;
        // The flip of the near z side gives the bottom edge of the box; taking off the depth moves
        // up to its top edge, where a GUI rectangle starts.
        const float y = m_sceneSize.height - (b.Min().z * m_scale - m_sceneSize.y) - depth;
        m_boxes.push_back(
            {{origin.x + b.Min().x * m_scale - m_sceneSize.x, origin.y + y, b.Size().x * m_scale, depth},
             Region(48, 3, 6, 6),
             engine::Color(1, 1, 1, 0.05f)});
    }
    mark(m_playerPos.x, m_playerPos.y, engine::Color(1, 0, 0, 0.3f));
    for (Player* ally : m_allyMarks)
        if (ally && ally->GetTransform()) {
            const engine::Vector3 p = ally->GetTransform()->Position();
            mark(p.x, p.z, engine::Color(1, 0, 1, 0.3f));
        }
    if (engine::SceneObject* target = m_targetMark.Get()) {
        const engine::Vector3 p = target->GetTransform().Position();
        mark(p.x, p.z, engine::Color(0, 1, 0, 0.3f));
    }
    // The layout switch at the view's top right corner.
    const engine::Rect button(group.x + group.width - 40.0f, group.y, 40.0f, 40.0f);
    // The group was computed before the button is handled, so a click shows from the next pass on.
    engine::debug::Gui::Window(7301, button, "Minimap", [this](int) {
        if (!engine::debug::Gui::Button(m_bOverall ? "-" : "+")) return;
        m_bOverall = !m_bOverall;
        if (!m_bOverall)
            m_viewSize =
                engine::Rect(static_cast<float>(engine::Screen::Width()) - 160.0f, 20.0f, 120.0f, 120.0f);
        // Update() leaves m_viewPos alone in the whole-map layout, so an old scroll offset would
        // keep the map shifted inside its group.
        m_viewPos = {};
    });
}

}  // namespace VornQel
