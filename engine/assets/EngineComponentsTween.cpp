/*
 * Enters the tween types, along with PlayTween and PlaySound, in ComponentRegistry. A new tween
 * type needs its own Of call here before documents can name it.
 */
#include "engine/assets/EngineComponents.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Tween.h"

namespace engine {

void RegisterTweenComponents() {
    ComponentRegistry::Of<ui::TweenAlpha>();
    ComponentRegistry::Of<ui::TweenColor>();
    ComponentRegistry::Of<ui::TweenPosition>();
    ComponentRegistry::Of<ui::TweenRotation>();
    ComponentRegistry::Of<ui::TweenScale>();
    ComponentRegistry::Of<ui::TweenTransform>();
    ComponentRegistry::Of<ui::PlayTween>();
    ComponentRegistry::Of<ui::PlaySound>();
}

}  // namespace engine
