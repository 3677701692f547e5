// Asset documents from arbitrary bytes: a load either builds or reports an error, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool s_quiet = (engine::Log::SetConsoleEnabled(false), true);
    (void)s_quiet;
    std::vector<engine::SceneObject*> made;
    std::string error;
    engine::AssetDocument::Build("fuzz", std::string_view(reinterpret_cast<const char*>(data), size),
                                 engine::Runtime::ActiveScene(), made, error);
    engine::Runtime::Reset();
    return 0;
}
