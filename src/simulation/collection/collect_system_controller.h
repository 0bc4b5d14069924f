#pragma once

#include "engine/picking/world_selectable.h"
#include "framework/namespaces.h"

namespace Pellix {

// The building that opens the collection book, once the first cinema is rated highly enough.
class PellixCollectSystemController : public WorldSelectable {
public:
    void OnSelected() override;
};

}  // namespace Pellix
