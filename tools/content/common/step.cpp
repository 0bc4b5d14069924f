/*
 * Turns a content step into an exit code: 0 when it returns, 1 with a message on stderr when it
 * throws a std::exception.
 */
#include "content/common/step.h"

#include <fmt/format.h>

namespace Content {

int RunStep(int argc, char** argv, void (*step)(const Folders&)) {
    try {
        if (argc != 3) throw std::invalid_argument(fmt::format("usage: {} SOURCE_FOLDER OUTPUT_FOLDER", argv[0]));
        step({argv[1], argv[2]});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

}  // namespace Content
