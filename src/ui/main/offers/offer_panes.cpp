#include "ui/main/offers/offer_panes.h"

#include "engine/scene/registry.h"

namespace Pellix {

REGISTER_COMPONENT(OfferPanes);

}  // namespace Pellix
