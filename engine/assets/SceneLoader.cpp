/*
 * Turns scene names into loaded scenes through one shared static state. LoadScene and
 * LoadSceneAsync only note a request; ProcessRequests carries it out in the frame's SceneLoad
 * phase through LoadNow, which can also be called directly. LoadNow builds the document once as a
 * trial and again inside Runtime::ActivateScene, then publishes the active name and index before
 * raising the loaded event. The index is read on the first lookup.
 */
#include "engine/assets/SceneLoader.h"

#include <pugixml.hpp>
#include <vector>

#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct SceneEntry {
    std::string name;
    std::string path;
};

// Holds at most one plain request and one async load; a later LoadScene in the same frame
// overwrites the earlier name.
struct LoaderState {
    std::vector<SceneEntry> scenes;
    bool indexLoaded = false;
    std::string requested;
    bool hasRequest = false;
    std::string asyncName;
    std::shared_ptr<SceneLoadOperation> asyncOp;
    int asyncFramesLeft = 0;
    std::string activeName;
    int activeIndex = -1;
    Event<const std::string&, int> loaded;
    int phaseHandler = 0;
};

LoaderState& S() {
    static LoaderState s;
    return s;
}

// The pointer refers into the scenes vector, so it is valid only until LoadIndex clears or refills
// it. With duplicate names the first entry wins, as in BuildIndex.
const SceneEntry* FindScene(const std::string& name) {
    if (!S().indexLoaded) SceneLoader::LoadIndex();
    for (const auto& e : S().scenes)
        if (e.name == name) return &e;
    return nullptr;
}

void ProcessRequests();

// A phaseHandler of 0 means nothing is registered yet; the check keeps ProcessRequests from
// running twice per frame.
void EnsureHandler() {
    if (S().phaseHandler == 0)
        S().phaseHandler = Runtime::AddPhaseHandler(FramePhase::SceneLoad, ProcessRequests);
}

void ProcessRequests() {
    LoaderState& s = S();
    if (s.asyncOp && !s.asyncOp->isDone) {
        // With kAsyncFrames at 3, the first pass leaves 2 and reports 0.9 × (1 − 2/3) = 0.3, the
        // second leaves 1 and reports 0.6, and the third reaches 0 and loads.
        if (--s.asyncFramesLeft > 0) {
            s.asyncOp->progress =
                0.9f * (1.0f - static_cast<float>(s.asyncFramesLeft) / SceneLoader::kAsyncFrames);
        } else {
            // The operation and name leave the shared state before loading, because a subscriber
            // to the loaded event may call LoadSceneAsync. Its new operation then finds an empty
            // slot and isn't mixed up with the one finishing here.
            auto op = std::move(s.asyncOp);
            std::string name = std::move(s.asyncName);
            s.asyncOp.reset();
            op->failed = !SceneLoader::LoadNow(name);
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
    // Runs after the async load, so when both fall due in one frame the plain request decides the
    // final scene. The flag and name are taken out first: a LoadScene made during the load sets
    // them afresh and is kept for the next pass.
    if (s.hasRequest) {
        s.hasRequest = false;
        std::string name = std::move(s.requested);
        SceneLoader::LoadNow(name);
    }
}

}  // namespace

bool SceneLoader::LoadIndex() {
    LoaderState& s = S();
    // Set before reading, so a missing or malformed index is reported once and not again on every
    // lookup. Only an explicit LoadIndex, or a lookup after Reset, reads it again.
    s.indexLoaded = true;
    s.scenes.clear();
    auto text = Resources::LoadText("Scenes/index");
    if (!text) {
        Log::Error("Scene index Scenes/index is missing");
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) {
        Log::Error("Scene index Scenes/index is not a readable document");
        return false;
    }
    for (auto n : doc.child("Scenes").children("Scene")) {
        std::string name = n.attribute("name").value();
        std::string path = n.attribute("path").value();
        // A nameless entry is skipped without using up a build index, which is the position in
        // this vector. An entry named "Menu" with no path gets "Scenes/Menu".
        if (name.empty()) continue;
        if (path.empty()) path = "Scenes/" + name;
        s.scenes.push_back({name, path});
    }
    return true;
}

int SceneLoader::BuildIndex(const std::string& name) {
    if (!S().indexLoaded) LoadIndex();
    for (std::size_t i = 0; i < S().scenes.size(); ++i)
        if (S().scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneLoader::NameOf(int buildIndex) {
    if (!S().indexLoaded) LoadIndex();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(S().scenes.size())) return {};
    return S().scenes[static_cast<std::size_t>(buildIndex)].name;
}

int SceneLoader::SceneCount() {
    if (!S().indexLoaded) LoadIndex();
    return static_cast<int>(S().scenes.size());
}

void SceneLoader::LoadScene(const std::string& name) {
    if (!FindScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene index");
        return;
    }
    EnsureHandler();
    S().requested = name;
    S().hasRequest = true;
}

void SceneLoader::LoadScene(int buildIndex) {
    std::string name = NameOf(buildIndex);
    // An empty name reliably means an unknown index, since LoadIndex stores no entry without a
    // name.
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(name);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    if (!FindScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene index");
        op->failed = true;
        op->isDone = true;
        return op;
    }
    EnsureHandler();
    LoaderState& s = S();
    // A newer async load replaces one still waiting. The old operation is marked failed and done
    // so that routines waiting on Ready are released.
    if (s.asyncOp) {
        s.asyncOp->failed = true;
        s.asyncOp->isDone = true;
    }
    s.asyncOp = op;
    s.asyncName = name;
    s.asyncFramesLeft = kAsyncFrames;
    return op;
}

bool SceneLoader::LoadNow(const std::string& name) {
    const SceneEntry* entry = FindScene(name);
    if (!entry) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene index");
        return false;
    }
    auto text = Resources::LoadText(entry->path);
    if (!text) {
        Log::Error("Scene document " + entry->path + " is missing");
        return false;
    }
    // A document that does not build leaves the current scene as it is.
    {
        // The trial goes into kTemplateScene, apart from the active scene, and its objects are
        // never woken.
        std::vector<SceneObject*> trial;
        std::string error;
        if (!AssetDocument::Build(entry->path, *text, kTemplateScene, trial, error)) {
            Log::Error("Scene " + name + " failed to load: " + error);
            return false;
        }
        if (!trial.empty()) {
            // Parentless objects are gathered before the first destruction, so Parent is not read
            // on an object already destroyed. Ref handles are held because the raw pointers in
            // trial could go stale meanwhile.
            std::vector<Ref<SceneObject>> tops;
            for (SceneObject* o : trial)
                if (!o->Parent()) tops.emplace_back(o);
            for (auto& t : tops) Runtime::DestroyNow(t.Get());
        }
    }
    // Copied because code run during activation may reload the index, which would leave entry
    // dangling.
    std::string path = entry->path;
    int index = BuildIndex(name);
    Runtime::ActivateScene(
        [&] {
            std::vector<SceneObject*> made;
            std::string error;
            if (!AssetDocument::Build(path, *text, Runtime::ActiveScene(), made, error))
                Log::Error("Scene " + name + " failed to load: " + error);
            return made;
        },
        [&] {
            // Name and index are set before the event, so subscribers asking for the active scene
            // get the new one.
            S().activeName = name;
            S().activeIndex = index;
            S().loaded.Invoke(name, index);
        });
    return true;
}

const std::string& SceneLoader::ActiveSceneName() { return S().activeName; }
int SceneLoader::ActiveSceneIndex() { return S().activeIndex; }
Event<const std::string&, int>& SceneLoader::SceneLoaded() { return S().loaded; }

// Drops the index, requests, active scene and event subscribers but keeps the handler id. Losing
// it would make EnsureHandler register ProcessRequests a second time.
void SceneLoader::Reset() {
    int handler = S().phaseHandler;
    S() = LoaderState{};
    S().phaseHandler = handler;
}

}  // namespace engine
