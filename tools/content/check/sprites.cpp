#include "content/check/check.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/ui/type/markup.h"

using namespace Engine;

namespace Content {
namespace {

template <class Read>
void ReadEach(std::string_view folder, Read read) {
    for (const std::string& address : Resources::Addresses(folder))
        Log::Guarded(address, [&] { read(address.substr(folder.size())); });
}

// The game reads a recipe only when it first needs it, so read them all here.
const Check recipesAreSound([](const Folders&) {
    ReadEach("sprites/", [](const std::string& name) { Sprite::Find(name); });
    ReadEach("text-styles/", [](const std::string& name) {
        LetterStyle style;
        ApplyTextStyle(name, style);
    });
});

}  // namespace
}  // namespace Content
