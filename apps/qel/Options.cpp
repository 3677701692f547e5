/*
 * Turns the argument list into an Options in one pass and holds the help text. An argument that
 * starts with two dashes is split at its equals sign, then handled as a flag, a file option or a
 * number option. The first mistake ends the pass with a message; what earlier arguments set stays
 * in the caller's Options. Fields that no argument names keep the values the caller passed in.
 */
#include "qel/Options.h"

#include <charconv>
#include <limits>
#include <optional>

namespace qelapp {
namespace {

// A whole number from 0 to max; nothing when the text is empty, has anything else in it, or is larger.
std::optional<long> WholeNumber(const std::string& text, long max) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail. "300x" parses as
    // 300 but leaves ptr at the x, and a number too large for a long is reported through ec.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0 || value > max) return std::nullopt;
    return value;
}

}  // namespace

const char* OptionsHelp() {
    return "  --tour            play a scripted tour of the whole game from the first run on, printing a\n"
           "                    line per scene, battle and reward, then stay on the home screen (default)\n"
           "  --no-tour         only boot, then stay on the screen the boot ends on\n"
           "  --frames N        run N frames, then quit (a bounded headless run)\n"
           "  --autoclick FILE  click the objects whose paths FILE lists (one a line) whenever they are\n"
           "                    shown and no tour is playing\n"
           "  --parent PID      quit once the process PID is gone (scripts/run passes its own)\n"
           "  --uncapped        step frames of the target frame rate's length without waiting between\n"
           "                    them (for measuring); while a request is out a frame waits for it\n"
           "  --log FILE        write the engine log to FILE (emptied first) instead of standard error\n"
           "  --data-folder     print the user data folder the configuration names, and quit\n"
           "  --help            show this text\n"
           "An option's value may also follow an equals sign: --frames=300.\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (name.rfind("--", 0) == 0) {
            // Only the first equals sign splits: --log=a=b gives the value "a=b". "--log=" gives a
            // value that is present but empty, which is not the same as a missing one.
            if (const auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        if (name == "--help" || name == "-h" || name == "--tour" || name == "--no-tour" ||
            name == "--uncapped" || name == "--data-folder") {
            if (value) {
                error = name + " takes no value";
                return false;
            }
            if (name == "--tour" || name == "--no-tour")
                out.tour = name == "--tour";
            else if (name == "--uncapped")
                out.uncapped = true;
            else if (name == "--data-folder")
                out.dataFolder = true;
            else
                out.help = true;
            continue;
        }
        const bool number = name == "--frames" || name == "--parent";
        if (!number && name != "--autoclick" && name != "--log") {
            // The whole argument is quoted, with any "=value" part; a plain word without dashes
            // ends here too.
            error = "unknown option " + args[i];
            return false;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, so "--log --tour" names a file
            // "--tour". Stepping i keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (name == "--autoclick" || name == "--log") {
            if (value->empty()) {
                error = name + " needs a file name";
                return false;
            }
            (name == "--log" ? out.logFile : out.clickFile) = *value;
            continue;
        }
        // The parent's id is held to the range of an int although its field is a long.
        const long max =
            name == "--parent" ? long{std::numeric_limits<int>::max()} : std::numeric_limits<long>::max();
        const std::optional<long> n = WholeNumber(*value, max);
        // Zero is refused for --parent only; "--frames 0" is accepted.
        if (!n || (name == "--parent" && *n == 0)) {
            error = name + " needs a whole number" + (name == "--parent" ? " above 0" : "") + " up to " +
                    std::to_string(max) + ", not \"" + *value + "\"";
            return false;
        }
        (name == "--frames" ? out.frames : out.parent) = *n;
    }
    return true;
}

}  // namespace qelapp
