#pragma once
// The shop dialog of the dialog layer. So far: filling it with the catalogue's offers and showing or
// hiding it; its offer list and exchanges come with the shop screens.
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "home/UtilUIShopOfferItemData.h"

namespace VornQel {

class UtilUIShopControl : public engine::Component {
    ENGINE_COMPONENT(UtilUIShopControl)
public:
    // Run with the result code when an exchange has finished.
    using ShopFinished = std::function<void(int)>;

    // Keeps the offers and the completion for the dialog.
    void InitOfferShop(const std::vector<UtilUIShopOfferItemData>& offers, ShopFinished finished);
    // Shows or hides the dialog's object.
    void SetVisable(bool show);

    const std::vector<UtilUIShopOfferItemData>& Offers() const { return m_offers; }

private:
    std::vector<UtilUIShopOfferItemData> m_offers;
    ShopFinished m_finished;
};

}  // namespace VornQel
