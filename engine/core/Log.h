#pragma once
// Console logging over spdlog, with a capturing sink for tests.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    enum class Level { Info = 0, Warning = 1, Error = 2 };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(Level level, std::string_view text);

    // Capturing keeps every line in memory until StopCapture; the console still gets them.
    static void StartCapture();
    static void StopCapture();
    static void ClearCaptured();
    static std::vector<Line> Captured();
    // True when a captured line at the level (any level when omitted) contains the text.
    static bool Contains(std::string_view text);
    static bool Contains(Level level, std::string_view text);
    static void SetConsoleEnabled(bool enabled);
    // From now on the lines go to the file at `path` (emptied first) instead of standard error, each one
    // written through as it comes, so that the file can be followed while the program runs. False, with
    // the reason, when the file cannot be opened; the lines then go where they went before. An empty
    // path goes back to standard error.
    static bool WriteToFile(const std::string& path, std::string& error);
};

}  // namespace engine
