#pragma once
// The game's component types, registered once at start-up so that scene and template documents can
// name them.

namespace VornQel {

void RegisterGameComponents();

}  // namespace VornQel
