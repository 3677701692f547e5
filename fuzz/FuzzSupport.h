#pragma once
// What the fuzz targets share: a quiet log, a private data folder and keys that serve only here, and a
// way to report a broken property as a finding.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/Credentials.h"
#include "engine/services/Settings.h"

namespace qelfuzz {

// Keys for fuzzing only, never a build's.
constexpr std::string_view kConfig =
    "TransportKey = FuzzTransport01\nSaveFileKey = FuzzSaveFile001\nConfigCacheKey = FuzzCfgCache001\n"
    "VersionFileKey = FuzzVersion0001\nResourceHost = 127.0.0.1\n";

// The folder of this process's files, removed when it exits normally.
inline std::string& Folder() {
    static std::string folder;
    return folder;
}

// Loads the fuzzing configuration again (a target that feeds the configuration reader replaces it).
inline void LoadConfig() {
    std::string error;
    if (!engine::Config::LoadFromText(kConfig, error)) std::abort();
    engine::Config::Set("DataFolder", Folder());
}

// Once per process, before the first input: no console lines, and every file the game writes goes to a
// fresh private folder (in memory where the system has such a folder).
inline void Prepare() {
    static const bool s_ready = [] {
        engine::Log::SetConsoleEnabled(false);
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "qel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        Folder() = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        LoadConfig();
        engine::Settings::SetFolder(Folder());
        VornQel::FileUtil::SetSavePath(Folder());
        engine::Credentials::DisableSecretService(true);
        return true;
    }();
    (void)s_ready;
}

// A property that must hold for every input; a broken one is a finding.
inline void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace qelfuzz
