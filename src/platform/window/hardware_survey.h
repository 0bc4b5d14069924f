#pragma once

struct SDL_Window;

namespace Platform {

// Fills in Engine::Hardware. The window's graphics context must be current.
void SurveyHardware(SDL_Window* window);

}  // namespace Platform
