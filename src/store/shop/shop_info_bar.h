#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// TODO(#11): the bodies.
class PellixShopInfoBar : public Component {
public:
    Ref<GameObject> GetCashSparkParticleTransform() const { return &Object(); }
    Ref<GameObject> GetDiamondSparkParticleTransform() const { return &Object(); }
    Ref<GameObject> GetGoldCoinSparkParticleTransform() const { return &Object(); }
    void OnCashFlyDone() {}
    void OnDiamondFlyDone() {}
    void OnGoldCoinFlyDone() {}
};

}  // namespace Pellix
