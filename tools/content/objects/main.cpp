#include "cinema_macro.h"
#include "content/common/step.h"
#include "engine/assets/files.h"
#include "engine/assets/node_pack.h"

using namespace Engine;

namespace {

// Expands all XML content into the pack that the game loads.
void CompileObjects(const Content::Folders& folders) {
    Expander expander;
    expander.AddFolder(folders.source);
    expander.AddMacro("cinema", Content::ExpandCinema);

    // A <json> resource becomes a file of its own.
    std::vector<Expander::Resource> packed;
    for (Expander::Resource& resource : expander.Expand()) {
        if (resource.node->tag == "json")
            Files::Write(folders.output / (resource.address + ".json"), resource.node->text);
        else
            packed.push_back(std::move(resource));
    }
    Files::Write(folders.output / NodePack::kFileName, NodePack::Write(packed));
}

}  // namespace

int main(int argc, char** argv) { return Content::RunStep(argc, argv, CompileObjects); }
