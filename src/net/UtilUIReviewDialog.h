#pragma once
// The rate-the-game dialog held by the dialog layer. So far: showing and hiding it; its buttons come with
// the review prompt.
#include "engine/core/SceneObject.h"

namespace VornQel {

class UtilUIReviewDialog : public engine::Component {
    ENGINE_COMPONENT(UtilUIReviewDialog)
public:
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
};

}  // namespace VornQel
