/*
 * Hands out the providers of outside services, and builds local ones on the first request if none
 * are installed. The local set gets its storage, screens and analytics folder here, and a clock
 * then drives it from the game's frame, pause and destroy callbacks. Other providers must be
 * installed before the first call to Outside, which keeps whatever it finds.
 */
#include "store/outside.h"

#include "engine/core/device.h"
#include "engine/scene/template.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "framework/core/app_config.h"
#include "framework/core/singleton.h"
#include "services/local/local_providers.h"
#include "store/stand_ins/checkout_sheet.h"
#include "store/stand_ins/trailer_screen.h"

namespace Pellix {
namespace {

using Services::LocalProviders;
using Services::Providers;

class GameScreens final : public Services::Screens {
public:
    std::optional<float> PriceOf(const std::string& sku) const override {
        const AppConfig& config = *AppConfig::Instance();
        // A SKU without an id in the config has no price at all, which callers can tell from a
        // price of zero.
        return config.GetIdbySKU(sku).empty() ? std::nullopt : std::optional(config.GetSkuDefaultPrice(sku));
    }

    void ShowCheckout(const std::string& sku, std::function<void(bool)> answer) override {
        Template("UI/CheckoutSheet").Instantiate<CheckoutSheet>()->Show(sku, std::move(answer));
    }

    void ShowTrailer(std::function<void(bool)> answer) override {
        Template("UI/Trailer").Instantiate<TrailerScreen>()->Show(std::move(answer));
    }
};

// Keeps the stand-ins in step with the game's frames, pauses and end.
class StandInClock : public Singleton<StandInClock> {
    void OnUpdate() override { LocalProviders::Current()->Step(Time::UnscaledDelta()); }
    void OnPause(bool) override { LocalProviders::Current()->Flush(); }
    // Later than OnQuit, in which the game still reports.
    void OnDestroy() override { LocalProviders::Current()->Quit(); }
};

void InstallLocalProviders() {
    const Device& device = Device::Current();
    Providers::Install(std::make_unique<LocalProviders>(LocalProviders::Setup{
        .records = Storage::Open("backend"),
        .screens = std::make_unique<GameScreens>(),
        .analyticsFolder = device.dataFolder.empty() ? "" : device.dataFolder / "analytics",
        .newDeviceId = static_cast<uint64_t>(device.UnixTicks()),
    }));
    // The call is made for its effect: the clock must exist for frames to reach the providers. It
    // comes after Install because its callbacks use the current ones.
    StandInClock::Instance();
}

}  // namespace

Providers& Outside() {
    if (!Providers::IsInstalled()) InstallLocalProviders();
    return Providers::Get();
}

}  // namespace Pellix
