/*
 * Writes colours as hex text, measures an object together with its children, and passes app
 * questions on to the config and the store bridge.
 */
#include "framework/utilities/extensions.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/format.h"
#include "framework/core/app_config.h"
#include "services/store_bridge.h"
#include "store/outside.h"

namespace PellixQuenby {

std::string ColorExtensions::ToHex(Color color) {
    // Clamping comes first so that a channel never needs more than two hex digits. The fraction is
    // then cut off: 0.5 gives 127.5, which becomes 127 and is written 7F.
    const auto byte = [](float channel) { return TruncToInt(Clamp01(channel) * 255); };
    return Format("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

Bounds GameObjectExtensions::GetBoundsRecursive(const GameObject& object) {
    Bounds bounds;
    // The position goes in before the renderers, so an object that draws nothing still has a place
    // in its box.
    bounds.Include(object.Position());
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildrenRecursive<MeshRenderer>(object))
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

int AndroidUtils::GetVersionCode() { return AppConfig::Instance()->BundleVersionCode; }
std::string AndroidUtils::GetVersionName() { return AppConfig::Instance()->Version; }

void AndroidUtils::HideLogo() {
    Log::Info(" HideLogo ");
    Pellix::Outside().Store().HideLogo();
}

}  // namespace PellixQuenby
