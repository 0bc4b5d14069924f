#include "store/outside.h"

#include "engine/core/device.h"
#include "engine/scene/loop.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "framework/core/app_config.h"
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
        return config.GetIdbySKU(sku).empty() ? std::nullopt : std::optional(config.GetSkuDefaultPrice(sku));
    }

    void ShowCheckout(const std::string& sku, std::function<void(bool)> answer) override {
        Template("UI/CheckoutSheet").Instantiate<CheckoutSheet>()->Show(sku, std::move(answer));
    }

    void ShowTrailer(std::function<void(bool)> answer) override {
        Template("UI/Trailer").Instantiate<TrailerScreen>()->Show(std::move(answer));
    }
};

void InstallLocalProviders() {
    const Device& device = Device::Current();
    Providers::Install(std::make_unique<LocalProviders>(LocalProviders::Setup{
        .records = Storage::Open("backend"),
        .screens = std::make_unique<GameScreens>(),
        .analyticsFolder = device.dataFolder.empty() ? "" : device.dataFolder / "analytics",
        .newDeviceId = static_cast<uint64_t>(device.UnixTicks()),
    }));
}

void StepLocalProviders() {
    if (LocalProviders* local = LocalProviders::Current()) local->Step(Time::UnscaledDelta());
}

const FrameSystem stepLocalProviders(Phase::Input, "outside services", &StepLocalProviders, -200);

}  // namespace

Providers& Outside() {
    if (!Providers::IsInstalled()) InstallLocalProviders();
    return Providers::Get();
}

}  // namespace Pellix
