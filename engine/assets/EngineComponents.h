#pragma once
// Documents name component types; a type must be registered before a document that names it loads.

namespace engine {

// The engine's own component types.
void RegisterEngineComponents();

}  // namespace engine
