/*
 * Registers the scene's grid and converts between cells and world positions relative to
 * basePosition.
 */
#include "battle/GameScene.h"

#include <cmath>

namespace VornQel {

void GameScene::Awake() {
    s_statics.instance = this;
    // The grid lies a hair under the ground so that it never covers it.
    const engine::Vector3 home{0.0f, -0.0001f, 0.0f};
    if (GetTransform().Position() != home) GetTransform().Position(home);
}

void GameScene::OnDestroy() {
    // A grid destroyed after another has registered must not clear the newer one.
    if (s_statics.instance.Get() == this) s_statics.instance = nullptr;
}

engine::Vector3 GameScene::GetCellPosition(int cellX, int cellY) const {
    return basePosition + engine::Vector3(static_cast<float>(cellX), -0.29f, static_cast<float>(cellY));
}

// Floor, not a plain cast: 0.3 left of the base gives -1, not 0. Results are not clamped to the
// grid.
int GameScene::GetPositionCellX(const engine::Vector3& position) const {
    return static_cast<int>(std::floor(position.x - basePosition.x));
}

int GameScene::GetPositionCellY(const engine::Vector3& position) const {
    return static_cast<int>(std::floor(position.z - basePosition.z));
}

}  // namespace VornQel
