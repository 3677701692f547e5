#pragma once
// The rate-the-game dialog held by the dialog layer: the rate button opens the store page, the close
// button just closes. Leaving for the store does not count as a long pause.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace VornQel {

class UtilUIReviewDialog : public engine::Component {
    ENGINE_COMPONENT(UtilUIReviewDialog)
public:
    engine::Ref<engine::ui::Button> rateBtn;
    engine::Ref<engine::ui::Button> closeBtn;

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    // The rate button.
    void HandleButtonClickedEvent();
    // The close button.
    void HandleCloseButtonClickedEvent();

    static void Describe(engine::TypeDescriber<UtilUIReviewDialog>& d) {
        d.Param("rateBtn", &UtilUIReviewDialog::rateBtn);
        d.Param("closeBtn", &UtilUIReviewDialog::closeBtn);
        d.Message("HandleButtonClickedEvent", &UtilUIReviewDialog::HandleButtonClickedEvent);
        d.Message("HandleCloseButtonClickedEvent", &UtilUIReviewDialog::HandleCloseButtonClickedEvent);
    }

protected:
    void Awake() override;
};

}  // namespace VornQel
