#pragma once
// The game's process-wide values. A class keeps its mutable statics together in one Statics struct,
// read as s_statics, with a ResetStatics call; each folder resets its own classes in its
// <Folder>Statics.cpp, and a class that gains statics adds its call there.

namespace VornQel {

// Every folder's statics back to what a new process starts with. For tests, which run many in one process.
void ResetProcessStatics();

// Each folder's classes; a folder without mutable statics (characters, team) has none.
void ResetBattleStatics();
void ResetBattleUIStatics();
void ResetCombatStatics();
void ResetDataStatics();
void ResetHomeStatics();
void ResetNetStatics();
void ResetSoundStatics();
void ResetUIStatics();

}  // namespace VornQel
