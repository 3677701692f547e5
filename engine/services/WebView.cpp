#include "engine/services/WebView.h"

#include <cstdint>
#include <deque>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

enum class Page { None, Loading, Loaded };

struct ViewState {
    std::string url;
    Page page = Page::None;
    // Changes with every Load and Close, so a report due for one page never reaches the next.
    std::uint64_t generation = 0;
    bool visible = false;
    std::deque<bool> loadScripts;  // true: finishes, false: fails
    std::deque<std::string> callbacks;
    Event<const std::string&> finished;
    Event<const std::string&> failed;
    Event<const std::string&> jsCallback;
    std::vector<std::string> requests;
    std::vector<std::string> shown;
};

void Deliver();

ViewState& S() {
    static ViewState s_view;
    // The native side reports between frames, at the frame's network step.
    static int s_handler = Runtime::AddPhaseHandler(FramePhase::NetworkPoll, [] { Deliver(); });
    (void)s_handler;
    return s_view;
}

void Deliver() {
    ViewState& s = S();
    const Page page = s.page;
    const std::uint64_t generation = s.generation;
    if (page == Page::Loading && !s.loadScripts.empty()) {
        const bool finishes = s.loadScripts.front();
        s.loadScripts.pop_front();
        // A copy: a handler may load another page while the others still read the address.
        const std::string url = s.url;
        s.page = finishes ? Page::Loaded : Page::None;
        if (finishes)
            s.finished.Invoke(url);
        else
            s.failed.Invoke(url);
    } else if (page == Page::Loaded) {
        // Only what the page sent before this step; a handler's own script call waits for the next.
        for (std::size_t due = s.callbacks.size(); due > 0 && !s.callbacks.empty(); --due) {
            if (s.page != Page::Loaded || s.generation != generation) break;
            const std::string text = s.callbacks.front();
            s.callbacks.pop_front();
            s.jsCallback.Invoke(text);
        }
    }
}

void Drop(ViewState& s, Page page) {
    s.page = page;
    ++s.generation;
    s.visible = false;
}

}  // namespace

void WebView::Load(const std::string& url) {
    ViewState& s = S();
    s.requests.push_back(url);
    s.url = url;
    Drop(s, Page::Loading);
}

void WebView::Show() {
    ViewState& s = S();
    if (s.page != Page::Loaded || s.visible) return;
    s.visible = true;
    s.shown.push_back(s.url);
}

void WebView::Hide() { S().visible = false; }

void WebView::Close() {
    ViewState& s = S();
    s.url.clear();
    Drop(s, Page::None);
}

bool WebView::IsVisible() { return S().visible; }

Event<const std::string&>& WebView::FinishedLoading() { return S().finished; }
Event<const std::string&>& WebView::FailedLoading() { return S().failed; }
Event<const std::string&>& WebView::JsCallback() { return S().jsCallback; }

void WebView::FinishNextLoad() { S().loadScripts.push_back(true); }
void WebView::FailNextLoad() { S().loadScripts.push_back(false); }
void WebView::CallBack(std::string text) { S().callbacks.push_back(std::move(text)); }

const std::vector<std::string>& WebView::Requests() { return S().requests; }
const std::vector<std::string>& WebView::Shown() { return S().shown; }

void WebView::Reset() {
    ViewState& s = S();
    s.finished.Clear();
    s.failed.Clear();
    s.jsCallback.Clear();
    s.url.clear();
    s.page = Page::None;
    ++s.generation;
    s.visible = false;
    s.loadScripts.clear();
    s.callbacks.clear();
    s.requests.clear();
    s.shown.clear();
}

}  // namespace engine
