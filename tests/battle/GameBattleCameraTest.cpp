// The battle camera: follow, quakes, zooms, flights and the fly-and-zoom of a control switch.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "data/DataCenter.h"
#include "data/DataState.h"
#include "engine/core/Clock.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"

using namespace VornQel;
using State = GameBattle::CameraState;
using Clique = QelActiveObject::Clique;

namespace {

class BattleCamera : public qeltest::BattleFixture {
protected:
    void SetUp() override {
        StartBattle();
        camera = engine::SceneObject::Create("Main Camera");
        battle->mainCamera = camera;
        focus = MakeUnit(Clique::Player);
        battle->CameraFocus(focus);
        battle->ChangeCameraState(State::AdjustWideAngle, true);
    }
    // One frame of dt seconds, then the camera's update.
    void Frame(float dt = 0.1f) {
        world.Step(dt, 1);
        battle->UpdateCamera();
    }
    engine::SceneObject* camera = nullptr;
    Enemy* focus = nullptr;
};

}  // namespace

TEST_F(BattleCamera, FollowsAtTheViewAndTheArenaView) {
    focus->GetTransform()->Position({2, 0, 3});
    Frame();
    qeltest::ExpectNear(camera->GetTransform().Position(), {2, 10, -7});
    battle->SetCameraView(static_cast<Defined::CameraView>(3));  // no such view: unchanged
    EXPECT_FLOAT_EQ(battle->m_cameraViewDisY, 10.0f);
    battle->SetCameraView(Defined::CameraView::Far);
    Frame();
    qeltest::ExpectNear(camera->GetTransform().Position(), {2, 13, -10});
    DataCenter::State().isPVPMode(true);
    Frame();
    qeltest::ExpectNear(camera->GetTransform().Position(), {2, 17, 3 - 12.7f});
    DataCenter::State().isPVPMode(false);
}

TEST_F(BattleCamera, AQuakeWaitsForNoLockButRestartsARunningQuake) {
    Frame();
    battle->SetCameraZoomIn(0.35f, -4.5f, 1.0f, 0.0f);
    battle->SetCameraQuake(Defined::CameraQuakeType::Quake_A);
    EXPECT_EQ(battle->m_cameraState, State::Zoom);

    battle->ChangeCameraState(State::AdjustWideAngle, true);
    battle->SetCameraQuake(Defined::CameraQuakeType::Quake_B);
    EXPECT_EQ(battle->m_cameraState, State::Quake);
    battle->m_cameraLocked = true;  // a lock taken during the quake still lets the quake restart
    battle->SetCameraQuake(Defined::CameraQuakeType::Quake_C);
    EXPECT_EQ(battle->m_cameraState, State::Quake);
    battle->m_cameraLocked = false;
    Frame();  // no quake animator: the shake is over at once
    EXPECT_EQ(battle->m_cameraState, State::AdjustWideAngle);
}

TEST_F(BattleCamera, ZoomsArriveHoldAndZoomOutAndNeverStall) {
    // A hold of 0 never zooms out by itself.
    Frame();
    battle->SetCameraZoomIn(0.3f, -3.0f, 0.5f, 0.0f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(battle->m_camera_zoomState, GameBattle::CameraZoomState::Normal);
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 0.5f);
    EXPECT_EQ(battle->m_cameraState, State::Zoom);
    EXPECT_TRUE(battle->m_cameraLocked);
    battle->SetCameraZoomOut(0.3f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(battle->m_cameraState, State::AdjustWideAngle);
    EXPECT_FALSE(battle->m_cameraLocked);

    // Over no time, or asked in a frame of no time: it arrives at once and ends.
    struct Case {
        float time;
        float frame;
    };
    for (Case c : {Case{0.0f, 0.1f}, Case{0.3f, 0.0f}}) {
        battle->ChangeCameraState(State::AdjustWideAngle, true);
        world.Step(c.frame, 1);
        battle->SetCameraZoomIn(c.time, -3.0f, 1.0f, 0.0f);
        Frame();
        EXPECT_FLOAT_EQ(battle->m_camera_zoomOffes, -3.0f) << c.time << " " << c.frame;
        world.Step(c.frame, 1);
        battle->SetCameraZoomOut(c.time);
        Frame();
        EXPECT_EQ(battle->m_cameraState, State::AdjustWideAngle) << c.time << " " << c.frame;
        EXPECT_FALSE(battle->m_cameraLocked);
    }
}

TEST_F(BattleCamera, AFlightTakesItsTimeSnapsAndReturnsAFrameLater) {
    Frame();
    const engine::Vector3 start = camera->GetTransform().Position();
    battle->SetCameraMove(start + engine::Vector3{30, 0, 0}, 15.0f, nullptr, false);
    EXPECT_TRUE(GameBattle::s_statics.bInputLocked);
    for (int i = 0; i < 19; ++i) Frame();
    EXPECT_NEAR(camera->GetTransform().Position().x, start.x + 28.5f, 1e-3f);
    Frame();  // 2 s: placed at the follow position, locks released
    qeltest::ExpectNear(camera->GetTransform().Position(), start);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_EQ(battle->m_cameraState, State::Move);
    Frame();
    EXPECT_EQ(battle->m_cameraState, State::AdjustWideAngle);

    // At no speed the flight ends at once instead of holding the input.
    battle->SetCameraMove(start + engine::Vector3{30, 0, 0}, 0.0f, nullptr, true);
    Frame();
    Frame();
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_EQ(battle->m_cameraState, State::AdjustWideAngle);
}

TEST_F(BattleCamera, TheFlyAndZoomSlowsTheBattleForItsHoldOfRealTime) {
    Frame();
    Enemy* hero = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {1, 0, 1});
    const double requested = engine::Clock::RealtimeSinceStartup();
    battle->SetCameraMoveAndZoomIn(hero, 4.5f - 10.0f, 0.1f, 0.45882353f);
    EXPECT_EQ(battle->CameraFocus(), hero);
    bool slowed = false;
    double restored = -1.0;
    for (int i = 0; i < 200 && battle->m_cameraState != State::AdjustWideAngle; ++i) {
        Frame(0.02f);
        if (engine::Clock::TimeScale() == 0.1f) slowed = true;
        if (slowed && restored < 0.0 && engine::Clock::TimeScale() == 1.0f)
            restored = engine::Clock::RealtimeSinceStartup() - requested;
    }
    EXPECT_TRUE(slowed);
    // Normal speed returns at the first frame once the hold of real time has passed.
    EXPECT_GE(restored, 0.45882353);
    EXPECT_LT(restored, 0.45882353 + 0.02 + 1e-6);
    EXPECT_EQ(battle->m_cameraState, State::AdjustWideAngle);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
}

TEST_F(BattleCamera, AFlyAndZoomArrivingAfterItsHoldSkipsTheSlowMotion) {
    Frame();
    // Far enough that the glide takes longer than the hold.
    Enemy* hero = MakeUnit(Clique::Player, 100, "Models/Characters/Enemies/Zombie", {80, 0, 80});
    const double requested = engine::Clock::RealtimeSinceStartup();
    battle->SetCameraMoveAndZoomIn(hero, 4.5f - 10.0f, 0.1f, 0.45882353f);
    double arrived = -1.0;
    for (int i = 0; i < 400 && battle->m_cameraState != State::AdjustWideAngle; ++i) {
        Frame(0.02f);
        EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f) << "frame " << i;
        if (arrived < 0.0 && battle->m_camera_zoomState == GameBattle::CameraZoomState::ZoomOut)
            arrived = engine::Clock::RealtimeSinceStartup() - requested;
    }
    // The zoom-out began on the arrival frame, well after the hold, and the glide back ended it.
    EXPECT_GT(arrived, 0.45882353);
    EXPECT_EQ(battle->m_cameraState, State::AdjustWideAngle);
    EXPECT_FALSE(GameBattle::s_statics.bInputLocked);
    EXPECT_FALSE(battle->m_cameraLocked);
}
