/*
 * Makes buttons, toggles, progress bars, sliders, text inputs and text lists known to
 * ComponentRegistry, one Of call per type; a type left out here cannot be named in a document.
 */
#include "engine/assets/EngineComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextList.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterControlComponents() {
    ComponentRegistry::Of<ui::Button>();
    ComponentRegistry::Of<ui::ImageButton>();
    ComponentRegistry::Of<ui::Toggle>();
    ComponentRegistry::Of<ui::ProgressBar>();
    ComponentRegistry::Of<ui::Slider>();
    ComponentRegistry::Of<ui::Input>();
    ComponentRegistry::Of<ui::TextList>();
}

}  // namespace engine
