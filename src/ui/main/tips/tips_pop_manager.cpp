#include "ui/main/tips/tips_pop_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#9): everything in this file.
REGISTER_COMPONENT(PellixTipsPopManager);

void PellixTipsPopManager::Init() {}

void PellixTipsPopManager::PopText(std::string) {}

}  // namespace Pellix
