#pragma once

#include "data/save/record_enums.h"
#include "engine/time/date_time.h"
#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The loaded cinema's season pass: when it opens and ends, and the experience that stars bring. It never saves.
class PellixSeasonPassManager : public Singleton<PellixSeasonPassManager> {
public:
    void Init();
    void OnSceneUnload() { isInitted = false; }
    void UpdateSeasonState();
    // For one collected star.
    void AddExp();
    bool CanSpawnStars() const;
    bool CanBuyPaidPass() const;
    void BuyPaidPass();

    // Zero before the season, and negative after it.
    TimeSpan GetTimeRemaining() const;
    // "1d 0h 5m" or "0h 5m 3s"; empty outside the season.
    std::string GetTimeRemainingString() const { return FormatTimeRemaining(3); }
    // "1d 0h" or "0h 5m".
    std::string GetTimeRemainingStringT() const { return FormatTimeRemaining(2); }
    // The first row from this one on with a highlighted paid reward still to claim, or -1.
    int GetNextSuperRewardIndex(int curIndex) const;

private:
    void OnUpdate() override;
    SeasonPassStates NextState() const;
    std::string FormatTimeRemaining(int unitCount) const;

    bool isInitted = false;
    TimeSpan seasonPassDuration;
    double lastCheckTime = 0;
};

}  // namespace Pellix
