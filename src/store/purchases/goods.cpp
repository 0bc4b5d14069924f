#include "store/purchases/goods.h"

// TODO(#6): restored with its callee.
void Pellix::Goods::GrantProduct(const std::string&) {}
void Pellix::Goods::GrantRedeemed(const std::string&, int) {}
