/*
 * Collects small independent components for developer scenes: buttons that load scenes, frame rate
 * and texture read-outs, camera set-up, timed destruction and an animation test. The on-screen
 * ones draw through the Button and Label helpers, which wrap each control in a debug window of its
 * own. CameraHome is the one with real state: its view centre, rotation and size are changed by
 * Move1 and Move2, and UpdateCamera turns them into the camera's position and zoom.
 */
#include "ui/developer/DeveloperSceneScripts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/anim/Animation.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/debug/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/services/App.h"
#include "engine/ui/Root.h"

namespace VornQel {
namespace {

using engine::debug::Gui;

// The debug GUI lays out inside windows: a control at a screen rectangle (x, y, width, height from the
// top left) is a window of its own, its id taken from its place.
int PlaceId(float x, float y) { return static_cast<int>(std::hash<float>{}(x * 4096.0f + y) & 0x3fffffff); }

// The click is written through a captured reference, so it reaches the caller only because the
// window runs its content before Gui::Window returns. The id depends on the corner alone, so two
// controls at the same x and y would share one.
bool Button(float x, float y, float w, float h, const std::string& text) {
    bool clicked = false;
    Gui::Window(PlaceId(x, y), engine::Rect(x, y, w, h), text, [&](int) { clicked = Gui::Button(text); });
    return clicked;
}

void Label(float x, float y, float w, float h, const std::string& text) {
    Gui::Window(PlaceId(x, y), engine::Rect(x, y, w, h), "", [&](int) { Gui::Label(text); });
}

// Rounds to the given number of decimals, so Fixed(16.667, 1) is "16.7". Text longer than 63
// characters would be cut, not overrun the buffer.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// ---- Scene pickers ----

void UIEntry::Awake() {
    engine::App::TargetFrameRate(60);
    m_count = 0;
}

void UIEntry::OnGUI() {
    if (Button(10, 10, 120, 80, "Vorn_Qel")) engine::SceneLoader::LoadScene("Vorn_Qel.Loading");
    if (Button(140, 10, 120, 80, "Vorn_Vashe")) engine::SceneLoader::LoadScene("Vorn_Vashe.Loading");
}

void QelUILoading::OnGUI() {
    Label(10, 10, 200, 80, "Vorn_Qel");
    for (int i = 0; i < 10; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", i + 1);
        // Five buttons to a row, in steps of 130 across and 90 down. Index 7 is column 2 of row 1,
        // so "Level08" sits at x 270 and y 170.
        const float x = static_cast<float>((i % 5) * 130 + 10);
        const float y = static_cast<float>((i / 5) * 90 + 80);
        if (Button(x, y, 120, 80, name)) engine::SceneLoader::LoadScene("Vorn_Qel.Home");
    }
}

void QelUIHome::OnGUI() {
    const float w = static_cast<float>(engine::Screen::Width());
    // Placed from the right edge: starting 130 from it with a width of 120 leaves a margin of 10.
    // The width is read on every draw, so the button follows a change of screen size.
    if (Button(w - 130, 10, 120, 80, "Battle")) engine::SceneLoader::LoadScene("Vorn_Qel.Battle");
}

// ---- Read-outs ----

void ShowFPS::Start() {
    // The count and its start time are set together, as Update divides one by the time since the
    // other. The component then switches itself off, so the read-out waits until other code
    // enables it.
    lastInterval = engine::Clock::RealtimeSinceStartup();
    frames = 0.0f;
    Enabled(false);
}

// Averages over a span of time instead of showing single frames. Frames are counted until more
// than updateInterval has passed, then divided by the real time taken: 30 frames in 0.5 seconds
// give 60, shown as "16.7ms 60.00FPS". Count and start time are then reset together for the next
// span.
void ShowFPS::Update() {
    frames += 1.0f;
    const double now = engine::Clock::RealtimeSinceStartup();
    if (now <= lastInterval + updateInterval) return;
    const double fps = frames / (now - lastInterval);
    fpsText = Fixed(1000.0 / std::max(fps, 0.00001), 1) + "ms " + Fixed(fps, 2) + "FPS";
    frames = 0.0f;
    lastInterval = now;
}

void ShowFPS::OnGUI() { Label(1, 0, 200, 20, fpsText); }

void ShowFPS1::Update() {
    const float step = engine::Clock::DeltaTime();
    // A step of zero, as when time stands still, would divide by zero below, so such frames are
    // left out.
    if (step <= 0.0f) return;
    // A running average that gives the newest frame 60 percent of the weight. From 50, a frame of
    // 0.01 seconds (100 per second) gives 0.4 * 50 + 0.6 * 100 = 80. The lowest and highest values
    // are taken from this smoothed figure, so a single odd frame shows in them only in part.
    m_fps = 0.4f * m_fps + 0.6f * (1.0f / step);
    m_minFps = std::min(m_minFps, m_fps);
    m_maxFps = std::max(m_maxFps, m_fps);
}

void ShowFPS1::OnGUI() {
    Label(10, 5, 60, 30, "fps:" + std::to_string(static_cast<int>(m_fps)));
    Label(70, 5, 80, 30, "fps min:" + std::to_string(static_cast<int>(m_minFps)));
    Label(160, 5, 80, 30, "fps max:" + std::to_string(static_cast<int>(m_maxFps)));
}

void ShowTexture::DoShowTexture() {
    const auto textures = engine::Texture::Loaded();
    engine::Log::Info("ShowTexture, count:" + std::to_string(textures.size()));
    for (const auto& t : textures)
        engine::Log::Info("ShowTexture, name:" + t->m_name + " width:" + std::to_string(t->m_width) +
                          " height:" + std::to_string(t->m_height));
}

void ShowTexture::OnGUI() {
    if (Button(5, 30, 90, 30, "ShowTexture")) DoShowTexture();
}

// ---- Scene and cameras ----

void SceneSetting::Start() { engine::RenderSettings::AmbientLight(ambientLight); }

// Limits the camera's picture to 960 x 640 pixels and centres it on screens of at least 1024 x
// 768; smaller screens and cameras marked bFullScreen are left alone. A full-screen camera on 1024
// x 768 gets the rectangle (32, 64, 960, 640).
void Quorin_CameraAdjustForiPad::Awake() {
    if (bFullScreen) return;
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    engine::Log::Warning("Screen Size : " + std::to_string(w) + " " + std::to_string(h));
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera || w < 1024 || h < 768) return;
    const engine::Rect pixels = camera->PixelRect();
    // A camera that already draws into a smaller area keeps its size and is only centred.
    const float width = std::min(pixels.width, 960.0f);
    const float height = std::min(pixels.height, 640.0f);
    const engine::Rect centred((w - width) / 2.0f, (h - height) / 2.0f, width, height);
    camera->PixelRect(centred);
    engine::Log::Info("ipad : (x:" + Fixed(centred.x, 2) + ", y:" + Fixed(centred.y, 2) +
                      ", width:" + Fixed(centred.width, 2) + ", height:" + Fixed(centred.height, 2) + ")");
}

// Fits a camera's viewport to a texture widget, using gCamera if set and otherwise the camera on
// the same object. The widget's position is taken relative to the UI root, or to its own parent
// when there is no root above it. Units count as pixels: on a 1000 x 500 screen a widget at (-300,
// -150) sized 600 x 300 gives the viewport (0.2, 0.2, 0.6, 0.6).
void CameraViewPortSetByTexture::Awake() {
    engine::Camera* camera = gCamera ? gCamera.Get() : GetComponent<engine::Camera>();
    engine::ui::Texture* widget = gTex.Get();
    if (!camera || !widget) return;
    engine::ui::Root* root = widget->GetObject().GetComponentInParent<engine::ui::Root>();
    const engine::Vector3 p =
        root ? root->GetTransform().InverseTransformPoint(widget->GetTransform().Position())
             : widget->GetTransform().LocalPosition();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    camera->m_rect =
        engine::Rect((w / 2 - std::fabs(p.x)) / w, (h / 2 - std::fabs(p.y)) / h,
                     static_cast<float>(widget->Width()) / w, static_cast<float>(widget->Height()) / h);
}

void CameraHome::Awake() {
    s_statics.instance = this;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    if (engine::Camera* camera = GetComponent<engine::Camera>()) {
        camera->m_orthographic = true;
        camera->Aspect(w / h);
    }
    // The pitch is in radians, 60 degrees. It has to be set before m_viewSize, which divides by
    // its sine, and all the view fields have to be set before UpdateCamera reads them.
    m_cameraPitch = 1.0471976f;
    m_cameraSize = engine::Vector2(16.0f, 16.0f * h / w);
    m_viewCenter = engine::Vector3::Zero();
    m_viewRotation = 0.0f;
    // The ground is seen at a slant, so the picture covers more of it in depth than its own
    // height. At 1600 x 900 the picture is 16 x 9 units and covers about 10.4 units of ground
    // depth.
    m_viewSize = engine::Vector2(m_cameraSize.x, m_cameraSize.y / std::sin(m_cameraPitch));
    UpdateCamera();
}

void CameraHome::UpdateCamera() {
    // The view's forward direction along the ground, which is +z at rotation 0. The camera stands
    // 20 units from the view centre, behind and above it: at rotation 0 and a centre of zero that
    // is about (0, 17.3, -10). The same vector serves as the up direction for LookAt, which keeps
    // the forward direction pointing up the screen.
    const engine::Vector3 f(-std::sin(m_viewRotation), 0.0f, std::cos(m_viewRotation));
    engine::Transform& t = GetTransform();
    t.Position(m_viewCenter - f * (std::cos(m_cameraPitch) * 20.0f) +
               engine::Vector3(0.0f, std::sin(m_cameraPitch) * 20.0f, 0.0f));
    t.LookAt(m_viewCenter, f);
    if (engine::Camera* camera = GetComponent<engine::Camera>())
        camera->m_orthographicSize = m_cameraSize.y / 2.0f;
}

void CameraHome::Move1(const engine::Vector2& fingerPosition1, const engine::Vector3& touchPosition1) {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const engine::Vector3 f(-std::sin(m_viewRotation), 0.0f, std::cos(m_viewRotation));
    const engine::Vector3 right(std::cos(m_viewRotation), 0.0f, std::sin(m_viewRotation));
    // Solves for the view centre that puts the touched ground point under the finger, by taking
    // the finger's offset from the screen centre, in ground units, away from that point. At
    // rotation 0 with a view 16 wide, a finger at three quarters of the width on x = 10 puts the
    // centre at x = 10 - 16 * 0.25 = 6.
    m_viewCenter = touchPosition1 - (right * (m_viewSize.x * (fingerPosition1.x / w - 0.5f)) +
                                     f * (m_viewSize.y * (fingerPosition1.y / h - 0.5f)));
    UpdateCamera();
}

void CameraHome::Move2(const engine::Vector2& fingerPosition1, const engine::Vector3& touchPosition1,
                       const engine::Vector2& fingerPosition2, const engine::Vector3& touchPosition2) {
    // Turns and scales the view so that both ground points lie under their fingers. The screen
    // line must be measured with the old m_viewSize, before the sizes are changed further down.
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // The fingers' line on the screen (in view units) and the two world points' line on the ground.
    const engine::Vector2 screen((fingerPosition2.x - fingerPosition1.x) / w * m_viewSize.x,
                                 (fingerPosition2.y - fingerPosition1.y) / h * m_viewSize.y);
    const engine::Vector2 ground(touchPosition2.x - touchPosition1.x, touchPosition2.z - touchPosition1.z);
    const float screenLength = std::sqrt(screen.x * screen.x + screen.y * screen.y);
    const float groundLength = std::sqrt(ground.x * ground.x + ground.y * ground.y);
    // Fingers less than one percent of the screen apart in both directions are ignored, since so
    // short a line gives no steady angle or scale.
    if (std::fabs((fingerPosition2.x - fingerPosition1.x) / w) < 0.01f &&
        std::fabs((fingerPosition2.y - fingerPosition1.y) / h) < 0.01f)
        return;
    // Two equal ground points would give a scale of zero and shrink the view to nothing.
    if (screenLength <= 0.0f || groundLength <= 0.0f) return;
    // The turn that lays the screen line onto the ground line, and the scale that makes them equal.
    const float cross = screen.x * ground.y - screen.y * ground.x;
    const float dot = screen.x * ground.x + screen.y * ground.y;
    // The screen line is measured without any rotation, so the angle is the new rotation itself
    // and not a change to add. A screen line (4, 0) and a ground line (0, 8) give cross 32 and dot
    // 0, so a quarter turn, and a scale of 8 / 4 = 2, which doubles the view.
    m_viewRotation = std::atan2(cross, dot);
    const float scale = groundLength / screenLength;
    m_cameraSize = m_cameraSize * scale;
    m_viewSize = engine::Vector2(m_cameraSize.x, m_cameraSize.y / std::sin(m_cameraPitch));
    // With rotation and size in place, fixing the first finger is enough: the second then falls on
    // its own point. Move1 also applies everything to the camera.
    Move1(fingerPosition1, touchPosition1);
}

// ---- Objects ----

void AutoDestroy::Awake() {
    // The delay runs from Awake, and the whole object is destroyed, not just this component.
    Invoke([this] { engine::Destroy(&GetObject()); }, DestroyTime, "Destroy");
}

void TemplateDestroyer::Update() {
    countTime += engine::Clock::DeltaTime();
    // The tolerance lets the timer fire on the frame where rounding leaves the sum a hair short of
    // overTime. Setting countTime to -1 then fails the first test, so the next updates do not ask
    // for the destruction again.
    if (countTime > 0.0f && countTime + engine::Clock::kDueTolerance >= overTime) {
        countTime = -1.0f;
        engine::Destroy(&GetObject());
    }
}

void XXXTestAnimation::Start() {
    engine::Animation* clips = GetComponent<engine::Animation>();
    if (!clips) return;
    if (engine::AnimationState* state = clips->GetState("relive_02_01")) {
        // The wrap mode is set before the clip starts, so it loops from its first run. If the
        // animation component or the clip is missing, nothing happens.
        state->WrapMode(engine::WrapMode::Loop);
        clips->Play("relive_02_01");
    }
}

}  // namespace VornQel
