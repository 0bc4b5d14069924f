#include <fmt/format.h>

#include "content/check/check.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"

using namespace Engine;

namespace Content {
namespace {

// A missing sound is only silent in the game, so nobody would notice.
const Check everySoundExists([](const Folders&) {
    const NodePtr config = Resources::FindNode("settings/AudioConfig");
    for (const auto& [field, clips] : config->attributes)
        for (const std::string_view clip : SplitList(clips))
            if (field != "name" && !AudioClip(std::string(clip)).Samples())
                config->Fail(fmt::format("{}: there is no score \"{}\"", field, clip));
});

}  // namespace
}  // namespace Content
