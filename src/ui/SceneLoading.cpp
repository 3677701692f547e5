#include "ui/SceneLoading.h"

#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/Defined.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "ui/SceneLoadingManager.h"
#include "ui/SceneManager.h"

namespace VornQel {

void SceneLoading::Start() {
    // Nothing loaded yet.
    m_bLoaded = false;
    m_timer = 0.0f;
    // Unloading unused resources: the engine keeps no resource memory to free, so it is done at once.
    m_unloadProcess = std::make_shared<engine::SceneLoadOperation>();
    m_unloadProcess->progress = 1.0f;
    m_unloadProcess->isDone = true;
    // The fade cover back to the origin.
    if (engine::SceneObject* anchor = engine::SceneObject::Find("Fade Anchor"))
        anchor->GetTransform().Position(engine::Vector3::Zero());
    // One of the loading pictures.
    const int picture = engine::Random::Range(0, static_cast<int>(Defined::LoadingIcons.size()));
    if (engine::ui::Texture* icon = characterIcon.Get()) {
        const std::string path = "UI/Loading/tex/" + std::string(Defined::LoadingIcons[picture]);
        icon->MainTexture(engine::Texture2D::Load(path));
        icon->MakePixelPerfect();
        icon->GetTransform().LocalScale(engine::Vector3(0.7f, 0.7f, 1.0f));
    }
    // One tip; with no tips the label stays empty rather than reading before the list.
    const std::vector<std::string> all = DataCenter::Conf().GetLoadingTips();
    if (engine::ui::Label* label = tips.Get()) {
        if (all.empty())
            label->Text("");
        else
            label->Text(
                all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))]);
    }
}

void SceneLoading::Update() {
    if (!SceneLoadingManager::s_statics.bSwitch) return;
    if (!m_bLoaded) {
        m_bLoaded = true;
        m_loadProcess = engine::SceneLoader::LoadSceneAsync(SceneLoadingManager::s_statics.nextSceneName);
        SceneLoadingManager::s_statics.currSceneName = SceneLoadingManager::s_statics.nextSceneName;
        // A scene the build does not hold would leave the player on the picture for good.
        if (m_loadProcess->failed) {
            engine::Log::Error("Loading: scene " + SceneLoadingManager::s_statics.nextSceneName +
                               " is not in the build; going to UIBase");
            if (SceneManager* switcher = SceneManager::Instance())
                switcher->SwitchScene("UIBase");
            else
                engine::SceneLoader::LoadScene("UIBase");
        }
        return;
    }
    if (m_loadProcess && m_loadProcess->isDone && !m_loadProcess->failed)
        SceneLoadingManager::s_statics.currSceneName = SceneLoadingManager::s_statics.nextSceneName;
}

void UINewPlayerCGExcessiveManager::Start() {
    Util::PlayCG(true);
    // A build without the tutorial battle's scene passes the battle as its end would, and the comic
    // follows: otherwise every later battle of the run would still be taken for the tutorial (no result
    // sent, nothing dropped).
    if (engine::SceneLoader::BuildIndex(kTutorialBattleScene) < 0) {
        engine::Log::Warning("the build has no scene " + std::string(kTutorialBattleScene) +
                             "; the tutorial battle is passed");
        DataSave& save = DataCenter::Save();
        save.tutorialStep = Defined::TutorialStep::TutorialBattle;
        save.BattleTutorialFinished = true;
        SceneLoadingManager::SwitchScene("UICaricature");
        return;
    }
    SceneLoadingManager::SwitchScene(kTutorialBattleScene);
}

}  // namespace VornQel
