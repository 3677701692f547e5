#pragma once
// Small components for the developer scenes ("UIEntry" is their entry scene): scene pickers on the debug
// GUI, frame-rate and texture read-outs, an ambient-light setter, camera adjusters, a top-down map camera,
// self-destroying objects and an animation loop tester. No code of the game calls them; they act only
// where a scene places them.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Texture.h"

namespace VornQel {

// The entry scene's picker of the two developer sets.
class UIEntry : public engine::Component {
    ENGINE_COMPONENT(UIEntry)
public:
    int m_count = 0;

protected:
    void Awake() override;
    void Update() override { ++m_count; }
    void OnGUI() override;
};

// Ten level buttons, each loading the developer home scene.
class QelUILoading : public engine::Component {
    ENGINE_COMPONENT(QelUILoading)
protected:
    void OnGUI() override;
};

// A battle button in the top right corner.
class QelUIHome : public engine::Component {
    ENGINE_COMPONENT(QelUIHome)
protected:
    void OnGUI() override;
};

// Frame time and rate over intervals of updateInterval seconds of real time; runs only once enabled again
// after it starts.
class ShowFPS : public engine::Component {
    ENGINE_COMPONENT(ShowFPS)
public:
    float updateInterval = 1.0f;
    double lastInterval = 0.0;
    float frames = 0.0f;
    std::string fpsText;

    static void Describe(engine::TypeDescriber<ShowFPS>& d) {
        d.Param("updateInterval", &ShowFPS::updateInterval);
    }

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};

// A smoothed frame rate with its minimum and maximum.
class ShowFPS1 : public engine::Component {
    ENGINE_COMPONENT(ShowFPS1)
public:
    float m_fps = 0.0f;
    float m_minFps = 999.9f;
    float m_maxFps = 0.0f;

protected:
    void Update() override;
    void OnGUI() override;
};

// Lists the textures in memory.
class ShowTexture : public engine::Component {
    ENGINE_COMPONENT(ShowTexture)
public:
    static void DoShowTexture();

protected:
    void OnGUI() override;
};

class SceneSetting : public engine::Component {
    ENGINE_COMPONENT(SceneSetting)
public:
    engine::Color ambientLight = engine::Color(200.0f / 255, 200.0f / 255, 200.0f / 255, 1.0f);

    static void Describe(engine::TypeDescriber<SceneSetting>& d) {
        d.Param("ambientLight", &SceneSetting::ambientLight);
    }

protected:
    void Start() override;
};

// On a large tablet screen, a centred view of at most 960 x 640 pixels.
class Quorin_CameraAdjustForiPad : public engine::Component {
    ENGINE_COMPONENT(Quorin_CameraAdjustForiPad)
public:
    bool bFullScreen = false;

    static void Describe(engine::TypeDescriber<Quorin_CameraAdjustForiPad>& d) {
        d.Param("bFullScreen", &Quorin_CameraAdjustForiPad::bFullScreen);
    }

protected:
    void Awake() override;
};

// Fits a camera's viewport to a UI texture widget.
class CameraViewPortSetByTexture : public engine::Component {
    ENGINE_COMPONENT(CameraViewPortSetByTexture)
public:
    engine::Ref<engine::Camera> gCamera;
    engine::Ref<engine::ui::Texture> gTex;

    static void Describe(engine::TypeDescriber<CameraViewPortSetByTexture>& d) {
        d.Param("gCamera", &CameraViewPortSetByTexture::gCamera);
        d.Param("gTex", &CameraViewPortSetByTexture::gTex);
    }

protected:
    void Awake() override;
};

// A top-down orthographic map camera that pans and turns with the fingers.
class CameraHome : public engine::Component {
    ENGINE_COMPONENT(CameraHome)
public:
    float m_cameraPitch = 0.0f;  // radians
    engine::Vector2 m_cameraSize;
    engine::Vector3 m_viewCenter;
    float m_viewRotation = 0.0f;  // radians
    engine::Vector2 m_viewSize;

    void UpdateCamera();
    // Pans so that the world point stays under the screen point.
    void Move1(const engine::Vector2& fingerPosition1, const engine::Vector3& touchPosition1);
    // Turns and zooms with two fingers, then pans as Move1 does for the first.
    void Move2(const engine::Vector2& fingerPosition1, const engine::Vector3& touchPosition1,
               const engine::Vector2& fingerPosition2, const engine::Vector3& touchPosition2);

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        engine::Ref<CameraHome> instance;
    };
    static Statics s_statics;
    static void ResetStatics() { s_statics = {}; }

protected:
    void Awake() override;
};

inline CameraHome::Statics CameraHome::s_statics;

// Destroys its object DestroyTime seconds of game time after it is created.
class AutoDestroy : public engine::Component {
    ENGINE_COMPONENT(AutoDestroy)
public:
    float DestroyTime = 0.2f;

    static void Describe(engine::TypeDescriber<AutoDestroy>& d) {
        d.Param("DestroyTime", &AutoDestroy::DestroyTime);
    }

protected:
    void Awake() override;
};

// Destroys its object once overTime seconds of game time have passed.
class TemplateDestroyer : public engine::Component {
    ENGINE_COMPONENT(TemplateDestroyer)
public:
    float overTime = 0.0f;
    float countTime = 0.0f;

    void OverTime(float seconds) { overTime = seconds; }
    static void Describe(engine::TypeDescriber<TemplateDestroyer>& d) {
        d.Param("overTime", &TemplateDestroyer::overTime);
    }

protected:
    void Update() override;
};

// Loops the clip "relive_02_01".
class XXXTestAnimation : public engine::Component {
    ENGINE_COMPONENT(XXXTestAnimation)
protected:
    void Start() override;
};

}  // namespace VornQel
