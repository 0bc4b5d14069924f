/*
 * Registers the cinema macro, expands all content, then splits the result: the text of each <json>
 * resource becomes a file named by its address, and the other resources are moved into one pack.
 */
#include "objects_pack.h"

#include "cinema_macro.h"
#include "engine/assets/files.h"
#include "engine/assets/node_pack.h"

using namespace Engine;

namespace Content {

void WriteObjects(Expander& expander, const std::filesystem::path& output) {
    expander.AddMacro("cinema", ExpandCinema);
    std::vector<Expander::Resource> packed;
    for (Expander::Resource& resource : expander.Expand()) {
        if (resource.node->tag == "json")
            Files::Write(output / (resource.address + ".json"), resource.node->text);
        else
            packed.push_back(std::move(resource));
    }
    Files::Write(output / NodePack::kFileName, NodePack::Write(packed));
}

}  // namespace Content
