#pragma once
// The local store data. It holds nothing of its own: the store's state lives in the player model.

namespace VornQel {

class DataStore {};

}  // namespace VornQel
