/*
 * Keeps the one provider set that the run shares; installing another destroys the previous one, so
 * references taken from it must not outlive it.
 */
#include "services/providers.h"

#include <stdexcept>

namespace Services {
namespace {

std::unique_ptr<Providers> installed;

}  // namespace

void Providers::Install(std::unique_ptr<Providers> providers) { installed = std::move(providers); }

bool Providers::IsInstalled() { return installed != nullptr; }

Providers& Providers::Get() {
    if (!installed) throw std::logic_error("No outside services are installed.");
    return *installed;
}

}  // namespace Services
