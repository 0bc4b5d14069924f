/*
 * Turns the text of an enum's declaration back into names and values, counting as the language
 * does.
 */
#include "engine/core/named_enum.h"

#include "engine/core/fields.h"

namespace Engine {

std::vector<Enumerator> ParseEnumerators(std::string_view declaration) {
    std::vector<Enumerator> enumerators;
    int next = 0;
    for (const std::string_view item : SplitList(declaration)) {
        const std::vector<std::string_view> sides = SplitList(item, '=');
        // Base 0 also reads hexadecimal and octal literals. "C = 1001, B, A" gives 1001, 1002 and
        // 1003.
        if (sides.size() > 1) next = std::stoi(std::string(sides[1]), nullptr, 0);
        enumerators.push_back({sides[0], next++});
    }
    return enumerators;
}

}  // namespace Engine
