// Hero models in icon cells: the model build per hero kind, the results of adding and forcing, the
// holder's place, the show clip, and the halo and outline highlights.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "battle/Player.h"
#include "combat/Weapon.h"
#include "data/DataCenter.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "fixtures/TestSupport.h"
#include "ui/UITeamModelManager.h"
#include "ui/UtilUIStandbyPlayersInfo.h"

using namespace VornQel;
using Type = Player::CharacterType;
using Gun = Weapon::WeaponType;

namespace {

// The full path from the model's root to the bone that carries the weapon. Each part has to match
// a child's name exactly, spaces included.
constexpr const char* kBone =
    "Bip01/Spine_00/Bip01 Spine/Spine_0/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 Prop1";

// The icon texture of 512 by 512 holds cells of 100 by 200, five across and two down. That gives
// sites 0 to 9, which is why the tests use 10 as the first site without a cell.
struct TeamModels : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        // Weapon data, animation data and the texture are in place before the scene loads, so its
        // components can rely on them from their first call.
        DataCenter::Conf().LoadWeaponData(qeltest::ReadFixture("ui/IconWeapons.xml"));
        DataCenter::Conf().LoadAnimationDataFromDisk();
        world.RegisterResource("Tex/Icons.xml", R"(<RenderTexture width="512" height="512"/>)");
        ASSERT_TRUE(world.LoadSceneDocument("Icons", R"(<Scene>
            <Object name="IconCamera" layer="24">
              <Camera/><IconRenderCamera texture="Tex/Icons" iconSize="100 200"/>
            </Object>
            <Object name="Models"><UITeamModelManager iconRenderCamera="@IconCamera"/></Object></Scene>)"));
        models = world.Find("Models")->GetComponent<UITeamModelManager>();
    }
    // Fixes everything but the site and the animation. The last argument, 30, is the turn that the
    // test of the holder's angle counts on.
    bool AddMike(int site, bool animate = false) {
        return models->AddModelInfo(site, "Mike", "Mike", Type::Mike, Gun::ShotGun_04,
                                    Defined::RANK_TYPE::BLUE, animate, 30.0f);
    }
    engine::testing::World world;
    UITeamModelManager* models = nullptr;
};

// Matches by prefix, so copies with "(Clone)" after the name count too. An object under an
// inactive parent is left out.
int ActiveNamed(const std::string& prefix) {
    int n = 0;
    for (engine::SceneObject* o : engine::SceneObject::AllLiveObjects())
        if (o->Name().starts_with(prefix) && o->ActiveInHierarchy()) ++n;
    return n;
}

}  // namespace

// Rock is handed a shotgun like Mike but must come out with an empty weapon bone and a scale of
// 133 instead of 165.
TEST_F(TeamModels, BuildsEachHeroKindWithItsScaleWeaponAndLayer) {
    struct Case {
        Type type;
        Gun gun;
        float scale;
        bool armed;
    } cases[] = {{Type::Mike, Gun::ShotGun_04, 165, true},
                 {Type::Rock, Gun::ShotGun_04, 133, false},
                 {Type::Lili, Gun::Pistol_Lili, 165, true}};
    for (const Case& c : cases) {
        engine::SceneObject* model = models->Create(0, "Mike", c.type, c.gun, Defined::RANK_TYPE::WHITE);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetTransform().LocalScale(), engine::Vector3::One() * c.scale);
        // 24 is the layer of the icon camera's object in the scene above; the model has to be
        // moved to it.
        EXPECT_EQ(model->Layer(), 24);
        EXPECT_NE(model->GetTransform().Find("AudioTalk(Clone)"), nullptr);
        engine::Transform* bone = model->GetTransform().Find(kBone);
        ASSERT_NE(bone, nullptr);
        ASSERT_EQ(bone->ChildCount(), c.armed ? 1 : 0) << static_cast<int>(c.type);
        if (!c.armed) continue;
        engine::SceneObject& gun = bone->Children().front()->GetObject();
        EXPECT_TRUE(gun.ActiveInHierarchy());
        // Not every weapon need have this light, so it is checked where it exists, and there it
        // has to be off.
        if (engine::Transform* light = gun.GetTransform().Find("EffectLight")) {
            EXPECT_FALSE(light->GetObject().ActiveSelf());
        }
        // Removed at once and not at the end of the frame, so that this model is out of the way
        // before the next is built.
        engine::DestroyImmediate(model);
    }
    EXPECT_EQ(ActiveNamed("Pistol_Lili"), 0) << "the left pistol of the pair stays off";
    // The log line holds the site, the hero's name and whether the model is missing: False here,
    // True for the unknown hero below, for whom Create returns null.
    EXPECT_TRUE(engine::Log::Contains("0,Mike,False"));
    EXPECT_EQ(models->Create(3, "Nobody", Type::Mike, Gun::ShotGun_04, Defined::RANK_TYPE::WHITE), nullptr);
    EXPECT_TRUE(engine::Log::Contains("3,Nobody,True"));
}

TEST_F(TeamModels, AddsOncePerSitePlacesTheHolderAndForcesAReplacement) {
    ASSERT_TRUE(AddMike(2));
    engine::SceneObject* first = models->dictModelInfos.at(2).sceneObject.Get();
    // A second add to the same site is refused with a log line, and the model already there stays
    // untouched.
    EXPECT_FALSE(AddMike(2));
    EXPECT_TRUE(engine::Log::Contains("Model is already added"));
    EXPECT_EQ(models->dictModelInfos.at(2).sceneObject.Get(), first);

    engine::SceneObject* holder = models->GetModel(2);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(first->Parent(), holder);
    EXPECT_FLOAT_EQ(holder->GetTransform().LocalPosition().y, -150.0f);
    // The angle of 30 passed by AddMike is added to a half turn: 180 + 30 = 210.
    EXPECT_NEAR(holder->GetTransform().LocalEulerAngles().y, 210.0f, 1e-3);

    engine::Rect uv = models->GetTexUV(2);
    // The cell of site 2 is centred at pixel 255. Less half its width of 100, its left edge is at
    // 205, or about 0.4 of the 512 wide texture.
    EXPECT_NEAR(uv.x, (255.0f - 50) / 512, 1e-4);
    // A site without a cell gives a rectangle of zero width instead of failing.
    EXPECT_EQ(models->GetTexUV(10).width, 0.0f);

    EXPECT_TRUE(models->AddModelInfo_Force(4, "Mike", "Mike", Type::Rock, Gun::ShotGun_04,
                                           Defined::RANK_TYPE::BLUE, false, 0.0f))
        << "an empty site";
    // False does not mean failure here: it says that the site was occupied. The old model is
    // replaced all the same, as the scale of 133 for Rock shows below.
    EXPECT_FALSE(models->AddModelInfo_Force(2, "Mike", "Mike", Type::Rock, Gun::ShotGun_04,
                                            Defined::RANK_TYPE::BLUE, false, 0.0f))
        << "an occupied site";
    // Looked up again because the entry for the site now refers to another object; the pointer
    // taken earlier serves for comparison only.
    engine::SceneObject* second = models->dictModelInfos.at(2).sceneObject.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetTransform().LocalScale(), engine::Vector3::One() * 133.0f) << "the new hero shows";
}

// Sites on both sides of the range are refused before anything is stored, so the dictionary
// remains empty.
TEST_F(TeamModels, ASiteWithoutAnIconCellIsRefused) {
    EXPECT_FALSE(AddMike(10));
    EXPECT_FALSE(AddMike(-1));
    EXPECT_TRUE(models->dictModelInfos.empty());
    EXPECT_TRUE(engine::Log::Contains("UITeamModelManager.AddModelInfo: no icon cell 10"));
}

TEST_F(TeamModels, TheShowClipPlaysOnceThenTheIdleLoopsAgain) {
    // Adding with animation on is what gives the model its animation component; the clip names are
    // formed from the hero's name.
    ASSERT_TRUE(AddMike(0, true));
    engine::SceneObject* model = models->dictModelInfos.at(0).sceneObject.Get();
    auto* show = model->GetComponent<UITeamModelAnimationManager>();
    auto* clips = model->GetComponent<engine::Animation>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->m_defaultAnimName, "Mike_Idle");
    EXPECT_EQ(show->m_showAnimName, "Mike_Show");
    world.Step();
    EXPECT_TRUE(clips->IsPlaying("Mike_Idle"));

    show->PlayShowAnim(false);
    // One second into the two-second show clip, which must still be playing.
    world.Step(0.25f, 4);
    EXPECT_TRUE(clips->IsPlaying("Mike_Show"));
    EXPECT_TRUE(show->m_bPlayShowAnim);
    // 2.5 s in all, so the clip has ended and the component has gone back to the idle by itself.
    world.Step(0.25f, 6);  // the two-second show clip is over
    EXPECT_FALSE(show->m_bPlayShowAnim);
    EXPECT_TRUE(show->m_bAnimLoop);
    EXPECT_TRUE(clips->IsPlaying("Mike_Idle"));
    // The wrap mode is checked as well, since an idle that played just once would leave the model
    // standing still afterwards.
    EXPECT_EQ(clips->GetState("Mike_Idle")->WrapMode(), engine::WrapMode::Loop);
}

TEST_F(TeamModels, AHaloShownTwiceIsOneHaloAndTheOutlineAddsOneMaterial) {
    engine::SceneObject* model =
        models->Create(0, "Mike", Type::Rock, Gun::ShotGun_04, Defined::RANK_TYPE::WHITE);
    // Serves as the template: the model gets a copy named "Halo(Clone)", and that name is how the
    // test finds it.
    engine::SceneObject* halo = engine::SceneObject::Create("Halo");
    UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(true, model, halo);
    // Repeated on purpose: the second call has to notice the halo that is already there, leaving
    // one child and not two.
    UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(true, model, halo);
    int halos = 0;
    for (engine::Transform* child : model->GetTransform().Children())
        halos += child->GetObject().Name() == "Halo(Clone)";
    EXPECT_EQ(halos, 1);
    UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(false, model, halo);
    EXPECT_EQ(model->GetTransform().Find("Halo(Clone)"), nullptr);
    // A null model is logged and otherwise ignored.
    UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(true, nullptr, halo);
    EXPECT_TRUE(engine::Log::Contains("go is null"));

    engine::Renderer* body = model->GetTransform().Find("Body")->GetObject().GetComponent<engine::Renderer>();
    // Starts the body with exactly one material, so a count of two means that one outline was
    // added and a count of one that it was removed again.
    body->Materials({std::make_shared<engine::Material>()});
    UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(true, model, 0.02f);
    // With an outline already present, the second call changes its width to 0.03 instead of adding
    // a third material.
    UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(true, model, 0.03f);
    ASSERT_EQ(body->Materials().size(), 2u);
    const engine::Material& outline = *body->Materials()[1];
    EXPECT_EQ(outline.m_shader, "Brenik/Model/CartoonRendering");
    EXPECT_EQ(outline.GetColor("_OutlineColor"), engine::Color(255, 203, 18, 1));
    EXPECT_FLOAT_EQ(outline.GetFloat("_Outline"), 0.03f);
    // Takes off the outline and keeps the material the body had before.
    UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(false, model, 0.03f);
    EXPECT_EQ(body->Materials().size(), 1u);
}
