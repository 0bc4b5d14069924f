#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/ui/ui.h"
#include "framework/namespaces.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/testing.h"
#include "tutorial/dialog_manager.h"

namespace Pellix {
namespace {

// Where the speech box and Poppy are docked, in the room's units.
struct Docking {
    Vec2 boxAt{0}, boxSize{0}, poppyAt{0};
    float poppyScale = 0;
    bool operator==(const Docking&) const = default;
};

Docking DockingNow() {
    const auto rect = [](std::string_view path) { return Playtest::FindVisible(path)->GetComponent<RectTransform>(); };
    const Ref<RectTransform> poppy = rect("Tutorial/poppyDock");
    return {rect("Tutorial/GuideDialog/dock")->AnchoredPosition(), rect("Tutorial/GuideDialog/dock/box")->Size(),
            poppy->AnchoredPosition(), poppy->Object().LocalScale().x};
}

void PrintTo(const Docking& docking, std::ostream* out) {
    *out << fmt::format("box at ({}, {}) {} wide, Poppy at ({}, {}) x{}", docking.boxAt.x, docking.boxAt.y,
                        docking.boxSize.x, docking.poppyAt.x, docking.poppyAt.y, docking.poppyScale);
}

// A window that changes its size while Poppy speaks lays the page out anew, and the box docks again with it at once,
// where it would dock had the speech begun at that size: not at the next tap.
TEST(SpeechBox, DocksAgainWhenTheWindowChangesItsSize) {
    Playtest::Session game;
    game.Run("ready\nguide 3\nwait 1");
    PellixDialogManager& speech = *PellixDialogManager::Instance();
    ASSERT_TRUE(speech.IsActiveInHierarchy()) << "no speech at the start lesson's third step";
    const std::string said =
        Playtest::FindVisible("Tutorial/GuideDialog/dock/box/dialogueText")->GetComponent<Text>()->PlainText();
    const auto afresh = [&] {
        speech.Show({said}, false, false, false);
        game.Wait(0.5);
        return DockingNow();
    };
    std::vector<Docking> seen;
    // The game's part of a 1920x1080 window, a tall phone's, and back.
    for (const Vec2i& size : {Vec2i(810, 1080), Vec2i(1440, 3200), Vec2i(720, 1280)}) {
        Device::Current().screenSize = size;
        game.Wait(0.5);
        const Docking resized = DockingNow();
        EXPECT_EQ(afresh(), resized) << "at " << size.x << "x" << size.y;
        seen.push_back(resized);
    }
    EXPECT_NE(seen.front(), seen.back()) << "the box docks alike at every size, which shows nothing";
}

}  // namespace
}  // namespace Pellix
