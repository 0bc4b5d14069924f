#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/registry.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"

using namespace Pellix;

namespace Playtest {
namespace {

bool IsPage(const Node& node) {
    return std::ranges::any_of(SplitList(node.Get("class"), ' '), [](std::string_view name) {
        const ComponentType* type = Registry::FindComponent(name);
        return type && type->create && dynamic_cast<PellixUIBasePage*>(type->create().get());
    });
}

std::vector<std::string> PageNames() {
    std::vector<std::string> names = Resources::Addresses();
    std::erase_if(names, [](const std::string& name) { return !IsPage(*Resources::FindNode(name)); });
    return names;
}

const Command listPages("pages", [](Session& session, Arguments&) {
    session.Report(fmt::format(R"({{"pages":["{}"]}})", fmt::join(PageNames(), R"(",")")));
});

const Command openPage("open", [](Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (std::ranges::count(PageNames(), name) == 0) throw Failure(fmt::format("there is no page \"{}\"", name));
    PageSample::Open(name);
    session.Frame();
});

}  // namespace
}  // namespace Playtest
