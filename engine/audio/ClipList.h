#pragma once
// Arrays of clips in asset documents: clip document paths separated by blanks, with "-" for an empty
// slot (clips="Sounds/Hit/a - Sounds/Hit/c"). A path without a clip document is a load error.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

using ClipList = std::vector<std::shared_ptr<const AudioClip>>;

// Empty text on success, else what was wrong; `out` is left alone on failure.
inline std::string ParseClipList(std::string_view text, ClipList& out) {
    ClipList list;
    for (auto path : SplitBlanks(text)) {
        if (path == "-") {
            list.push_back(nullptr);
            continue;
        }
        auto clip = AudioClip::Load(path);
        if (!clip) return "no audio clip " + std::string(path);
        list.push_back(std::move(clip));
    }
    out = std::move(list);
    return {};
}

// Registers a clip array as a document parameter of a component class.
template <class D, class M>
void DescribeClips(TypeDescriber<D>& d, std::string name, ClipList M::*member) {
    d.Custom(
        std::move(name),
        [member](D& c, std::string_view text, ValueContext&) {
            return ParseClipList(text, static_cast<M&>(c).*member);
        },
        [member](const D& src, D& dst, const CloneMap&) {
            static_cast<M&>(dst).*member = static_cast<const M&>(src).*member;
        });
}

}  // namespace engine
