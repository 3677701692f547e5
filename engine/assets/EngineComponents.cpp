#include "engine/assets/EngineComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/TextList.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Of<Animation>();
    ComponentRegistry::Of<Animator>();
    ComponentRegistry::Of<ParticleSystem>();
    ComponentRegistry::Of<AudioSource>();
    ComponentRegistry::Of<AudioListener>();
    ComponentRegistry::Of<NavSurface>();
    ComponentRegistry::Of<NavAreaVolume>();
    ComponentRegistry::Of<NavObstacle>();
    ComponentRegistry::Of<NavAgent>();
    ComponentRegistry::Of<Collider>();
    ComponentRegistry::Of<SphereCollider>();
    ComponentRegistry::Of<CapsuleCollider>();
    ComponentRegistry::Of<BoxCollider>();
    ComponentRegistry::Of<CharacterController>();
    ComponentRegistry::Of<Rigidbody>();
    ComponentRegistry::Of<ui::Widget>();
    ComponentRegistry::Of<ui::Label>();
    ComponentRegistry::Of<ui::Sprite>();
    ComponentRegistry::Of<Camera>();
    ComponentRegistry::Of<Renderer>();
    ComponentRegistry::Of<ui::Root>();
    ComponentRegistry::Of<ui::Panel>();
    ComponentRegistry::Of<ui::Texture>();
    ComponentRegistry::Of<ui::Button>();
    ComponentRegistry::Of<ui::ImageButton>();
    ComponentRegistry::Of<ui::Toggle>();
    ComponentRegistry::Of<ui::ProgressBar>();
    ComponentRegistry::Of<ui::Slider>();
    ComponentRegistry::Of<ui::EventListener>();
    ComponentRegistry::Of<ui::EventCamera>();
    ComponentRegistry::Of<ui::HitArea>();
    ComponentRegistry::Of<ui::TweenAlpha>();
    ComponentRegistry::Of<ui::TweenColor>();
    ComponentRegistry::Of<ui::TweenPosition>();
    ComponentRegistry::Of<ui::TweenRotation>();
    ComponentRegistry::Of<ui::TweenScale>();
    ComponentRegistry::Of<ui::TweenTransform>();
    ComponentRegistry::Of<ui::PlayTween>();
    ComponentRegistry::Of<ui::PlaySound>();
    ComponentRegistry::Of<ui::Grid>();
    ComponentRegistry::Of<ui::Table>();
    ComponentRegistry::Of<ui::ScrollView>();
    ComponentRegistry::Of<ui::DragScrollView>();
    ComponentRegistry::Of<ui::ScrollBar>();
    ComponentRegistry::Of<ui::SpringPanel>();
    ComponentRegistry::Of<ui::DragDropItem>();
    ComponentRegistry::Of<ui::DragDropContainer>();
    ComponentRegistry::Of<ui::Input>();
    ComponentRegistry::Of<ui::TextList>();
}

}  // namespace engine
