#pragma once
// The game's component types, registered once at start-up so that scene and template documents can
// name them.

namespace VornQel {

// The engine's component types, then every folder's below.
void RegisterGameComponents();

// Each folder registers its own types in its <Folder>Components.cpp; a new component type goes there.
void RegisterDataComponents();      // clocks and the currency display
void RegisterSoundComponents();     // sound managers, events, limits and rules
void RegisterUIComponents();        // scene flow, dialogs, popups and screen effects
void RegisterNetComponents();       // the dispatcher, update checks, the account panels, adverts
void RegisterHomeComponents();      // the home screen's controls
void RegisterBattleComponents();    // the battle, its scene, spawn points, triggers and stubs
void RegisterCombatComponents();    // effects, buffs, pools, hit volumes and bullets
void RegisterBattleUIComponents();  // the battle HUD
void RegisterTeamComponents();      // the team and hero screens

}  // namespace VornQel
