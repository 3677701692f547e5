#pragma once
// Hero models shown as UI icons: each site index has its own cell of the icon camera, holding a model
// built from the hero's template with its weapon in hand, optionally playing its idle clip with a show
// clip now and then (UITeamModelAnimationManager).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterKinds.h"
#include "combat/WeaponType.h"
#include "data/DataConf.h"
#include "data/Defined.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "ui/IconRenderCamera.h"

namespace VornQel {

class Weapon;

class UITeamModelManager : public engine::Component {
    ENGINE_COMPONENT(UITeamModelManager)
public:
    // Out of line, where the weapons held by pointer are complete.
    UITeamModelManager();
    ~UITeamModelManager() override;

    struct ModelInfo {
        int siteIndex = 0;
        std::string fileName;
        engine::Ref<engine::SceneObject> sceneObject;
    };

    engine::Ref<IconRenderCamera> iconRenderCamera;
    std::map<int, ModelInfo> dictModelInfos;

    // The hero model of a template under "Models/NewCharacters/"; nullptr when the template is missing.
    engine::SceneObject* Create(int siteIndex, const std::string& fileName, CharacterType characterType,
                                WeaponType weaponType, Defined::RANK_TYPE rankType);
    engine::SceneObject* Create(int siteIndex, const DataConf::HeroData& hero, Defined::RANK_TYPE rankType);
    // Puts the hero into the cell of the site's index. False when the site already has a model, when the
    // index is no cell of the icon camera or when the model cannot be built.
    bool AddModelInfo(int siteIndex, const std::string& heroName, const std::string& fileName,
                      CharacterType characterType, WeaponType weaponType, Defined::RANK_TYPE rankType,
                      bool playAnimation, float yRotation);
    bool AddModelInfo(int siteIndex, const DataConf::HeroData& hero, Defined::RANK_TYPE rankType,
                      bool playAnimation, float yRotation);
    // Replaces a model already at the site; false when one was replaced (or nothing could be added).
    bool AddModelInfo_Force(int siteIndex, const std::string& heroName, const std::string& fileName,
                            CharacterType characterType, WeaponType weaponType, Defined::RANK_TYPE rankType,
                            bool playAnimation, float yRotation);
    bool AddModelInfo_Force(int siteIndex, const DataConf::HeroData& hero, Defined::RANK_TYPE rankType,
                            bool playAnimation, float yRotation);
    // The cell's texture rectangle; a zero rectangle for an index that is no cell.
    engine::Rect GetTexUV(int siteIndex) const;
    // The cell's holder, which carries the model.
    engine::SceneObject* GetModel(int siteIndex) const;

    static void Describe(engine::TypeDescriber<UITeamModelManager>& d) {
        d.Param("iconRenderCamera", &UITeamModelManager::iconRenderCamera);
    }

private:
    // Checks the cell and the site, builds the model and places it; nullptr when nothing was added.
    engine::SceneObject* Place(int siteIndex, engine::SceneObject* model, float yRotation);
    bool CanAdd(int siteIndex) const;
    // Destroys the site's model at once and forgets it; true when there was one.
    bool Forget(int siteIndex);

    // The weapons in the models' hands (their models live under the hero models).
    std::vector<std::unique_ptr<Weapon>> m_weapons;
};

// Plays a model's default clip, or its show clip once and then the default clip again, looping.
class UITeamModelAnimationManager : public engine::Component {
    ENGINE_COMPONENT(UITeamModelAnimationManager)
public:
    std::string m_defaultAnimName;
    std::string m_showAnimName;
    bool m_bPlayShowAnim = false;  // the show clip was the last started
    bool m_bAnimLoop = false;      // the last started clip loops

    void SetAnimationInfos(std::string defaultName, std::string showName) {
        m_defaultAnimName = std::move(defaultName);
        m_showAnimName = std::move(showName);
    }
    void PlayDefaultAnim(bool loop);
    void PlayShowAnim(bool loop);

protected:
    void Update() override;

private:
    void PlayClip(const std::string& name, bool loop);
};

}  // namespace VornQel
