#pragma once
// What the team screen asks of the hero detail page and of the live demo. The pages derive from these
// components and override what they show; the bases show nothing, so the team screen runs with or
// without them.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Defined.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Material;
}

namespace VornQel {

class TeamPlayerDetailPanel : public engine::Component {
    ENGINE_COMPONENT(TeamPlayerDetailPanel)
public:
    // The summary of the shown hero: name, icon, Hp, Damage, Defense, CritRate, Speed, Hit, Dodge,
    // combat, description, profession (twelve texts), and the weapon and skill pictures.
    struct Summary {
        std::vector<std::string> texts;
        std::shared_ptr<const engine::Material> weaponTexture;
        std::shared_ptr<const engine::Material> skillTexture;
    };
    // What changed on the page (the page's own kinds; 0 weapon, 2 skill and 4 helmet upgrades start
    // tutorial steps), the page-state button, the equipment title chosen.
    struct Callbacks {
        std::function<void(int)> equipmentChanged;
        std::function<void()> pageStateChanged;
        std::function<void(Defined::EQUIP_TYPE)> titleChanged;
    };

    ~TeamPlayerDetailPanel() override = default;

    virtual void Init(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    // The hero the page shows from now on.
    virtual void SetData(int heroIndex) { m_heroIndex = heroIndex; }
    int ShownHeroIndex() const { return m_heroIndex; }
    virtual void UpdateDetailUIInfo(const Summary& summary) { m_summary = summary; }
    // The detail page of the shown hero, with its weapon and skill tab chosen (tab 0).
    virtual void UpdatExDetailUIInfo() {}
    virtual void SetExSelectTitle(int tab) { m_tab = tab; }
    // Mark 0 weapon and skill, 1 helmet, 2 armour, 3 ornament.
    virtual void SetToggleTipsVisable(int mark, bool shown) {
        if (mark >= 0 && mark < 4) m_marks[static_cast<std::size_t>(mark)] = shown;
    }
    virtual void UpdatePageStateBtn(bool enabled) { m_pageStateEnabled = enabled; }
    virtual bool GetTipsVisable() const { return false; }
    virtual void SetTipsVisable(bool) {}

    // The page-state button (children "Label" and "Sprite") and the object whose tweens open the page.
    engine::Ref<engine::SceneObject> pageStateBtn;
    engine::Ref<engine::SceneObject> stateChangeGO;

    const Summary& LastSummary() const { return m_summary; }
    bool Mark(int mark) const { return m_marks.at(static_cast<std::size_t>(mark)); }
    bool PageStateEnabled() const { return m_pageStateEnabled; }
    const Callbacks& GetCallbacks() const { return m_callbacks; }

    static void Describe(engine::TypeDescriber<TeamPlayerDetailPanel>& d) {
        d.Param("pageStateBtn", &TeamPlayerDetailPanel::pageStateBtn);
        d.Param("stateChangeGO", &TeamPlayerDetailPanel::stateChangeGO);
    }

protected:
    Callbacks m_callbacks;
    int m_heroIndex = -1;
    int m_tab = 0;
    Summary m_summary;
    std::array<bool, 4> m_marks{};
    bool m_pageStateEnabled = false;
};

class TeamExhibitionPanel : public engine::Component {
    ENGINE_COMPONENT(TeamExhibitionPanel)
public:
    ~TeamExhibitionPanel() override = default;
    virtual void Enter(int heroIndex) { m_heroIndex = heroIndex; }
    virtual void Exit() { m_heroIndex = -1; }
    int ShownHeroIndex() const { return m_heroIndex; }

protected:
    int m_heroIndex = -1;
};

}  // namespace VornQel
