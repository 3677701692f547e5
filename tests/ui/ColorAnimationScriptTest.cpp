// The colour flash on a renderer: the flash's length and restart, the refusal during a colour change,
// the change and reset clips, and the choice of the material's colour property.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "ui/ColorAnimationScript.h"

using namespace VornQel;

namespace {

// Each test loads a body with a renderer and the script, moves the clock in fixed steps, then
// compares the material's colour and the script's flags with what should hold at that moment. Part
// has to run first, because it sets the body that Colour and Playing read. A flash is tracked by
// m_bSplash and a colour change by m_bChange, and the second blocks the first until ResetColor.
struct ColourFlash : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        // Tinted carries a _TintColor property and Plain only the main colour, so choosing a
        // material chooses which property name the script must settle on.
        world.RegisterResource("Mat/Tinted.xml", R"(<Material shader="Fx" color="1 1 1 1">
            <Color name="_TintColor" value="0.5 0.5 0.5 1"/></Material>)");
        world.RegisterResource("Mat/Plain.xml", R"(<Material shader="Diffuse" color="0.2 0.4 0.6 1"/>)");
    }
    // A model part named "Body" under "Enemy", with the given renderer attributes.
    ColorAnimationScript* Part(const std::string& renderer) {
        // A fatal ASSERT needs a function returning void, so this one uses EXPECT. The renderer
        // text is pasted into the tag as attributes, and an empty string gives a renderer without
        // materials.
        EXPECT_TRUE(world.LoadSceneDocument(
            "Flash", R"(<Scene><Object name="Enemy"><Object name="Body">
            <Renderer )" +
                         renderer +
                         R"(/><ColorAnimationScript m_EndColor="1 0 0 1"/></Object></Object></Scene>)"));
        body = world.Find("Body");
        return body->GetComponent<ColorAnimationScript>();
    }
    engine::Color Colour(const char* property) const {
        return body->GetComponent<engine::Renderer>()->GetMaterial()->GetColor(property);
    }
    bool Playing(const char* clip) const { return body->GetComponent<engine::Animation>()->IsPlaying(clip); }
    engine::testing::World world;
    engine::SceneObject* body = nullptr;
};

}  // namespace

TEST_F(ColourFlash, AFlashLoopsTowardsTheEndColourThenSnapsBackAndARepeatRestartsIt) {
    ColorAnimationScript& flash = *Part(R"(materials="Mat/Tinted")");
    // The start colour is read from the material as the part is loaded, before any flash is asked
    // for.
    ASSERT_EQ(flash.m_propertyName, "_TintColor");
    EXPECT_EQ(flash.m_StartColor, engine::Color(0.5f, 0.5f, 0.5f, 1));

    flash.PlayColorAnimation(0.4f);
    // Six steps make 0.3 s, still inside the 0.4 s flash. Towards red, r rises from 0.5 and g
    // falls from 0.5, hence the two bounds.
    world.Step(0.05f, 6);
    EXPECT_TRUE(Playing("ColorAnimation"));
    EXPECT_GT(Colour("_TintColor").r, 0.6f) << "well on the way to red";
    EXPECT_LT(Colour("_TintColor").g, 0.4f);
    flash.PlayColorAnimation(0.4f);  // 0.3 s into the first flash
    // By now 0.65 s have passed since the first request, so the flash can only be running because
    // the second request restarted its time.
    world.Step(0.05f, 7);
    EXPECT_TRUE(flash.m_bSplash) << "0.35 s after the second request";
    world.Step(0.05f, 2);
    EXPECT_FALSE(flash.m_bSplash) << "0.45 s after the second request";
    EXPECT_FALSE(Playing("ColorAnimation"));
    EXPECT_EQ(Colour("_TintColor"), flash.m_StartColor);
}

TEST_F(ColourFlash, AColourChangeRefusesFlashesUntilItIsReset) {
    ColorAnimationScript& flash = *Part(R"(materials="Mat/Plain")");
    ASSERT_EQ(flash.m_propertyName, "_Color");
    flash.ChangeColor(0.0f, 1.0f, 0.0f, 0.5f);
    // After 0.9 s the change has landed exactly on the requested colour, alpha included, while
    // m_defaultColor keeps the colour from before it.
    world.Step(0.1f, 9);
    EXPECT_EQ(Colour("_Color"), engine::Color(0, 1, 0, 0.5f));
    EXPECT_EQ(flash.m_defaultColor, engine::Color(0.2f, 0.4f, 0.6f, 1));
    flash.PlayColorAnimation(0.4f);
    EXPECT_FALSE(flash.m_bSplash);

    flash.ResetColor();
    // The flag drops at the call itself, not when the easing ends.
    EXPECT_FALSE(flash.m_bChange);
    EXPECT_EQ(flash.m_changeColor, engine::Color(0, 1, 0, 0.5f)) << "the colour the reset starts from";
    // At 0.4 s green lies between its start of 1.0 and its goal of 0.4; at 0.9 s it has arrived.
    world.Step(0.1f, 4);
    EXPECT_GT(Colour("_Color").g, 0.4f);
    EXPECT_LT(Colour("_Color").g, 1.0f) << "it eases back";
    world.Step(0.1f, 5);
    EXPECT_EQ(Colour("_Color"), flash.m_StartColor);
    flash.PlayColorAnimation(0.4f);
    EXPECT_TRUE(flash.m_bSplash);
}

TEST_F(ColourFlash, AResetWithoutAChangeEasesFromTheCurrentColour) {
    ColorAnimationScript& flash = *Part(R"(materials="Mat/Plain")");
    // The colour is set on the material directly, without the script, so ResetColor has to read
    // its starting point from the material.
    body->GetComponent<engine::Renderer>()->GetMaterial()->SetColor("_Color", engine::Color(1, 1, 1, 1));
    flash.ResetColor();
    EXPECT_EQ(flash.m_changeColor, engine::Color(1, 1, 1, 1));
    world.Step(0.1f, 9);
    EXPECT_EQ(Colour("_Color"), flash.m_StartColor);
}

TEST_F(ColourFlash, WithoutAColourPropertyOrAnEnabledRendererItSaysSo) {
    ColorAnimationScript& bare = *Part("");
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error,
                                      "ColorAnimationScript.SetColorAnimation() ERROR!!!"));
    // With no property to find, the name is still _TintColor, and ChangeColor reports its own
    // error.
    EXPECT_EQ(bare.m_propertyName, "_TintColor");
    bare.ChangeColor(1, 0, 0, 1);
    EXPECT_TRUE(
        engine::Log::Contains(engine::Log::Level::Error, "ColorAnimationScript.ChangeColor() ERROR!!!"));

    // The material is usable here, so the disabled renderer alone stops the clips from being
    // built. The message names the parent and the object.
    ColorAnimationScript& off = *Part(R"(materials="Mat/Plain" enabled="false")");
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error,
                                      "ERROR: - Enemy | Body 's Renderer is not enabled!!!"));
    off.PlayColorAnimation(0.4f);
    EXPECT_FALSE(off.m_bSplash) << "no clips were built";
}
