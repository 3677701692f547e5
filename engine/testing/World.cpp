/*
 * Gives each World a clean engine by resetting process-wide state, pointing user data at a new
 * temporary folder and deleting that folder at the end. The singletons belong to the whole
 * process, so constructing a second World resets the engine under the first. Scenes given as text
 * are registered with Resources, as an index and a document, before SceneLoader loads them.
 */
#include "engine/testing/World.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "engine/assets/AssetDocument.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/debug/Gui.h"
#include "engine/nav/NavMesh.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/services/Adverts.h"
#include "engine/services/App.h"
#include "engine/services/Config.h"
#include "engine/services/Credentials.h"
#include "engine/services/Movie.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Settings.h"
#include "engine/services/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace engine::testing {

void World::ResetEngine() {
    Runtime::Reset();
    net::HttpClient::Reset();
    AssetDocument::ResetTemplates();
    SceneLoader::Reset();
    Clock::Reset();
    Random::Reset();
    Input::Reset();
    Screen::Reset();
    Resources::Reset();
    Material::ResetCache();
    ui::Atlas::ResetCache();
    Movie::Reset();
    debug::Gui::Reset();
    NavMesh::Reset();
    Physics::Reset();
    ads::Adverts::Reset();
    WebView::Reset();
    AudioMixer::Reset();
    AudioListener::Reset();
    AudioClip::ResetCache();
    Camera::Reset();
    RenderSettings::Reset();
    Shader::Reset();
    Texture::ResetCache();
    ui::Root::Reset();
    ui::Toggle::Reset();
    ui::Tweener::Reset();
    ui::EventSystem::Reset();
    ui::Localization::Reset();
    ui::PlaySound::Reset();
    ui::ScrollView::Reset();
    ui::SpringPanel::Reset();
    ui::Input::Reset();
    ui::DebugText::Clear();
    Config::Reset();
    Settings::Reset();
    Credentials::Reset();
    Credentials::DisableSecretService(true);
    ResetOpenUrl();
    // Accepts every address and opens nothing, so a caller sees success without a browser
    // starting.
    SetUrlLauncher([](const std::string&) { return true; });
    App::Reset();
    // World::Pause only tells App; this listener carries the change on to Runtime.
    App::AddPauseListener([](bool paused) { Runtime::ApplicationPause(paused); });
    RegisterEngineComponents();
}

namespace {
void (*s_freshStart)() = nullptr;
}  // namespace

// There is one slot: a later call replaces the earlier function, null removes it, and ResetEngine
// leaves it alone. It takes effect with the next World constructed.
void World::SetFreshStart(void (*reset)()) { s_freshStart = reset; }

World::World() {
    // The process id separates programs running at once, the counter separates worlds within one:
    // process 4120 makes qel-world-4120-0, then qel-world-4120-1.
    static std::atomic<int> counter{0};
    m_dataFolder = std::filesystem::temp_directory_path() /
                   ("qel-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(m_dataFolder);
    ResetEngine();
    if (s_freshStart) s_freshStart();
    // Must follow the resets: Settings::Reset keeps its folder, so without SetFolder this world
    // would go on using the previous one's.
    Config::Set("DataFolder", m_dataFolder.string());
    Settings::SetFolder(m_dataFolder.string());
    Log::StartCapture();
}

World::~World() {
    Runtime::Reset();
    NavMesh::Reset();
    AssetDocument::ResetTemplates();
    Settings::Reset();
    Log::StopCapture();
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor; a folder that cannot be removed stays behind.
    std::error_code ec;
    std::filesystem::remove_all(m_dataFolder, ec);
}

void World::Step(float dt, int frames) {
    for (int i = 0; i < frames; ++i) Runtime::Step(dt);
}

bool World::LoadScene(const std::string& name) { return SceneLoader::LoadNow(name); }

bool World::LoadSceneDocument(const std::string& name, std::string xml) {
    if (std::find(m_sceneNames.begin(), m_sceneNames.end(), name) == m_sceneNames.end())
        m_sceneNames.push_back(name);
    // Rebuilt whole from the names this world was given, each kept once: after adding A, B and A
    // again it lists A, B, and only A's document is replaced.
    std::string index = "<Scenes>";
    for (const std::string& n : m_sceneNames) index += "<Scene name=\"" + n + "\"/>";
    index += "</Scenes>";
    Resources::Register("Scenes/index.xml", std::move(index));
    Resources::Register("Scenes/" + name + ".xml", std::move(xml));
    // Comes after both registrations, so that the loader reads the index that already holds the
    // new name.
    SceneLoader::LoadIndex();
    return SceneLoader::LoadNow(name);
}

void World::Pause(bool paused) { App::SetPaused(paused); }

void World::SetResourceRoot(std::string root) { Resources::SetRoot(std::move(root)); }
void World::RegisterResource(std::string path, std::string text) {
    Resources::Register(std::move(path), std::move(text));
}

}  // namespace engine::testing
