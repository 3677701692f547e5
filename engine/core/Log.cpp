/*
 * Sends each log line through Write, which first stores it when capture is on and then hands it to
 * the current spdlog logger unless console output is off. One LogState, reached through State(),
 * holds the logger, both switches and the captured lines. WriteToFile swaps only the logger, so
 * capture works the same whichever destination is in use.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine {
namespace {

std::shared_ptr<spdlog::logger> ConsoleLogger() {
    // Built once and then shared: stderr_color_mt registers the name with spdlog, and registering
    // it a second time would throw.
    static std::shared_ptr<spdlog::logger> s_console = [] {
        auto logger = spdlog::stderr_color_mt("qel");
        logger->set_pattern("[%l] %v");
        logger->set_level(spdlog::level::info);
        return logger;
    }();
    return s_console;
}

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    bool capturing = false;
    bool console = true;
    std::vector<Log::Line> captured;
};

LogState& State() {
    static LogState state;
    // Filled in on first use, so logging needs no setup call, even from another static's
    // initializer.
    if (!state.logger) state.logger = ConsoleLogger();
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::Write(Level level, std::string_view text) {
    LogState& s = State();
    // Comes before the console check, so lines are still captured while output is switched off.
    if (s.capturing) s.captured.push_back({level, std::string(text)});
    // Gates whichever logger is current, so with output disabled a log file receives nothing
    // either.
    if (!s.console) return;
    switch (level) {
        case Level::Info:
            // The text is passed as an argument, not as the format string, so braces inside it
            // print literally.
            s.logger->info("{}", text);
            break;
        case Level::Warning:
            s.logger->warn("{}", text);
            break;
        case Level::Error:
            s.logger->error("{}", text);
            break;
    }
}

void Log::StartCapture() {
    State().capturing = true;
    State().captured.clear();
}
void Log::StopCapture() { State().capturing = false; }
void Log::ClearCaptured() { State().captured.clear(); }
// Returns a copy, which later logging or clearing does not touch.
std::vector<Log::Line> Log::Captured() { return State().captured; }

// An empty text matches as soon as one line has been captured.
bool Log::Contains(std::string_view text) {
    for (const Line& l : State().captured)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::Contains(Level level, std::string_view text) {
    for (const Line& l : State().captured)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

bool Log::WriteToFile(const std::string& path, std::string& error) {
    LogState& s = State();
    if (path.empty()) {
        s.logger = ConsoleLogger();
        return true;
    }
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        // Not registered with spdlog, so it does not clash with the console logger's name.
        auto logger = std::make_shared<spdlog::logger>("qel", std::move(sink));
        logger->set_pattern("[%l] %v");
        logger->set_level(spdlog::level::info);
        logger->flush_on(spdlog::level::info);
        // Installed last: an spdlog_ex thrown while opening the file leaves the previous logger in
        // place.
        s.logger = std::move(logger);
    } catch (const spdlog::spdlog_ex& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace engine
