#include "ui/management/collection/collect_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#12): everything in this file.
REGISTER_COMPONENT(PellixCollectPage);

}  // namespace Pellix
