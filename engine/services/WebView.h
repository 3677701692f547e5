#pragma once
// Stand-in for the native web view: one page at a time, loaded, shown over the game, hidden or closed,
// and its reports back (the page finished or failed loading, the page's script called back with a text).
//
// In the application no page ever loads (neither finish nor failure is reported), so none is ever shown.
// Tests script what the page does: the next load finishes or fails, the loaded page calls back. Reports
// arrive at the next frame's network step, never inside a call, and each step delivers only what was due
// when it began. Handlers bound with an owner are dropped once the owner is destroyed (engine::Event).
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class WebView {
public:
    // Replaces the current page (pending or loaded) and hides the view until it is shown again.
    static void Load(const std::string& url);
    // Shows a page that has finished loading; does nothing otherwise.
    static void Show();
    static void Hide();
    // Drops the page; reports still due for it are not raised.
    static void Close();
    static bool IsVisible();

    static Event<const std::string&>& FinishedLoading();  // the page's address
    static Event<const std::string&>& FailedLoading();    // the page's address
    static Event<const std::string&>& JsCallback();       // the text the page's script sent

    // Scripts: the pending (or next) load finishes or fails; the loaded (or next loaded) page calls back.
    static void FinishNextLoad();
    static void FailNextLoad();
    static void CallBack(std::string text);

    // Every address asked for, and the page's address at every show, in call order.
    static const std::vector<std::string>& Requests();
    static const std::vector<std::string>& Shown();

    // Forgets the page, the handlers, the scripts and the records.
    static void Reset();
};

}  // namespace engine
