// Asset documents from arbitrary bytes, with every component type of the client registered so that
// component parameters and child elements are read too: a load either builds or reports an error,
// never crashes, and a failed load leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameComponents.h"
#include "engine/assets/AssetDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool s_registered = (qelfuzz::Prepare(), VornQel::RegisterGameComponents(), true);
    (void)s_registered;
    std::vector<engine::SceneObject*> made;
    std::string error;
    const bool built = engine::AssetDocument::Build("fuzz", qelfuzz::Text(data, size),
                                                    engine::Runtime::ActiveScene(), made, error);
    qelfuzz::Require(built || (made.empty() && !error.empty()), "a failed build reports and keeps nothing");
    engine::Runtime::Reset();
    engine::AssetDocument::ResetTemplates();
    return 0;
}
