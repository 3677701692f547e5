#pragma once
// The older immediate-mode form of the battle minimap, which nothing in the game uses: it draws the rooms,
// the controlled hero, the teammates and the "Target" object itself each GUI pass from the texture
// "Minimap/minimapTex", in a whole-map layout or a window that scrolls with the hero, with a button that
// switches between the two. Each pass's boxes are kept as data (nothing is drawn headless).
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace VornQel {

class Player;

class Minimap : public engine::Component {
    ENGINE_COMPONENT(Minimap)
public:
    // One textured box of a pass: screen rectangle, texture coordinates and colour.
    struct Box {
        engine::Rect rect;
        engine::Rect uv;
        engine::Color color;
    };

    std::vector<engine::Ref<engine::SceneObject>> m_rooms;
    engine::Rect m_sceneSize;
    engine::Rect m_viewSize;
    engine::Vector2 m_viewPos;
    engine::Vector2 m_playerPos;
    bool m_bOverall = true;
    std::vector<Player*> m_allyMarks;
    engine::Ref<engine::SceneObject> m_targetMark;
    float m_scale = 1.0f;
    engine::Rect m_oringinalView;
    std::shared_ptr<engine::Texture2D> m_texturePack;

    // A pixel rectangle of the texture as texture coordinates (v from the bottom).
    engine::Rect Region(float x, float y, float width, float height) const;
    const std::vector<Box>& LastPass() const { return m_boxes; }

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    std::vector<Box> m_boxes;
};

}  // namespace VornQel
