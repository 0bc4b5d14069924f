/*
 * Sets up the device's identity and drives the local services. Step delivers the due answers each
 * frame and flushes about once a second, while Quit records the session's end and flushes right
 * away.
 */
#include "services/local/local_providers.h"

#include <fmt/format.h>

namespace Services {
namespace {

constexpr const char* kDeviceIdKey = "device/id";
constexpr float kSecondsBetweenFlushes = 1;

}  // namespace

LocalProviders::LocalProviders(Setup given)
    : setup(std::move(given)),
      isNewInstall(!setup.records->Has(kDeviceIdKey)),
      deviceId(setup.records->Get(kDeviceIdKey).value_or(fmt::format("{:016x}", setup.newDeviceId))) {
    // The id is stored only after isNewInstall is set, which relies on its absence.
    if (isNewInstall) setup.records->Set(kDeviceIdKey, deviceId);
}

LocalProviders* LocalProviders::Current() { return IsInstalled() ? dynamic_cast<LocalProviders*>(&Get()) : nullptr; }

void LocalProviders::Step(float elapsed) {
    outbox.Deliver(elapsed);
    sinceFlush += elapsed;
    if (sinceFlush >= kSecondsBetweenFlushes) Flush();
}

void LocalProviders::Quit() {
    // Must come before the flush, or the end event would stay in memory.
    product.EndSession();
    Flush();
}

void LocalProviders::Flush() {
    sinceFlush = 0;
    backend.Commit();
    for (EventFile* file : {&eventsFile, &productFile, &attributionFile, &socialFile}) file->Flush();
}

}  // namespace Services
