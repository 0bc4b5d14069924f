/*
 * Adds up frame time while refreshing and calls back at each full duration; time left over is
 * dropped, so one long frame brings one call.
 */
#include "framework/widgets/ui_refresh.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace PellixQuenby {

REGISTER_COMPONENT(UIRefresh);

void UIRefresh::OnUpdate() {
    if (!refreshing || !callback) return;
    timer += Time::UnscaledDelta();
    if (timer < duration) return;
    timer = 0;
    callback();
}

}  // namespace PellixQuenby
