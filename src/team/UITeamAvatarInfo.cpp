/*
 * Fills a hero avatar panel and switches it between its picture and its text. Awake finds the
 * widgets once by fixed child paths and keeps them in the fields, so the setters depend on it
 * having run. Each setter reaches its widget through Need or SetText, passing the field's name
 * along.
 */
#include "team/UITeamAvatarInfo.h"

#include "team/UITeamOldWidgets.h"

namespace VornQel {

using namespace OldTeamWidgets;

void UITeamAvatarInfo::Describe(engine::TypeDescriber<UITeamAvatarInfo>& d) {
    d.Param("uiMove", &UITeamAvatarInfo::uiMove);
}

namespace {

// Gives null both when the path does not exist and when the object there lacks the component, so a
// missing child leaves its field empty and the other lookups go on.
template <class T>
T* At(engine::Transform& from, const char* path) {
    engine::Transform* t = from.Find(path);
    return t ? t->GetObject().GetComponent<T>() : nullptr;
}

}  // namespace

// The paths must match the child names in the scene; renaming a child there empties the matching
// field.
void UITeamAvatarInfo::Awake() {
    engine::Transform& t = GetTransform();
    if (engine::Transform* model = t.Find("Panel")) modelPartGO = &model->GetObject();
    nameLabel = At<engine::ui::Label>(t, "Panel/Name/Label");
    modelTexture = At<engine::ui::Texture>(t, "Panel/Model Texture");
    leaderskillImageButton = At<engine::ui::ImageButton>(t, "Panel/LeaderSkill Button");
    if (engine::Transform* text = t.Find("Text Panel")) textPartGO = &text->GetObject();
    introUILabel = At<engine::ui::Label>(t, "Text Panel/Panel/Label");
    nameUILabel = At<engine::ui::Label>(t, "Text Panel/Panel/Name Label");
}

// The two parts get opposite states from one flag, so they are switched together.
void UITeamAvatarInfo::SetModelMode(bool showModel) {
    if (auto* go = Need(modelPartGO, "modelPartGO")) go->SetActive(showModel);
    if (auto* go = Need(textPartGO, "textPartGO")) go->SetActive(!showModel);
}

void UITeamAvatarInfo::UpdateInroLabel(const std::string& text) {
    SetText(introUILabel, "introUILabel", text);
}

void UITeamAvatarInfo::UpdateNameUILabel(const std::string& text) {
    SetText(nameUILabel, "nameUILabel", text);
}

void UITeamAvatarInfo::UpdateAvatarName(const std::string& text) { SetText(nameLabel, "nameLabel", text); }

void UITeamAvatarInfo::UpdateAvatarModel(std::shared_ptr<const engine::Texture> texture) {
    if (auto* w = Need(modelTexture, "modelTexture")) w->MainTexture(std::move(texture));
}

void UITeamAvatarInfo::UpdateAvatarModelUV(const engine::Rect& uv) {
    if (auto* w = Need(modelTexture, "modelTexture")) w->UvRect(uv);
}

}  // namespace VornQel
