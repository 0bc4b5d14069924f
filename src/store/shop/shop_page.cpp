#include "store/shop/shop_page.h"

#include "engine/scene/registry.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/packs/gift_pack_pop_page.h"
#include "store/packs/pop_bottom_packs.h"
#include "store/shop/currency_pops.h"
#include "store/shop/shop_info_bar.h"

namespace Pellix {

REGISTER_COMPONENT(PellixShopInfoBar);
REGISTER_COMPONENT(PellixPopBottomPacks);

}  // namespace Pellix
