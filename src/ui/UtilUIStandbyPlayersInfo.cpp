#include "ui/UtilUIStandbyPlayersInfo.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "ui/UIUtil.h"

namespace VornQel {

void UtilUIStandbyPlayersInfo::SetPlayerModelHaloEffectVisable(bool show, engine::SceneObject* model,
                                                               const engine::SceneObject* haloTemplate) {
    // 1.
    if (!model) {
        engine::Log::Error("go is null");
        return;
    }
    // 2. The name a copy of the template gets.
    if (haloTemplate) {
        if (engine::Transform* old = model->GetTransform().Find(haloTemplate->Name() + "(Clone)")) {
            engine::DestroyImmediate(&old->GetObject());
            if (show) UIUtil::PDebug("Create more effect go in model", "1");
        }
    }
    // 3.
    if (!show || !haloTemplate) return;
    engine::SceneObject* halo = engine::Instantiate(*haloTemplate, model);
    if (!halo) return;
    engine::Transform& t = halo->GetTransform();
    t.LocalScale(engine::Vector3::One());
    t.LocalPosition({});
    t.LocalRotation(engine::Quaternion::Identity());
}

void UtilUIStandbyPlayersInfo::SetPlayerModelOutLineEffectVisable(bool show, engine::SceneObject* model,
                                                                  float width) {
    if (!model) return;
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(false)) {
        std::vector<std::shared_ptr<engine::Material>>& own = renderer->Materials();
        if (own.empty()) continue;
        std::vector<std::shared_ptr<engine::Material>> list{own.front()};
        if (show) {
            std::shared_ptr<engine::Material> outline = own.front()->Copy();
            outline->m_shader = "Brenik/Model/CartoonRendering";
            outline->SetColor("_OutlineColor", engine::Color(255.0f, 203.0f, 18.0f, 1.0f));
            outline->SetFloat("_Outline", width);
            list.push_back(std::move(outline));
        }
        renderer->Materials(std::move(list));
    }
}

}  // namespace VornQel
