#pragma once
// The roster's highlights of a hero model shown as an icon: the selection halo under it and the outline
// of its meshes.
#include "engine/core/SceneObject.h"

namespace VornQel {

class UtilUIStandbyPlayersInfo {
public:
    // Removes the model's halo (a copy of the template), then adds a new one when asked.
    static void SetPlayerModelHaloEffectVisable(bool show, engine::SceneObject* model,
                                                const engine::SceneObject* haloTemplate);
    // Shown: every active renderer under the model draws its first material and an outline copy of it;
    // hidden: only its first material.
    static void SetPlayerModelOutLineEffectVisable(bool show, engine::SceneObject* model, float width);
};

}  // namespace VornQel
