/*
 * Text typed through Insert and values set by code end in m_value, and Changed then refreshes the
 * label and calls the handlers. Insert works on a local copy and writes it back in runs, while
 * Value replaces the text at once. One file-wide reference holds the selected field, so selecting
 * a field takes the selection from the one before it. Handlers may destroy or change the field, so
 * Insert and Notify test a reference to it before they touch it again.
 */
#include "engine/ui/Input.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

Ref<Input> s_selected;

// In UTF-8 the second and later bytes of a character have the bit form 10xxxxxx; every other byte
// starts a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that start a character, so "é", two bytes long, counts as one.
int CharacterCount(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

// The text cut to `limit` characters (0: no limit), never inside a character.
std::string Cut(std::string text, int limit) {
    if (limit <= 0) return text;
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[i])) && n++ == limit) {
            text.resize(i);
            break;
        }
    return text;
}

// The character as the validation lets it in; 0 when it is dropped. Multi-byte characters pass only
// without validation.
char Validate(Input::Validation validation, const std::string& value, char ch) {
    const auto c = static_cast<unsigned char>(ch);
    switch (validation) {
        case Input::Validation::None:
            return c < 0x20 || c == 0x7F ? 0 : ch;
        case Input::Validation::Integer:
            if (std::isdigit(c)) return ch;
            // The value passed in is the text typed so far, so "-" passes as the first character
            // and is dropped in "5-".
            return ch == '-' && value.empty() ? ch : 0;
        case Input::Validation::Alphanumeric:
            return c < 0x80 && std::isalnum(c) ? ch : 0;
        case Input::Validation::Username:
            if (c < 0x80 && std::isalpha(c)) return static_cast<char>(std::tolower(c));
            return std::isdigit(c) || ch == '_' || ch == '-' || ch == '.' || ch == '@' ? ch : 0;
    }
    return 0;
}

}  // namespace

Input* Input::s_current = nullptr;

void Input::Describe(TypeDescriber<Input>& d) {
    d.Param("label", &Input::m_label);
    d.Param("value", &Input::m_value);
    d.Param("defaultText", &Input::m_defaultText);
    d.Param("characterLimit", &Input::m_characterLimit);
    d.Param("hideInput", &Input::m_hideInput);
    d.Param("validation", &Input::m_validation,
            {{"None", Validation::None},
             {"Integer", Validation::Integer},
             {"Alphanumeric", Validation::Alphanumeric},
             {"Username", Validation::Username}});
    d.Param(
        "keyboardType", &Input::m_keyboardType,
        {{"Default", KeyboardType::Default}, {"ASCII", KeyboardType::ASCII}, {"Email", KeyboardType::Email}});
    DescribeBindings(d, "onSubmit", &Input::m_onSubmit);
    DescribeBindings(d, "onChange", &Input::m_onChange);
    d.Message("OnSelect", &Input::OnSelect);
}

Input* Input::SelectedInput() { return s_selected.Get(); }

void Input::Reset() {
    s_selected.Reset();
    s_current = nullptr;
}

void Input::Awake() {
    // A value from the document can be longer than the limit. It is cut here directly, not through
    // Value, so no onChange runs on waking.
    m_value = Cut(std::move(m_value), m_characterLimit);
    Show();
}

void Input::OnDisable() {
    // The selection goes before Show runs, because Show uses the default text for an empty value
    // only when the field is not selected.
    if (s_selected == this) s_selected.Reset();
    EventSystem::Deselect(&GetObject());
    Show();
}

Label* Input::GetLabel() const {
    if (m_label) return m_label.Get();
    if (Label* l = GetComponent<Label>()) return l;
    return GetObject().GetComponentInChildren<Label>(true);
}

void Input::Show() {
    Label* label = GetLabel();
    if (!label) return;
    if (m_value.empty() && !IsSelected())
        label->Text(m_defaultText);
    else
        label->Text(m_hideInput ? std::string(static_cast<std::size_t>(CharacterCount(m_value)), '*')
                                : m_value);
}

bool Input::IsSelected() const { return s_selected == this; }

void Input::Selected(bool selected) {
    // The event system holds the selection too: left selected there, the field would take no OnSelect
    // from the next press on it.
    if (selected) {
        if (!IsActiveAndEnabled()) return;
        Input* previous = s_selected.Get();
        // The reference moves before the previous field redraws, so that its Show already finds it
        // deselected and can return to the default text.
        s_selected = this;
        if (previous && previous != this) previous->Show();
        EventSystem::Select(&GetObject());
    } else {
        if (IsSelected()) s_selected.Reset();
        EventSystem::Deselect(&GetObject());
    }
    Show();
}

void Input::OnSelect(bool selected) { Selected(selected); }

void Input::Value(std::string text) {
    text = Cut(std::move(text), m_characterLimit);
    // Setting the text the field already has, compared after the cut, calls no handler. An
    // onChange handler that writes the same value back therefore does not start an endless loop.
    if (text == m_value) return;
    m_value = std::move(text);
    Changed();
}

// Edits gather in a local copy that flush writes back at a line break and at the end, so onChange
// runs once per run of characters, not once per character. Typing "ab\nc" into an empty field
// gives onChange with "ab", then onSubmit, then onChange with "c" added to whatever the handlers
// left.
void Input::Insert(std::string_view text) {
    if (!IsActiveAndEnabled() || !IsSelected()) return;
    // Handlers run inside the loop and may destroy the field; the reference then tests false, and
    // no member is used after that.
    Ref<Input> self(this);
    std::string value = m_value;
    auto flush = [&] {
        if (value == m_value) return;
        m_value = value;
        Changed();
    };
    for (std::size_t i = 0; i < text.size() && self; ++i) {
        const char ch = text[i];
        if (ch == '\n' || ch == '\r') {
            flush();
            if (self) Submit();
            // A submit handler often clears or replaces the value, so the copy is read again;
            // otherwise the next flush would bring the submitted text back.
            if (self) value = m_value;
            continue;
        }
        if (ch == '\b') {
            // Removes the trailing continuation bytes first and then the byte that starts the
            // character, so one backspace never leaves half a character.
            while (!value.empty() && IsContinuation(static_cast<unsigned char>(value.back())))
                value.pop_back();
            if (!value.empty()) value.pop_back();
            continue;
        }
        // A multi-byte character is taken whole or not at all.
        std::size_t n = 1;
        while (i + n < text.size() && IsContinuation(static_cast<unsigned char>(text[i + n]))) ++n;
        // Line breaks and backspaces were handled above, so they still work in a full field. Here
        // i skips the rest of the dropped character, and the loop's own step covers its first
        // byte.
        if (m_characterLimit > 0 && CharacterCount(value) >= m_characterLimit) {
            i += n - 1;
            continue;
        }
        if (n > 1) {
            if (m_validation == Validation::None) value.append(text.substr(i, n));
            i += n - 1;
            continue;
        }
        if (const char accepted = Validate(m_validation, value, ch)) value += accepted;
    }
    if (self) flush();
}

void Input::Submit() { Notify(onSubmit, m_onSubmit); }

void Input::Changed() {
    Show();
    Notify(onChange, m_onChange);
}

// The earlier current field is put back at the end, so when one field's handler changes another
// field, the outer handler still finds its own field in Current. The bindings are copied before
// the code handlers run, since those may edit the list.
void Input::Notify(const Event<>& event, const Bindings& bindings) {
    Input* previous = s_current;
    s_current = this;
    Ref<Input> self(this);
    const Bindings copy = bindings;
    InvokeCopy(event);
    if (self) InvokeBindings(copy);
    s_current = previous;
}

void Input::Update() {
    if (!IsSelected()) return;
    if (engine::Input::GetKeyDown(KeyCode::Backspace)) Insert("\b");
    // The backspace above may have run onChange handlers that deselected the field, so the
    // selection is tested again before submitting.
    if (IsSelected() && engine::Input::GetKeyDown(KeyCode::Return)) Insert("\n");
}

}  // namespace engine::ui
