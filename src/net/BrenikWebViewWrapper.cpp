/*
 * Stands between the game and the engine's static web view: calls go down to it with a log line,
 * and its reports come back up as events. Awake subscribes to the three native reports, and the
 * On... handlers log them and invoke the matching event. Listeners such as BrenikAds bind to those
 * events rather than to the native view, and should do so before Load to miss no report.
 */
#include "net/BrenikWebViewWrapper.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/WebView.h"

namespace Brenik::Plugin {

using engine::Log;

BrenikWebViewWrapper* BrenikWebViewWrapper::Instance() {
    if (!s_statics.inst) {
        engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
        engine::DontDestroyOnLoad(object);
        s_statics.inst = object->AddComponent<BrenikWebViewWrapper>();
    }
    return s_statics.inst.Get();
}

void BrenikWebViewWrapper::Awake() {
    // Instance stores the same pointer after AddComponent, so it does not matter which assignment
    // comes first; an already registered wrapper is kept.
    if (!s_statics.inst) s_statics.inst = this;
    // The native view reports to this object only while it exists.
    engine::WebView::FinishedLoading().Add(this, [this](const std::string& url) { OnFinishLoading(url); });
    engine::WebView::FailedLoading().Add(this, [this](const std::string& url) { OnFailLoading(url); });
    engine::WebView::JsCallback().Add(this, [this](const std::string& text) { OnJsCallback(text); });
}

void BrenikWebViewWrapper::OnDestroy() {
    // Clears the reference just for the registered wrapper, so that the next Instance call makes a
    // new one.
    if (s_statics.inst.Get() == this) s_statics.inst.Reset();
}

void BrenikWebViewWrapper::Update() {
    // Reacts to the release of the key, so holding it down does not call Hide again and again.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) Hide();
}

void BrenikWebViewWrapper::Load(const std::string& url) {
    Log::Info("BrenikWebViewWrapper:Load:" + url);
    engine::WebView::Load(url);
}

void BrenikWebViewWrapper::Show() {
    Log::Info("BrenikWebViewWrapper:Show");
    engine::WebView::Show();
}

void BrenikWebViewWrapper::Hide() {
    Log::Info("BrenikWebViewWrapper:Hide");
    engine::WebView::Hide();
}

void BrenikWebViewWrapper::Close() {
    Log::Info("BrenikWebViewWrapper:Close");
    engine::WebView::Close();
}

void BrenikWebViewWrapper::OnFinishLoading(const std::string& url) {
    Log::Info("OnFinishLoading " + url);
    // The address ends in the log; the event carries none, so listeners learn that a page finished
    // but not which one.
    EventFinishLoading.Invoke();
}

void BrenikWebViewWrapper::OnFailLoading(const std::string& url) {
    Log::Info("OnFailLoading " + url);
    EventFailLoading.Invoke();
}

void BrenikWebViewWrapper::OnJsCallback(const std::string& text) {
    Log::Info("OnJsCallback " + text);
    // Passes the text on unchanged; a listener has to strip any command prefix itself, as
    // BrenikAds does with "objc:".
    EventJsCallback.Invoke(text);
}

}  // namespace Brenik::Plugin
