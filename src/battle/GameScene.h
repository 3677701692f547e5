#pragma once
// The level's grid of unit cells: 40 x 40 cells of 1 x 1 on the ground plane from basePosition, cell
// (x, y) running along world x and z. One instance per scene.
#include "engine/core/SceneObject.h"

namespace VornQel {

class GameScene : public engine::Component {
    ENGINE_COMPONENT(GameScene)
public:
    static constexpr int CellCountX = 40;
    static constexpr int CellCountY = 40;
    static constexpr float CellSizeX = 1.0f;
    static constexpr float CellSizeY = 1.0f;

    engine::Vector3 basePosition;  // corner of cell (0, 0)

    // The scene's grid, or nullptr.
    static GameScene* Instance() { return s_statics.instance.Get(); }
    engine::Vector3 GetCellPosition(int cellX, int cellY) const;
    int GetPositionCellX(const engine::Vector3& position) const;
    int GetPositionCellY(const engine::Vector3& position) const;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeDescriber<GameScene>& d) {
        d.Param("basePosition", &GameScene::basePosition);
    }

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<GameScene> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline GameScene::Statics GameScene::s_statics;
inline void GameScene::ResetStatics() { s_statics = {}; }

}  // namespace VornQel
