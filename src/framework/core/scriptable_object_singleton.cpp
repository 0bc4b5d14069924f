#include "framework/core/scriptable_object_singleton.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"

namespace PellixQuenby {

NodePtr ResourcesManager::Find(std::string_view folder, std::string_view typeName) {
    return Resources::FindNode(fmt::format("settings/{}{}", folder, typeName));
}

}  // namespace PellixQuenby
