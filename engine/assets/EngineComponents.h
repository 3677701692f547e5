#pragma once
// Documents name component types; a type must be registered before a document that names it loads.

namespace engine {

// The engine's own component types.
void RegisterEngineComponents();

// The families RegisterEngineComponents registers, one source file each: the registration instantiates
// every type's parameter parsers, and spread over several files that work compiles in parallel.
void RegisterWorldComponents();    // animation, audio and rendering
void RegisterPhysicsComponents();  // physics and navigation
void RegisterWidgetComponents();   // widgets, roots, panels and events
void RegisterControlComponents();  // buttons, toggles, sliders, text fields and lists
void RegisterTweenComponents();    // tweens and their players
void RegisterScrollComponents();   // layouts, scrolling, spring panels and drag and drop

}  // namespace engine
