#pragma once

#include <optional>

#include "engine/time/date_time.h"
#include "framework/core/singleton.h"

namespace PellixQuenby {

// The kit's clock, its calendar arithmetic and the game's speed.
class TimeManager : public Singleton<TimeManager> {
public:
    // A day as "yyyy-MM-dd". An absent one reads as the first day of year 1.
    using DayString = std::optional<std::string_view>;

    void Init();

    // Unix seconds: the device clock as it stood at start-up plus the time since, so setting the clock does not move
    // it.
    static double GetNow();
    static int64_t GetNowSecond() { return static_cast<int64_t>(GetNow()); }
    static void SetTimeStartUp(double seconds);

    // The live device clock. Time stamps count Unix seconds, long ones milliseconds.
    static int64_t GetTimeStampNow() { return DateTimeToTimeStamp(DateTime::UtcNow()); }
    static int64_t GetLongTimeStampNow() { return DateTimeToLongTimeStamp(DateTime::UtcNow()); }
    static int64_t DateTimeToTimeStamp(DateTime time) { return time.ToUnixTicks() / TimeSpan::kTicksPerSecond; }
    static int64_t DateTimeToLongTimeStamp(DateTime time) {
        return time.ToUnixTicks() / TimeSpan::kTicksPerMillisecond;
    }
    // These give the UTC reading, unmarked.
    static DateTime TimeStampToDateTime(int64_t seconds) { return LongTimeStampToDateTime(seconds * 1000); }
    static DateTime LongTimeStampToDateTime(int64_t milliseconds);

    static std::string GetDateStr() { return DateToStr(DateTime::Now()); }
    static std::string DateToStr(DateTime time) { return time.ToString("yyyy-MM-dd"); }
    static DateTime StringToDateTime(DayString day) { return day ? DateTime::Parse(*day) : DateTime{}; }
    static int GetDaysPass(DayString from, DayString to) {
        return (StringToDateTime(to) - StringToDateTime(from)).Days();
    }
    static bool IsNextDay(DayString from, DayString to) { return GetDaysPass(from, to) == 1; }
    static double GetSecondsToNextDay() { return (DateTime::Today().AddDays(1) - DateTime::Now()).TotalSeconds(); }

    // Pausing and SetSpeed leave TimeScale alone, so StartGame returns to the speed that was chosen.
    static void StartGame() { SetSpeed(TimeScale); }
    static void PauseGame() { SetSpeed(0); }
    static void SetSpeed(float scale);
    static void SpeedUp(float factor);
    static void SlowDown(float factor);
    static void ResetSpeed() { SetSpeed(TimeScale = 1); }
    static float FPS() { return fps; }

    static inline float TimeScale = 1;

private:
    void OnUpdate() override;
    void OnQuit() override;

    static inline double TimeStartUp = 0, TimeLastUpdate = 0;
    static inline float fps = 0;
    int frameNumber = 0;
    double lastCheckFPSTime = 0;
};

}  // namespace PellixQuenby
