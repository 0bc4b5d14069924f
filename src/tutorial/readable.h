#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/ui/ui_base_page.h"

namespace Engine {
class Text;
}

namespace Pellix {

// The letters of a text, on screen; empty for one switched off.
Engine::Rect InkOnScreen(Engine::Text& text);

// The page in focus, and the info bar beside the main page, which leaves it in view.
std::vector<Ref<PellixUIBasePage>> PagesInView();

// What the player reads and presses on those pages, on screen: the letters of their texts and their buttons, as far as
// neither the screen's edge nor a list's window cuts them off. The tutorial keeps its speech, its hand and the edge of
// its dim off them.
std::vector<Engine::Rect> ReadableInFocus();
// The same, its texts apart from its buttons.
struct ReadableParts {
    std::vector<Engine::Rect> texts, buttons;
};
ReadableParts ReadablePartsInFocus();
// The same of what floats over the city: the bars, bubbles and stars over its buildings.
ReadableParts ReadablePartsOverCity();

// Whether the guide shows itself over any of that part of the screen: its speech box, Poppy or the pointing hand. What
// rises over the pages by itself, such as the hour's takings or a tip, waits while its place lies under them.
bool IsUnderGuide(const Engine::Rect& onScreen);

// Whether, while a lesson plays, that part of the screen lies over the guide, over what the guide points at, or over
// what the player reads or presses on the pages in view. News that would rise there, such as a tip, waits instead: a
// lesson's page is what the player is looking at, and it is not news' to cover.
bool IsInTheLessonsWay(const Engine::Rect& onScreen);

}  // namespace Pellix
