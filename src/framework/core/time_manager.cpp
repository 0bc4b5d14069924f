#include "framework/core/time_manager.h"

#include "engine/time/time.h"

namespace PellixQuenby {

void TimeManager::Init() {
    TimeScale = 1;
    // TODO(#4): the debug console's speed rows.
    SetTimeStartUp(static_cast<double>(GetTimeStampNow()));
}

double TimeManager::GetNow() { return TimeStartUp + Time::RealTime() - TimeLastUpdate; }

void TimeManager::SetTimeStartUp(double seconds) {
    TimeStartUp = seconds;
    TimeLastUpdate = Time::RealTime();
}

DateTime TimeManager::LongTimeStampToDateTime(int64_t milliseconds) {
    return DateTime::FromUnixTicks(milliseconds * TimeSpan::kTicksPerMillisecond, DateTime::Zone::Unmarked);
}

void TimeManager::SetSpeed(float scale) { Time::SetScale(scale); }

void TimeManager::SpeedUp(float factor) {
    if (factor > 1) SetSpeed(TimeScale *= factor);
}

void TimeManager::SlowDown(float factor) {
    if (factor < 1) SetSpeed(TimeScale *= factor);
}

void TimeManager::OnUpdate() {
    ++frameNumber;
    const double elapsed = Time::RealTime() - lastCheckFPSTime;
    if (elapsed < 1) return;
    fps = static_cast<float>(std::exchange(frameNumber, 0) / elapsed);
    lastCheckFPSTime = Time::RealTime();
}

void TimeManager::OnQuit() {
    // TODO(#6): flush the preferences and send "logout_account".
}

}  // namespace PellixQuenby
