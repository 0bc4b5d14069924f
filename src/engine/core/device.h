#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// What the game knows of the machine that it runs on. The platform hands one in, and so can a test:
// this base is a device whose clocks move only when told to.
class Device {
public:
    static Device& Current();
    // The device must outlive its use; none restores the default one.
    static void Install(Device* device);
    virtual ~Device() = default;

    // The wall clock, which the player can set: Unix time in 100 ns ticks.
    virtual int64_t UnixTicks() const { return unixTicks; }
    // Seconds since start. Never goes back, and keeps counting in the background.
    virtual double Uptime() const { return uptime; }
    // The local zone's distance from UTC at a moment, in seconds.
    virtual int UtcOffset(int64_t /*unixSeconds*/) const { return 0; }

    virtual void OpenUrl(const std::string& url) { openedUrls.push_back(url); }
    virtual void SetClipboard(const std::string& text) { clipboard = text; }
    // Shows or hides the keyboard of a device that has none of its own.
    virtual void SetTextInput(bool /*on*/) {}
    // For a failure that the game cannot go on from: tells the player, and quits.
    virtual void Fail(const std::string& message);
    // Asks to end the run after this frame.
    void Quit(int code = 0) {
        isQuitting = true;
        exitCode = code;
    }

    // Lets time pass on both clocks of a simulated device.
    void Advance(double seconds);

    // In pixels, without any letterbox.
    Vec2i screenSize{720, 1280};
    std::string language = "English";
    std::string model = "Simulated device";
    std::string system = "None";
    std::filesystem::path dataFolder;
    bool isDebugBuild = false;
    bool isQuitting = false;
    int exitCode = 0;

    int64_t unixTicks = 1'803'902'400LL * 10'000'000;  // noon on 1 March 2027
    double uptime = 0;
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

}  // namespace Engine
