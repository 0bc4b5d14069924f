#pragma once

#include "framework/core/singleton.h"

namespace Pellix {

// The game clock: turns real time into game minutes, and pays tips and tickets at the top of each game hour.
class PellixGameTimeManager : public Singleton<PellixGameTimeManager> {
public:
    static constexpr int kMinutesPerHour = 60;
    static constexpr int kHoursPerDay = 24;

    void Init() { Pause = true; }

    static inline bool Pause = true;

private:
    void OnUpdate() override;
    void AdvanceMinute();
    void SettleTipsAndScreeningRoomIncome();

    float timeElapsed = 0;
};

}  // namespace Pellix
