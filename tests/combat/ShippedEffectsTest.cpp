// The shipped effect templates, pick-up models and the miasma overlay load and carry what the pools use.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "battle/TimerDestroy.h"
#include "combat/EffectControl.h"
#include "combat/EffectPlayCombie.h"
#include "combat/Gold.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"

using namespace VornQel;

// Reads shipped config tables into the shared DataConf, builds a template path from each record's
// file name and loads that template to look at its components. Components are registered before
// any template is loaded, and a table has to be loaded before its records are read. A missing
// template stops the test at once, while a missing component is noted and the loop goes on. The
// file name is streamed into the checks, so a failure names the asset.
TEST(ShippedEffects, EveryTableRowHasATemplate) {
    engine::testing::World world;
    RegisterGameComponents();
    DataConf& conf = DataCenter::Conf();
    conf.LoadEffectData(*engine::Resources::LoadText("Configs/Effect"));
    conf.LoadSpecialEffectData(*engine::Resources::LoadText("Configs/SpecialAttributeEffect"));
    // Asserted because the loop below would pass on an empty table. The counts are exact, so
    // adding or removing a row means changing them here too.
    ASSERT_EQ(conf.GetEffectsData().size(), 58u);
    ASSERT_EQ(conf.GetSpecialEffectsData().size(), 29u);
    std::vector<std::string> files;
    for (const auto& r : conf.GetEffectsData()) files.push_back(r->fileName);
    for (const auto& r : conf.GetSpecialEffectsData()) files.push_back(r->fileName);
    for (const std::string& file : files) {
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate("Effects/" + file);
        ASSERT_NE(templ, nullptr) << file;
        EXPECT_TRUE(templ->GetComponent<EffectControl>() || templ->GetComponent<EffectPlayCombie>()) << file;
    }
    for (const char* model : {"Models/Items/Gold", "Models/Items/Crystal"}) {
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(model);
        ASSERT_NE(templ, nullptr) << model;
        EXPECT_NE(templ->GetComponent<engine::Rigidbody>(), nullptr) << model;
        EXPECT_NE(templ->GetComponent<engine::Collider>(), nullptr) << model;
        EXPECT_NE(templ->GetComponent<Gold>(), nullptr) << model;
    }
    engine::SceneObject* miasma = engine::AssetDocument::LoadTemplate("Game/MiasmaUI");
    ASSERT_NE(miasma, nullptr);
    for (const char* cover : {"Camera/CoverOn", "Camera/CoverEnd"}) {
        // Find takes a path, so both covers have to stay children of Camera under these names.
        engine::Transform* child = miasma->GetTransform().Find(cover);
        ASSERT_NE(child, nullptr) << cover;
        EXPECT_NE(child->GetObject().GetComponent<EffectControl>(), nullptr) << cover;
    }
}

TEST(ShippedEffects, EveryBulletKindHasATemplateAndColliderOrTimer) {
    engine::testing::World world;
    RegisterGameComponents();
    DataConf& conf = DataCenter::Conf();
    conf.LoadBulletData(*engine::Resources::LoadText("Configs/Bullet"));
    // Covers indexes 0 to 39: a gap in that range fails, but a record at index 40 would go
    // unchecked.
    for (int i = 0; i < 40; ++i) {
        auto record = conf.GetBulletDataByIndex(i);
        ASSERT_NE(record, nullptr) << i;
        engine::SceneObject* templ =
            engine::AssetDocument::LoadTemplate("Models/Bullets/" + record->fileNmae);
        ASSERT_NE(templ, nullptr) << record->fileNmae;
        // Colliding bullets carry a trigger sphere; beams end themselves.
        auto* sphere = templ->GetComponent<engine::SphereCollider>();
        EXPECT_TRUE((sphere && sphere->m_isTrigger) || templ->GetComponent<TimerDestroy>())
            << record->fileNmae;
    }
}
