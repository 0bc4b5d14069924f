/*
 * Keeps the notice object across scenes, hidden until Show starts its clock; each update then
 * compares the elapsed time with two limits.
 */
#include "store/ads/ads_inter_video_tip_canvas.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Pellix {
namespace {

constexpr double kSecondsToRead = 1;
constexpr double kSecondsShown = 1.5;

}  // namespace

REGISTER_COMPONENT(AdsInterVideoTipCanvas);

void AdsInterVideoTipCanvas::OnCreate() {
    Object().KeepAcrossScenes();
    SetActive(false);
}

void AdsInterVideoTipCanvas::Show(Callback<> onFullScreenVideoTipShowed) {
    onShowed = std::move(onFullScreenVideoTipShowed);
    openTime = Time::RealTime();
    SetActive(true);
}

void AdsInterVideoTipCanvas::OnUpdate() {
    // Read once for both checks: a slow frame that jumps from 0.9 to 1.6 seconds calls back first
    // and hides in the same update.
    const double shown = Time::RealTime() - openTime;
    if (shown > kSecondsToRead) std::exchange(onShowed, nullptr)();
    if (shown > kSecondsShown) SetActive(false);
}

}  // namespace Pellix
