#pragma once
// Checks of the configuration that the client reports at start-up without refusing to run.
#include <string>
#include <vector>

namespace qelapp {

// One line per configured cipher key whose length is not the one its kind has (the transport, save-file
// and configuration-cache keys 14 characters, the version-file key 16). A line names the setting and both
// lengths, never the key. An unset or empty transport key (plain bodies) is not reported.
std::vector<std::string> KeyLengthWarnings();

}  // namespace qelapp
