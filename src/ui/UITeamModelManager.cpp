/*
 * Builds armed hero models for the icon cells of iconRenderCamera and remembers them in
 * dictModelInfos, with the site index as key to both. Adding runs in a fixed order: CanAdd checks
 * the site, Create builds the model, the entry is recorded, Place puts it into its cell, and the
 * idle clip starts if asked for. The forced variants clear the site through Forget first.
 * UITeamModelAnimationManager sits on a model and brings it back to its looping default clip after
 * a show clip played once.
 */
#include "ui/UITeamModelManager.h"

#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "combat/Weapon.h"
#include "combat/WeaponBuilder.h"
#include "combat/WeaponPistol.h"
#include "data/DataCenter.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

using Type = Player::CharacterType;

// Path below the model's root to the transform that weapons are mounted on; every segment has to
// match a child's name in the hero model.
constexpr const char* kWeaponPoint =
    "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 Prop1";
constexpr float kRockScale = 133.0f;
constexpr float kHeroScale = 165.0f;
constexpr float kHolderDrop = 150.0f;

// Heroes whose pistol pair is shown here with the right gun alone; Create hides the left one.
bool HoldsPistolPair(Type type) {
    return type == Type::Lili || type == Type::Clint || type == Type::Eva || type == Type::Bourne;
}

std::string ClipName(const std::string& heroName, const char* typeName) {
    // Empty when the configuration has no such clip for the hero. The callers look the name up
    // with GetState and play nothing if that finds no state.
    auto anim = DataCenter::Conf().GetNewCharacterAnim(heroName, typeName);
    return anim ? anim->name : std::string();
}

}  // namespace

UITeamModelManager::UITeamModelManager() = default;
UITeamModelManager::~UITeamModelManager() = default;

// Gives null when the template or its "Model" child is missing. The site index is used for the log
// line alone; the cell is assigned later by Place.
engine::SceneObject* UITeamModelManager::Create(int siteIndex, const std::string& fileName,
                                                Player::CharacterType characterType,
                                                Weapon::WeaponType weaponType, Defined::RANK_TYPE) {
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("Models/NewCharacters/" + fileName);
    // The last field tells whether the template is missing, so "True" means that loading failed.
    engine::Log::Info(std::to_string(siteIndex) + "," + fileName + "," + (templ ? "False" : "True"));
    if (!templ) return nullptr;
    // Just this child is copied, so whatever else the template holds has to be brought over
    // separately, as the voice object is below.
    engine::SceneObject* modelPart = templ->FindChild("Model");
    if (!modelPart) return nullptr;
    engine::SceneObject* model =
        engine::Instantiate(*modelPart, engine::Vector3::Zero(), engine::Quaternion::Identity());
    if (engine::SceneObject* talk = templ->FindChild("AudioTalk")) {
        engine::SceneObject* voice = engine::Instantiate(*talk, model);
        voice->GetTransform().LocalPosition({});
    }
    engine::Transform& t = model->GetTransform();
    // Rock gets a scale of his own and no weapon; the weapon type passed in is ignored for him.
    if (characterType == Type::Rock) {
        t.LocalScale(engine::Vector3::One() * kRockScale);
    } else {
        engine::Transform* point = t.Find(kWeaponPoint);
        std::unique_ptr<Weapon> weapon = WeaponBuilder::CreateWeaponPlayer(weaponType, 0);
        if (weapon) {
            weapon->SetActive(true);
            weapon->Mount(&t, point, nullptr);
            // Tracks the part whose "EffectLight" is switched off below: the weapon itself, or the
            // right gun of a pair. It may become null, which skips that step.
            engine::Transform* shown = weapon->GetTransform();
            if (HoldsPistolPair(characterType))
                if (auto* pair = dynamic_cast<WeaponPistol*>(weapon.get())) {
                    if (WeaponPistolSingle* left = pair->GetLeftGun()) left->SetActive(false);
                    WeaponPistolSingle* right = pair->GetRightGun();
                    shown = right ? right->GetTransform() : nullptr;
                }
            if (engine::Transform* light = shown ? shown->Find("EffectLight") : nullptr)
                light->GetObject().SetActive(false);
            // The manager takes ownership here; a weapon left in the local pointer would be
            // destroyed at the end of this block while the model is still in use.
            m_weapons.push_back(std::move(weapon));
        }
        t.LocalScale(engine::Vector3::One() * kHeroScale);
    }
    // The rank changes nothing on the model.
    model->Layer(GameLayer::UIPlayerModel);
    return model;
}

engine::SceneObject* UITeamModelManager::Create(int siteIndex, const DataConf::HeroData& hero,
                                                Defined::RANK_TYPE rankType) {
    return Create(siteIndex, hero.modelFileName, hero.characterType, hero.weaponType, rankType);
}

// Both AddModelInfo variants ask this before Create, so a refused site costs no instantiation.
// Place also relies on it, because it dereferences iconRenderCamera without a check of its own.
bool UITeamModelManager::CanAdd(int siteIndex) const {
    // The roster uses hero indexes as cell indexes: a site without a cell would have nowhere to go.
    IconRenderCamera* camera = iconRenderCamera.Get();
    if (!camera || !camera->IndexIsVaild(siteIndex)) {
        engine::Log::Error("UITeamModelManager.AddModelInfo: no icon cell " + std::to_string(siteIndex));
        return false;
    }
    // A site is taken for as long as its entry exists, even if the model object itself is already
    // gone; Forget frees it.
    if (dictModelInfos.contains(siteIndex)) {
        engine::Log::Info("Model is already added");
        return false;
    }
    return true;
}

engine::SceneObject* UITeamModelManager::Place(int siteIndex, engine::SceneObject* model, float yRotation) {
    if (!model) return nullptr;
    IconRenderCamera& camera = *iconRenderCamera.Get();
    camera.Set(siteIndex, model);
    // The offset and the turn go to the object the camera returns for the cell, relative to its
    // present local pose. The half turn is added to the caller's angle, so a yRotation of 90
    // rotates it by 270 degrees about its own axis.
    if (engine::SceneObject* holder = camera.Get(siteIndex)) {
        engine::Transform& h = holder->GetTransform();
        engine::Vector3 p = h.LocalPosition();
        p.y -= kHolderDrop;
        h.LocalPosition(p);
        h.Rotate({0.0f, yRotation + 180.0f, 0.0f}, engine::Transform::Space::Self);
    }
    return model;
}

bool UITeamModelManager::AddModelInfo(int siteIndex, const std::string& heroName, const std::string& fileName,
                                      Player::CharacterType characterType, Weapon::WeaponType weaponType,
                                      Defined::RANK_TYPE rankType, bool playAnimation, float yRotation) {
    if (!CanAdd(siteIndex)) return false;
    engine::SceneObject* model = Create(siteIndex, fileName, characterType, weaponType, rankType);
    if (!model) return false;
    // Recorded only once a model exists, so a failed load leaves the site free for another try.
    dictModelInfos[siteIndex] = ModelInfo{siteIndex, fileName, engine::Ref<engine::SceneObject>(model)};
    // Into its icon cell, turned to face the camera; then its idle and show clips.
    Place(siteIndex, model, yRotation);
    if (playAnimation) {
        // An animation manager already on the model is reused, so it does not end up with two of
        // them setting clips.
        auto* anim = model->GetComponent<UITeamModelAnimationManager>();
        if (!anim) anim = model->AddComponent<UITeamModelAnimationManager>();
        anim->SetAnimationInfos(ClipName(heroName, "Idle"), ClipName(heroName, "Show"));
        anim->PlayDefaultAnim(true);
    }
    return true;
}

// Unlike the variant taking names, this one starts the idle clip directly on the Animation
// component and adds no UITeamModelAnimationManager, so no show clip is prepared. A model without
// an Animation or an idle state is still added and the result is still true.
bool UITeamModelManager::AddModelInfo(int siteIndex, const DataConf::HeroData& hero,
                                      Defined::RANK_TYPE rankType, bool playAnimation, float yRotation) {
    if (!CanAdd(siteIndex)) return false;
    engine::SceneObject* model = Create(siteIndex, hero, rankType);
    if (!model) return false;
    dictModelInfos[siteIndex] =
        ModelInfo{siteIndex, hero.modelFileName, engine::Ref<engine::SceneObject>(model)};
    Place(siteIndex, model, yRotation);
    if (playAnimation)
        if (auto* clips = model->GetComponent<engine::Animation>()) {
            const std::string idle = ClipName(hero.name, "Idle");
            if (engine::AnimationState* state = clips->GetState(idle)) {
                state->WrapMode(engine::WrapMode::Loop);
                clips->Play(idle);
            }
        }
    return true;
}

// True when the site had an entry, whether or not its model was still alive.
bool UITeamModelManager::Forget(int siteIndex) {
    auto it = dictModelInfos.find(siteIndex);
    if (it == dictModelInfos.end()) return false;
    if (engine::SceneObject* model = it->second.sceneObject.Get()) engine::DestroyImmediate(model);
    dictModelInfos.erase(it);
    return true;
}

// The result is true only when a model went into a site that had no entry. For an empty site 3 the
// first call gives true; a second call replaces the model and gives false. False can therefore
// mean a replacement as well as a failure, and after a failed load the old model is gone too.
bool UITeamModelManager::AddModelInfo_Force(int siteIndex, const std::string& heroName,
                                            const std::string& fileName, Player::CharacterType characterType,
                                            Weapon::WeaponType weaponType, Defined::RANK_TYPE,
                                            bool playAnimation, float yRotation) {
    // Must come before AddModelInfo, since CanAdd refuses a site that still has its entry.
    const bool replaced = Forget(siteIndex);
    const bool added = AddModelInfo(siteIndex, heroName, fileName, characterType, weaponType,
                                    Defined::RANK_TYPE::WHITE, playAnimation, yRotation);
    return added && !replaced;
}

bool UITeamModelManager::AddModelInfo_Force(int siteIndex, const DataConf::HeroData& hero, Defined::RANK_TYPE,
                                            bool playAnimation, float yRotation) {
    const bool replaced = Forget(siteIndex);
    const bool added = AddModelInfo(siteIndex, hero, Defined::RANK_TYPE::WHITE, playAnimation, yRotation);
    return added && !replaced;
}

engine::Rect UITeamModelManager::GetTexUV(int siteIndex) const {
    engine::Rect uv(0, 0, 0, 0);
    if (IconRenderCamera* camera = iconRenderCamera.Get())
        if (!camera->GetUV(siteIndex, uv)) uv = engine::Rect(0, 0, 0, 0);
    return uv;
}

engine::SceneObject* UITeamModelManager::GetModel(int siteIndex) const {
    // Answers from the camera's cell and not from dictModelInfos.
    IconRenderCamera* camera = iconRenderCamera.Get();
    return camera ? camera->Get(siteIndex) : nullptr;
}

// ---- UITeamModelAnimationManager ----

void UITeamModelAnimationManager::PlayClip(const std::string& name, bool loop) {
    // Does nothing without an Animation component or a state of that name, yet the callers set
    // their flags either way.
    engine::Animation* clips = GetComponent<engine::Animation>();
    if (!clips) return;
    if (engine::AnimationState* state = clips->GetState(name)) {
        state->WrapMode(loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
        clips->Play(name);
    }
}

void UITeamModelAnimationManager::PlayDefaultAnim(bool loop) {
    PlayClip(m_defaultAnimName, loop);
    m_bPlayShowAnim = false;
    m_bAnimLoop = loop;
}

// With loop false, Update watches for the clip's end and returns to the default clip; with loop
// true it stays until another call changes it.
void UITeamModelAnimationManager::PlayShowAnim(bool loop) {
    PlayClip(m_showAnimName, loop);
    m_bPlayShowAnim = true;
    m_bAnimLoop = loop;
}

void UITeamModelAnimationManager::Update() {
    if (!m_bPlayShowAnim || m_bAnimLoop) return;
    engine::Animation* clips = GetComponent<engine::Animation>();
    // PlayDefaultAnim clears m_bPlayShowAnim, so this hand-over happens once for each show.
    if (clips && !clips->IsPlaying(m_showAnimName)) PlayDefaultAnim(true);
}

}  // namespace VornQel
