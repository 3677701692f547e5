#pragma once
// The game's process-wide values. A class keeps its mutable statics together in one Statics struct with
// a ResetStatics call (a new one is added to ResetProcessStatics); the old names of the statics are
// references into that struct.

namespace VornQel {

// Every class's statics back to what a new process starts with. For tests, which run many in one process.
void ResetProcessStatics();

}  // namespace VornQel
