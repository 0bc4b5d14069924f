/*
 * Cuts a separated list into trimmed views of the caller's text, which must therefore outlive the
 * result.
 */
#include "engine/core/fields.h"

#include "engine/text/strings.h"

namespace Engine {

std::vector<std::string_view> SplitList(std::string_view list, char separator) {
    std::vector<std::string_view> items;
    while (!list.empty()) {
        const size_t end = std::min(list.find(separator), list.size());
        if (const std::string_view item = Trim(list.substr(0, end)); !item.empty()) items.push_back(item);
        // The last item has no separator after it, so the cut stops at the end of the list.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return items;
}

}  // namespace Engine
