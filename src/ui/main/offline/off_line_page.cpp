#include "ui/main/offline/off_line_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#9): everything in this file.
REGISTER_COMPONENT(PellixOffLinePage);

}  // namespace Pellix
