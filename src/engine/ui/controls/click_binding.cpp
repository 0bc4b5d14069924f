/*
 * Maps handler names to functions that look for a receiver on an object, and binds a button to the
 * nearest one found.
 */
#include "engine/ui/controls/click_binding.h"

#include <map>

#include "engine/assets/parse.h"
#include "engine/ui/controls/button.h"

namespace Engine {
namespace {

// A local static is built on first use, so static registrations in other source files can come
// first.
auto& Finders() {
    static std::multimap<std::string_view, std::function<Callback<>(const GameObject&, int)>> finders;
    return finders;
}

}  // namespace

void ClickBinding::Register(std::string_view name, Finder find) { Finders().emplace(name, std::move(find)); }

bool ClickBinding::Bind(Button& button, std::string_view call) {
    const std::vector<std::string_view> words = SplitList(call, ' ');
    // An empty call counts as success and leaves the handler as it was.
    if (words.empty()) return true;
    const int argument = words.size() > 1 ? ParseAs<int>(words[1]) : 0;
    const auto [first, last] = Finders().equal_range(words[0]);
    for (const GameObject* object = &button.Object(); object; object = object->Parent().Get())
        for (auto finder = first; finder != last; ++finder)
            if ((button.boundHandler = finder->second(*object, argument))) return true;
    return false;
}

}  // namespace Engine
