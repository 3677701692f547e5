#pragma once
// Scene and template documents: <Object name layer tag active position rotation scale> elements nesting
// children, one child element per component named by its registered type with its parameters as
// attributes, and <Instance template="path"> for a copy of a template. Unknown elements or attributes
// are load errors that name the document and line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class AssetDocument {
public:
    // Builds the objects of the document in the given scene without waking them; `made` receives every
    // object in document order. On failure nothing is left behind and `error` names document and line.
    static bool Build(std::string_view documentName, std::string_view xml, int scene,
                      std::vector<SceneObject*>& made, std::string& error);
    // A template resource by path: built once into the dormant template store, then shared.
    static SceneObject* LoadTemplate(std::string_view path);
    static void ResetTemplates();
};

}  // namespace engine
