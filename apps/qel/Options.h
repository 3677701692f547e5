#pragma once
// The client's command line. Every option with a value takes it as the next argument ("--frames 3") or
// after an equals sign ("--frames=3").
#include <string>
#include <vector>

namespace qelapp {

struct Options {
    long frames = -1;  // -1: no limit
    std::string clickFile;
    long parent = -1;         // the process whose end ends the client; -1: none
    bool tour = true;         // play the scripted tour of the game after the boot
    bool uncapped = false;    // frames of the target frame rate's length, with no sleep between them
    std::string logFile;      // the engine log's file; empty: standard error
    bool dataFolder = false;  // print the user data folder and quit
    bool help = false;
};

// False with a message naming the option on an unknown option, a missing value, a value that is not a
// whole number within range, or a value given to an option that takes none. Of --tour and --no-tour the
// last one given counts.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

// The option lines of the help text.
const char* OptionsHelp();

}  // namespace qelapp
