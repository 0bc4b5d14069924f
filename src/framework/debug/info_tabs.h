#pragma once

// The debug console's tabs that tell about the device and the build.
namespace PellixQuenby::InfoTabs {

void DrawSystem();
void DrawScreen();
void DrawQuality();
void DrawEnvironment();

}  // namespace PellixQuenby::InfoTabs
