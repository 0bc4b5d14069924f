/*
 * Fetches translations with a warning for empty ones, and fills in numbered arguments only where
 * the text has a place for them.
 */
#include "framework/language/loc.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/graphics/text.h"

namespace PellixQuenby {

const std::string& Loc::GetText(std::string_view term) {
    const std::string& text = Localisation::Translate(term);
    if (text.empty()) Log::Warning(fmt::format(" IDT [{}] is null or empty", term));
    return text;
}

std::string_view Loc::TermOf(const Ref<Text>& component) { return component ? component->Term() : std::string_view(); }

std::string Loc::Fill(std::string_view term, std::span<const FormatArg> arguments) {
    const std::string& text = GetText(term);
    if (text.empty()) return text;
    // The format string yields "{0}" for 0, as doubled braces stand for literal ones. One hit is
    // enough: with two arguments, a text that holds only "{1}" is still formatted.
    for (size_t i = 0; i < arguments.size(); ++i)
        if (text.find(fmt::format("{{{}}}", i)) != std::string::npos) return FormatList(text, arguments);
    Log::Warning(fmt::format(" IDT [{}] - [{}] format error.", term, text));
    return text;
}

}  // namespace PellixQuenby
