#include "content/check/check.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/graphics/text.h"

using namespace Engine;

namespace Content {
namespace {

// Hidden texts too: no sweep of the pages gets to see all of their states.
const TreeCheck everyTermExists([](const std::string&, GameObject& root) {
    for (const Ref<Text>& text : root.GetComponentsInChildren<Text>(Inactive::Include)) {
        if (text->Term().empty() || Localisation::Has(text->Term())) continue;
        const GameObject* authored = &text->Object();
        while (!authored->Source()) authored = authored->Parent().Get();
        authored->Source()->Fail("unknown term \"" + text->Term() + "\"");
    }
});

}  // namespace
}  // namespace Content
