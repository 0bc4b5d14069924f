/*
 * Runs the registered checks over the mounted output: the plain ones once, then the tree checks on
 * each address that holds objects. Each check is guarded, so a fault is logged and the next check
 * still runs; the error count fails the step at the end.
 */
#include <fmt/format.h>

#include "content/check/check.h"
#include "engine/assets/expander.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"

using namespace Engine;

namespace Content {
namespace {

template <class Function>
std::vector<Function>& Registered() {
    // Checks register from constructors of globals, before main and in no fixed order between
    // files. A static inside the function is built on first use, so it is ready for whichever
    // comes first.
    static std::vector<Function> functions;
    return functions;
}

using CheckFunction = void (*)(const Folders&);
using TreeCheckFunction = void (*)(const std::string&, GameObject&);

void CheckTree(const std::string& address, const Node& source) {
    // A copy, because the mounted node is shared and the tag is changed below.
    Node root = source;
    if (root.tag == "scene") root.tag = "node";
    GameObject& object = *Template(std::make_shared<Node>(std::move(root))).InstantiateInactive();
    for (const TreeCheckFunction check : Registered<TreeCheckFunction>())
        Log::Guarded(address, [&] { check(address, object); });
    Lifecycle::DestroyNow(object);
}

void CheckAll(const Folders& folders) {
    Resources::Mount(folders.output);
    for (const CheckFunction check : Registered<CheckFunction>()) Log::Guarded({}, [&] { check(folders); });
    for (const std::string& address : Resources::Addresses()) {
        const NodePtr node = Resources::FindNode(address);
        // A cinema brings its night mask along, which is no object.
        if (Expander::HoldsObjects(node->file) && node->tag != "texture")
            Log::Guarded(address, [&] { CheckTree(address, *node); });
    }
    if (Log::ErrorCount() > 0) throw ContentError(fmt::format("the content has {} faults", Log::ErrorCount()));
}

}  // namespace

Check::Check(CheckFunction run) { Registered<CheckFunction>().push_back(run); }
TreeCheck::TreeCheck(TreeCheckFunction run) { Registered<TreeCheckFunction>().push_back(run); }

}  // namespace Content

int main(int argc, char** argv) { return Content::RunStep(argc, argv, Content::CheckAll); }
