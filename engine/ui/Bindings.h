#pragma once
// Document event bindings of the widget toolkit: a list of "@Object:Handler" entries separated by blanks
// (onClick="@UIRoot/Manager:OnStartClick @Sound:Play"), invoked in order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {

using Bindings = std::vector<EventBinding>;

// Registers a bindings list as a document parameter of a component class.
template <class D, class M>
void DescribeBindings(TypeDescriber<D>& d, std::string name, Bindings M::*member) {
    d.Custom(
        std::move(name),
        [member](D& c, std::string_view text, ValueContext& ctx) -> std::string {
            Bindings list;
            for (auto part : SplitBlanks(text)) {
                EventBinding b;
                std::string error = detail::ParseInto(part, b, ctx);
                if (!error.empty()) return error;
                list.push_back(std::move(b));
            }
            static_cast<M&>(c).*member = std::move(list);
            return {};
        },
        [member](const D& src, D& dst, const CloneMap& map) {
            Bindings list;
            for (const auto& b : static_cast<const M&>(src).*member)
                list.push_back(detail::RemapValue(b, map));
            static_cast<M&>(dst).*member = std::move(list);
        });
}

// Sends every binding's message; a copy is walked, so a handler may change the list.
inline void InvokeBindings(Bindings bindings, const MessageArg& arg = {}) {
    for (const auto& b : bindings) b.Invoke(arg);
}

// Invokes a copy of the event, so that a handler may destroy the component that owns the event (even with
// DestroyImmediate) without the walk touching freed memory. A handler removed by an earlier handler of
// the same call still runs this once.
template <class... A>
void InvokeCopy(const Event<A...>& event, A... args) {
    Event<A...> copy = event;
    copy.Invoke(args...);
}

}  // namespace engine::ui
