#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The loaded cinema's season pass.
class PellixSeasonPassManager : public Singleton<PellixSeasonPassManager> {
public:
    void Init();
    std::string GetTimeRemainingStringT() const { return {}; }  // TODO(#13)
    void OnSceneUnload();
    bool CanSpawnStars();
    void AddExp();
    void UpdateSeasonState() {}  // TODO(#12)
    void BuyPaidPass();
    // TODO(#13)
    bool CanBuyPaidPass() const { return false; }
    std::string GetTimeRemainingString() const { return {}; }
};

}  // namespace Pellix
