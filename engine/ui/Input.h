#pragma once
// A one-line text field. A click selects it (the event system's OnSelect), and typed text goes to the
// selected field: each character passes the validation and the character limit or is dropped; a line
// break submits; a backspace removes the last character. The label shows the value (masked for a hidden
// field), or the default text while the value is empty and the field is not selected.
//
// Handlers run with Input::Current() set to the field: onChange after every change of the value (typed or
// set by code), onSubmit on a line break or the Return key (code handlers, then document bindings).
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Input : public Component {
    ENGINE_COMPONENT(Input)
public:
    enum class Validation {
        None = 0,
        Integer = 1,       // digits, a minus sign only first
        Alphanumeric = 2,  // A-Z, a-z, 0-9
        Username = 3,      // lower-cased letters, digits and _ - . @
    };
    // The on-screen keyboard a device would open for the field. Kept as data: the headless build opens
    // none, and typing is not restricted by it (the validation does that).
    enum class KeyboardType {
        Default = 0,
        ASCII = 1,  // plain ASCII characters, for passwords
        Email = 2,  // letters, digits, "@" and "." at hand
    };

    Ref<Label> m_label;  // the one on this object, else the first below it, when not set
    std::string m_defaultText;
    int m_characterLimit = 0;  // characters (not bytes); 0: no limit
    Validation m_validation = Validation::None;
    KeyboardType m_keyboardType = KeyboardType::Default;
    // The label shows one "*" per character instead of the value (passwords).
    bool m_hideInput = false;
    Event<> onSubmit;
    Event<> onChange;
    Bindings m_onSubmit;
    Bindings m_onChange;

    const std::string& Value() const { return m_value; }
    // Sets the text by code: cut to the limit, not validated.
    void Value(std::string text);
    bool IsSelected() const;
    // Selects or deselects the field in the event system too (EventSystem::Select, Deselect).
    void Selected(bool selected);
    // Types text into the field as a keyboard would; nothing unless the field is selected.
    void Insert(std::string_view text);
    void Submit();

    void OnSelect(bool selected);

    // The field whose handlers are running; the selected field; nullptr when none.
    static Input* Current() { return s_current; }
    static Input* SelectedInput();
    static void Reset();

    static void Describe(TypeDescriber<Input>& d);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Label* GetLabel() const;
    void Show();
    void Changed();
    void Notify(const Event<>& event, const Bindings& bindings);

    std::string m_value;
    static Input* s_current;
};

}  // namespace engine::ui
