/*
 * Runs a clock that is anchored to the device time at start-up and then advanced by the engine's
 * real time, and keeps a chosen speed that is handed to the engine as its time scale. Init sets
 * both and, in a debug build, adds buttons that change the speed. The per-frame update only
 * measures the frame rate.
 */
#include "framework/core/time_manager.h"

#include "data/save/record_manager.h"
#include "engine/storage/storage.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "framework/core/build_config.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"
#include "store/analytics/analytics_manager.h"

namespace PellixQuenby {
namespace {

void RegisterGMHelper() {
    DebugGui::Space(10);
    DebugGui::Label("TimeScale:  " + ToString(Time::Scale()));
    DebugGui::Space(5);
    if (DebugGui::Button("加速 x1.25")) TimeManager::SpeedUp(1.25f);
    DebugGui::Space(5);
    if (DebugGui::Button("减速 /1.25")) TimeManager::SlowDown(0.8f);
    DebugGui::Space(5);
    if (DebugGui::Button("重置速度")) TimeManager::ResetSpeed();
    DebugGui::Space(10);
}

}  // namespace

void TimeManager::Init() {
    TimeScale = 1;
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(&RegisterGMHelper);
    SetTimeStartUp(static_cast<double>(GetTimeStampNow()));
}

// Anchored at 1000 when real time was 5, a call at real time 12 gives 1000 + 12 - 5 = 1007.
double TimeManager::GetNow() { return TimeStartUp + Time::RealTime() - TimeLastUpdate; }

void TimeManager::SetTimeStartUp(double seconds) {
    TimeStartUp = seconds;
    TimeLastUpdate = Time::RealTime();
}

DateTime TimeManager::LongTimeStampToDateTime(int64_t milliseconds) {
    return DateTime::FromUnixTicks(milliseconds * TimeSpan::kTicksPerMillisecond, DateTime::Zone::Unmarked);
}

void TimeManager::SetSpeed(float scale) { Time::SetScale(scale); }

// A factor of 1 or less is ignored. The product is kept in TimeScale, so repeated taps compound:
// 1, 1.25, 1.5625.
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
    // 90 frames over 1.5 seconds give 60. The exchange also restarts the count for the next
    // stretch.
    fps = static_cast<float>(std::exchange(frameNumber, 0) / elapsed);
    lastCheckFPSTime = Time::RealTime();
}

void TimeManager::OnQuit() {
    Preferences::Flush();
    if (const RecordData* record = PellixRecordManager::Data())
        Pellix::AnalyticsManager::ThinkingTrackDic("logout_account", {{"online_time", record->onlineTime}});
}

}  // namespace PellixQuenby
