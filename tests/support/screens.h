#pragma once

#include <string>

#include "playtest/session.h"
#include "support/testing.h"

// The screen shapes that checks of what a player reads take in turn, a language to each.
namespace Testing {

struct LanguageOnScreen {
    const char* language;
    Engine::Vec2i size;
};

inline constexpr Engine::Vec2i kPhone{720, 1280}, kTablet{768, 1024}, kSquarish{900, 1200}, kTall{1080, 2520},
    kLarge{1440, 3200}, kPlus{1242, 2208}, kPad{2048, 2732};

// A game past the tutorial on the case's screen; the test switches to the case's language as a player would.
class PastTheTutorialOnScreen : public testing::TestWithParam<LanguageOnScreen> {
protected:
    static Playtest::Options OnScreen() {
        Playtest::Options options;
        options.skipTutorial = true;
        options.size = GetParam().size;
        return options;
    }
    Playtest::Session session{OnScreen()};
};

// Names a case by its language.
inline std::string LanguageOf(const testing::TestParamInfo<LanguageOnScreen>& info) { return info.param.language; }

}  // namespace Testing
