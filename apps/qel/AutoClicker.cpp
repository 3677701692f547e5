#include "qel/AutoClicker.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace qelapp {
namespace {

// The active object at the path: the first segment names a root object, the rest a path below it.
engine::SceneObject* FindPath(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::SceneObject* root = engine::SceneObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    engine::Transform* below = root->GetTransform().Find(path.substr(slash + 1));
    return below ? &below->GetObject() : nullptr;
}

}  // namespace

bool AutoClicker::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the click file " + file;
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        m_targets.push_back({line});
    }
    if (m_targets.empty()) {
        error = "the click file " + file + " lists no object";
        return false;
    }
    return true;
}

void AutoClicker::Tick() {
    for (Target& target : m_targets) {
        engine::SceneObject* object = FindPath(target.path);
        const bool shown = object && object->ActiveInHierarchy() && engine::ui::TestDriver::IsVisible(object);
        if (!shown) {
            target.clicked = false;
            continue;
        }
        if (target.clicked) continue;
        // Something over it (a fade, a popup) makes the click fail: it is tried again next frame.
        if (m_driver.Click(object)) {
            target.clicked = true;
            engine::Log::Info("autoclick: " + target.path);
        }
    }
}

}  // namespace qelapp
