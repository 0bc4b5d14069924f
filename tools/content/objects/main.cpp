#include "content/common/step.h"
#include "engine/assets/files.h"
#include "engine/assets/node_pack.h"

using namespace Engine;

namespace {

// Expands all XML content into the pack that the game loads.
void CompileObjects(const Content::Folders& folders) {
    Expander expander;
    expander.AddFolder(folders.source);
    Files::Write(folders.output / NodePack::kFileName, NodePack::Write(expander.Expand()));
}

}  // namespace

int main(int argc, char** argv) { return Content::RunStep(argc, argv, CompileObjects); }
