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
};

}  // namespace engine
