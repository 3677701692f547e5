/*
 * Enters the basic UI types in ComponentRegistry: widgets and what they draw, the roots and
 * panels, event handling and anchors. Nothing is created here; the calls only make the types
 * available to documents that load later.
 */
#include "engine/assets/EngineComponents.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

void RegisterWidgetComponents() {
    ComponentRegistry::Of<ui::Widget>();
    ComponentRegistry::Of<ui::Label>();
    ComponentRegistry::Of<ui::Sprite>();
    ComponentRegistry::Of<ui::Root>();
    ComponentRegistry::Of<ui::Panel>();
    ComponentRegistry::Of<ui::Texture>();
    ComponentRegistry::Of<ui::EventListener>();
    ComponentRegistry::Of<ui::EventCamera>();
    ComponentRegistry::Of<ui::HitArea>();
    ComponentRegistry::Of<ui::Anchor>();
}

}  // namespace engine
