/*
 * Fills the level-up box's widgets from values its caller passes in; it neither looks up the hero
 * nor computes levels. Awake turns the linked row objects into lsExpInfo, and the calls that take
 * an index reach a row through Row, so before Awake they find an empty list and just warn. Widget
 * writes go through Need or SetText, so one unlinked widget costs a warning while the rest of the
 * box still updates.
 */
#include "team/UITeamPlayerUpdateMsgBox.h"

#include "team/UITeamOldWidgets.h"
#include "team/UtilUITeamPlayerDetailInfo.h"
#include "ui/UIUtil.h"

namespace VornQel {

using namespace OldTeamWidgets;

void UITeamPlayerUpdateMsgBox::Describe(engine::TypeDescriber<UITeamPlayerUpdateMsgBox>& d) {
    d.Param("modelTexture", &UITeamPlayerUpdateMsgBox::modelTexture);
    d.Param("nameLabel", &UITeamPlayerUpdateMsgBox::nameLabel);
    d.Param("lvLabel", &UITeamPlayerUpdateMsgBox::lvLabel);
    d.Param("expLabel", &UITeamPlayerUpdateMsgBox::expLabel);
    d.Param("lvSlider", &UITeamPlayerUpdateMsgBox::lvSlider);
    // The described name lsExpInfo is bound to lsExpRows, the linked objects; the field called
    // lsExpInfo is derived from them in Awake.
    d.Param("lsExpInfo", &UITeamPlayerUpdateMsgBox::lsExpRows);
}

void UITeamPlayerUpdateMsgBox::Awake() {
    // Starts from an empty list, so a repeated run cannot append the rows twice.
    lsExpInfo.clear();
    for (const auto& row : lsExpRows) {
        Info info;
        if (engine::SceneObject* go = row.Get()) {
            engine::Transform& t = go->GetTransform();
            const auto find = [&t](const char* path) -> engine::SceneObject* {
                engine::Transform* c = t.Find(path);
                // A missing child leaves its reference empty, which Need reports once that widget
                // is written to.
                return c ? &c->GetObject() : nullptr;
            };
            if (auto* o = find("Intro")) info.intro = o->GetComponent<engine::ui::Label>();
            if (auto* o = find("Sprite")) info.sprite = o->GetComponent<engine::ui::Texture>();
            if (auto* o = find("Bg")) info.bg = o->GetComponent<engine::ui::Sprite>();
            if (auto* o = find("Own")) info.own = o->GetComponent<engine::ui::Label>();
            if (auto* o = find("Use")) info.useBtn = o->GetComponent<engine::ui::Button>();
        }
        // Pushed even for an unlinked row object, so indexes stay equal to those of lsExpRows:
        // with row 1 missing, the third row is still index 2.
        lsExpInfo.push_back(info);
    }
}

// Moves the box instead of deactivating it, so its setters keep working while it is out of sight.
void UITeamPlayerUpdateMsgBox::Hide() { MoveY(GetTransform(), 10000.0f); }

void UITeamPlayerUpdateMsgBox::Show() { MoveY(GetTransform(), 0.0f); }

void UITeamPlayerUpdateMsgBox::UpdateAvatarModel(std::shared_ptr<const engine::Texture> texture) {
    if (auto* w = Need(modelTexture, "modelTexture")) w->MainTexture(std::move(texture));
}

void UITeamPlayerUpdateMsgBox::UpdateAvatarModelUV(const engine::Rect& uv) {
    if (auto* w = Need(modelTexture, "modelTexture")) w->UvRect(uv);
}

void UITeamPlayerUpdateMsgBox::UpdateAvatarName(const std::string& name) {
    SetText(nameLabel, "nameLabel", name);
}

void UITeamPlayerUpdateMsgBox::UpdateCharacterLVNUMInfo(const std::string& text) {
    SetText(lvLabel, "lvLabel", text);
}

void UITeamPlayerUpdateMsgBox::UpdateCharacterEXP(const std::string& text) {
    SetText(expLabel, "expLabel", text);
}

void UITeamPlayerUpdateMsgBox::UpdateCharacterLVSlider(float percent) {
    if (auto* s = Need(lvSlider, "lvSlider")) s->Value(percent);
}

void UITeamPlayerUpdateMsgBox::UpdateCharacterExpInfo(float expOwn, float expTotal) {
    UpdateCharacterEXP(ExpText(expOwn, expTotal));
    // For example, 50 of 200 puts the slider at 0.25, and a total of 0 puts it at 0.
    UpdateCharacterLVSlider(ExpShare(expOwn, expTotal));
}

UITeamPlayerUpdateMsgBox::Info* UITeamPlayerUpdateMsgBox::Row(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lsExpInfo.size()) {
        engine::Log::Warning("Index is out of lsExpInfo length!!!");
        return nullptr;
    }
    // Points into the vector, so use it at once and don't keep it across a change of lsExpInfo.
    return &lsExpInfo[static_cast<std::size_t>(index)];
}

void UITeamPlayerUpdateMsgBox::UpdateIntro(int index, const std::string& strIcon, const std::string& bg,
                                           const std::string& name, const std::string& intro) {
    Info* row = Row(index);
    if (!row) return;
    if (auto* w = Need(row->sprite, "sprite"))
        w->MainTexture(UtilUITeamPlayerDetailInfo::EquipTexture(strIcon));
    if (auto* w = Need(row->bg, "bg")) w->SpriteName(bg);
    SetText(row->intro, "intro", name + "\n" + intro + "\nYOU OWN:");
}

void UITeamPlayerUpdateMsgBox::UpdateCount(int index, int count) {
    Info* row = Row(index);
    if (!row) return;
    // A count of 3 is written in green with the use button enabled; 0 is written in red with it
    // disabled.
    const engine::Color& c = count > 0 ? UIUtil::UIGreenColor : UIUtil::UIRedColor;
    SetText(row->own, "own", UIUtil::GetCombinationString(c.r, c.g, c.b, c.a, std::to_string(count)));
    if (auto* b = Need(row->useBtn, "useBtn")) b->IsEnabled(count > 0);
}

// Writes the text as given, without colouring it, and leaves the use button as it was.
void UITeamPlayerUpdateMsgBox::UpdateCount(int index, const std::string& text) {
    if (Info* row = Row(index)) SetText(row->own, "own", text);
}

}  // namespace VornQel
