#include "content/common/step.h"
#include "objects_pack.h"

using namespace Engine;

namespace {

// Expands all XML content into the pack that the game loads.
void CompileObjects(const Content::Folders& folders) {
    Expander expander;
    expander.AddFolder(folders.source);
    Content::WriteObjects(expander, folders.output);
}

}  // namespace

int main(int argc, char** argv) { return Content::RunStep(argc, argv, CompileObjects); }
