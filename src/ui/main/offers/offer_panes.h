#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// TODO(#9): the whole class.
class OfferPanes : public Component {
public:
    void Refresh() {}
    void UpdateCds() {}
    void SetExCashReady(bool /*isReady*/) {}
};

}  // namespace Pellix
