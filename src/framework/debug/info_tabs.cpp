/*
 * Draws the device and build tabs as rows of a label and a value, read afresh on each call. The
 * quality tab stores no level of its own: it works the level out from the main camera's resolution
 * scale, and its buttons write a neighbouring level's scale back to that camera.
 */
#include "framework/debug/info_tabs.h"

#include <thread>

#include "engine/core/device.h"
#include "engine/core/hardware.h"
#include "engine/render/camera.h"
#include "engine/text/format.h"
#include "framework/core/app_config.h"
#include "framework/debug/debug_gui.h"
#include "services/backend.h"
#include "store/outside.h"

namespace PellixQuenby::InfoTabs {
namespace {

struct QualityLevel {
    std::string_view name;
    float resolutionScale;
};
// Must stay in rising order of scale, since CurrentQuality walks up from the first entry and stops
// at the first one that is high enough.
constexpr QualityLevel kQualityLevels[] = {{"Low", 0.5f}, {"Medium", 0.75f}, {"High", 1}};
constexpr int kHighestQuality = Count(kQualityLevels) - 1;

void Line(std::string_view label, const FormatArg& value) { DebugGui::Label(std::string(label) + value.ToString()); }

std::string Pixels(Vec2i size) { return Format("{0}x{1}", size.x, size.y); }

// Without a main camera the scale counts as 1, so the quality tab then reads High.
float ResolutionScale() { return Camera::Main() ? Camera::Main()->resolutionScale : 1; }

int CurrentQuality() {
    int level = 0;
    while (level < kHighestQuality && kQualityLevels[level].resolutionScale < ResolutionScale()) ++level;
    return level;
}

// Levels past either end are clamped, so -1 sets Low again and 3 sets High. Without a main camera
// nothing changes.
void SetQuality(int level) {
    if (const Ref<Camera> camera = Camera::Main())
        camera->resolutionScale = kQualityLevels[std::clamp(level, 0, kHighestQuality)].resolutionScale;
}

}  // namespace

void DrawSystem() {
    const Device& device = Device::Current();
    const Hardware& hardware = Hardware::Current();
    DebugGui::Label("System Information");
    // Opened after the title, so the title stays in place while the rows scroll.
    const DebugGui::ScrollBox box;
    Line("操作系统：", device.system);
    Line("语言：", device.language);
    Line("系统内存：", Format("{0}MB", hardware.memoryMb));
    Line("处理器：", hardware.processor);
    // The standard library may answer 0 here when the number cannot be determined.
    Line("处理器数量：", std::thread::hardware_concurrency());
    Line("显卡：", hardware.graphicsName);
    Line("显卡类型：", hardware.graphicsType);
    Line("API版本：", hardware.graphicsVersion);
    Line("显存：", Format("{0}MB", hardware.graphicsMemoryMb));
    Line("显卡标识：", hardware.graphicsId);
    Line("显卡供应商：", hardware.graphicsVendor);
    Line("显卡供应商标识码：", hardware.graphicsVendorId);
    Line("设备模式：", device.model);
    Line("设备名称：", hardware.deviceName);
    Line("设备类型：", hardware.deviceType);
    Line("设备标识：", Pellix::Outside().GamesSignIn().DeviceId());
}

void DrawScreen() {
    const Vec2i size = Device::Current().screenSize;
    const Hardware& hardware = Hardware::Current();
    DebugGui::Label("Screen Information");
    Line("DPI：", hardware.dotsPerInch);
    Line("渲染分辨率：", Pixels(size));
    // A 1920x1080 screen at a scale of 0.5 reads 960x540.
    Line("渲染分辨率(scaled)：", Pixels(Vec2(size) * ResolutionScale()));
    Line("分辨率：", Pixels(hardware.displaySize));
    if (DebugGui::Button("全屏")) hardware.toggleFullScreen();
}

void DrawQuality() {
    const int level = CurrentQuality();
    const char* extreme = level == 0 ? " [最低]" : level == kHighestQuality ? " [最高]" : "";
    DebugGui::Label("Quality Information");
    Line("图形质量：", std::string(kQualityLevels[level].name) + extreme);
    // Both buttons count from the level read at the top, and the line above shows the new one from
    // the next draw.
    if (DebugGui::Button("降低一级图形质量")) SetQuality(level - 1);
    if (DebugGui::Button("提升一级图形质量")) SetQuality(level + 1);
}

void DrawEnvironment() {
    const AppConfig& app = *AppConfig::Instance();
    DebugGui::Label("Environment Information");
    Line("项目名称：", app.AppName);
    Line("项目版本：", app.Version);
    Line("Engine版本：", app.Version);  // The engine is built with the game, and numbered with it.
    Line("公司名称：", app.CompanyName);
    if (DebugGui::Button("退出程序")) Device::Current().Quit();
}

}  // namespace PellixQuenby::InfoTabs
