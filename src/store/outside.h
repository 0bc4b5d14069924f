#pragma once

#include "services/providers.h"

namespace Pellix {

// The outside services of this run: the local stand-ins, unless the app has installed others before their first use.
Services::Providers& Outside();

}  // namespace Pellix
