/*
 * Copies chestTemplate for each chest and activates the copy, so a template kept inactive still
 * yields an active chest.
 */
#include "battle/RandomRewardManager.h"

namespace VornQel {

engine::SceneObject* RandomRewardManager::CreateChest(const engine::Vector3& position) {
    engine::SceneObject* templ = chestTemplate.Get();
    if (!templ) return nullptr;
    engine::SceneObject* chest = engine::Instantiate(*templ, position, engine::Quaternion::Identity());
    chest->SetActive(true);
    return chest;
}

}  // namespace VornQel
