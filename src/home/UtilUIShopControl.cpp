#include "home/UtilUIShopControl.h"

namespace VornQel {

void UtilUIShopControl::InitOfferShop(const std::vector<UtilUIShopOfferItemData>& offers,
                                      ShopFinished finished) {
    m_offers = offers;
    m_finished = std::move(finished);
}

void UtilUIShopControl::SetVisable(bool show) { GetObject().SetActive(show); }

}  // namespace VornQel
