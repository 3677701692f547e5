#pragma once
// The old name of combat/CompanionStates.h, kept for callers not yet moved.
#include "combat/CompanionStates.h"
