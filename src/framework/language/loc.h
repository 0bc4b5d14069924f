#pragma once

#include "engine/core/ref.h"
#include "engine/text/format.h"
#include "framework/namespaces.h"

namespace Engine {
class Text;
}

namespace PellixQuenby {

// Looks terms up in the player's language. A missing term gives "" and a warning.
class Loc {
public:
    static const std::string& GetText(std::string_view term);

    // The translation with its "{0}", "{1}"... filled in. The source is a term, or the text that carries one.
    template <class Source, class... Args>
    static std::string GetModelText(const Source& source, const Args&... arguments) {
        return Fill(TermOf(source), std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
    }
    static std::string Fill(std::string_view term, std::span<const FormatArg> arguments);

private:
    static std::string_view TermOf(std::string_view term) { return term; }
    static std::string_view TermOf(const Ref<Text>& component);
};

}  // namespace PellixQuenby
