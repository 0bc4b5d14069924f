#pragma once

#include <filesystem>

namespace Content {

struct Folders {
    // content/ in the repository.
    std::filesystem::path source;
    // share/matinee/ in the build.
    std::filesystem::path output;
};

// The whole main() of a content step. What the step throws is printed, and fails the build.
int RunStep(int argc, char** argv, void (*step)(const Folders&));

}  // namespace Content
