/*
 * Builds a canvas from markup, finds its parts by path and plays touches over it frame by frame.
 * Show has to come first, since the lookups go through root, which it fills.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "support/testing.h"

// At the simulated device's 720 x 1280, a UI unit is a pixel.
class UiTest : public testing::Test {
protected:
    void Show(std::string_view xml) {
        root = Testing::Build("<canvas>" + std::string(xml) + "</canvas>");
        Testing::RunFrames();
    }

    template <class T = Engine::RectTransform>
    T& Get(std::string_view path) const {
        return *root->FindDescendant(path)->GetComponent<T>();
    }

    // Left, top, width and height, counted from the screen's top left.
    std::array<int, 4> Box(std::string_view path) const {
        using Engine::RoundToInt;
        const Engine::Rect rect = Get(path).ScreenRect();
        // Screen y grows upward here, so the top is counted down from 1280: a max.y of 1200 gives
        // 80.
        return {RoundToInt(rect.min.x), RoundToInt(1280 - rect.max.y), RoundToInt(rect.Width()),
                RoundToInt(rect.Height())};
    }

    static void Drag(Engine::Vec2 from, Engine::Vec2 by, int frames) {
        Engine::Input::FeedDown(0, from);
        Testing::RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            // Counted from the start and not from the last move, so the final frame lands on from
            // + by.
            Engine::Input::FeedMove(0, from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
            Testing::RunFrames();
        }
        Engine::Input::FeedUp(0, from + by);
        Testing::RunFrames();
    }
    // With no frames the loop is skipped, leaving a press and a release at one point.
    static void Tap(Engine::Vec2 point) { Drag(point, {}, 0); }
    void Tap(std::string_view path) const { Tap(Get(path).ScreenRect().Center()); }

    Engine::Ref<Engine::GameObject> root;
};
