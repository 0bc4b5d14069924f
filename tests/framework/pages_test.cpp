/*
 * Checks how amounts and countdowns are written, then plays a session to see pages open, stack,
 * close and answer. The page tests share a fixture that brings the game to its main page; from
 * there they open pages through the UI manager and act through the session's tap, back and wait
 * commands. Waits of 0.6 s let a page finish opening or closing before the next step.
 */
#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "support/testing.h"

using namespace Pellix;
using testing::ElementsAre;

namespace {

using UI = PellixUIManager;

TEST(PageFormats, AmountsAndCountdownsReadAsPlayersKnowThem) {
    const auto span = TimeSpan::Parse;
    // Shortened money keeps two decimals: 12'345 is 12.345 thousand and reads 12.35K, while
    // -50'000 is written out. GetCDStringMin rounds seconds up to a minute and leaves whole days
    // out, so 1.01:59:30 becomes 2h0m.
    const std::pair<std::string, const char*> cases[] = {
        {UI::GetMoneyStr(9'999), "9,999"},
        {UI::GetMoneyStr(12'345), "12.35K"},
        {UI::GetMoneyStr(9'999'999), "10,000.00K"},
        {UI::GetMoneyStr(1'234'567'890), "1,234.57M"},
        {UI::GetMoneyStr(-50'000), "-50,000"},
        {UI::GetMoneyStr(2.5f), "2"},
        {UI::GetDiamondStr(9'999), "9999"},
        {UI::GetDiamondStr(1'000'000), "1.00M"},
        {UI::GetCDStringRemoveZero(0), "0s"},
        {UI::GetCDStringRemoveZero(61), "1m 1s"},
        {UI::GetCDStringRemoveZero(3'630), "1h 0m"},
        {UI::GetCDStringRemoveZero(90'000), "25h"},
        {UI::GetCDStringMin(span("1.01:59:30")), "2h0m"},
        {UI::GetCDStringMin(span("23:59:01")), "24h0m"},
        {UI::GetCDStringDayHourMin(span("1.00:05:00")), "1d 0h 5m"},
        {UI::GetCDStringDay(span("00:03:07")), "3m7s"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

class Pages : public testing::Test {
protected:
    Pages() { game.Run("ready\nwait 1"); }

    static bool IsInputOn() { return UI::CanvasGroup->BlocksRaycasts(); }
    Callback<bool> Note() {
        return Callback<bool>::Unowned([this](bool answer) { answers.push_back(answer); });
    }

    // Members are made in this order, so the session is up before config dereferences the UIConfig
    // instance.
    Playtest::Session game{{.skipTutorial = true}};
    const UIConfig& config = *UIConfig::Instance();
    std::vector<bool> answers;
};

TEST_F(Pages, PopUpsStackOverTheirDimmingAndBackClosesOneAtATime) {
    const auto lower = UI::Open(config.InfoPage), upper = UI::Open(config.RatePage);
    EXPECT_FALSE(IsInputOn());
    game.Wait(0.6);
    EXPECT_TRUE(IsInputOn());
    // The order skipped between the two leaves room for upper's dimming, which covers lower.
    EXPECT_EQ(upper->GetCanvas()->SortingOrder(), lower->GetCanvas()->SortingOrder() + 2);
    EXPECT_THROW(game.Run("tap InfoPage/btnClose"), Playtest::Failure) << "the dimming takes the tap";

    // The second back arrives while upper is still closing and must not close lower as well.
    game.Run("back\nback\nwait 0.6");
    EXPECT_FALSE(upper->IsOpened());
    EXPECT_TRUE(UI::IsFocusOn(lower));
    EXPECT_FALSE(UI::IsFocusOn(UI::GetPage(config.MainPage)));
    game.Run("tap InfoPage/btnClose\nwait 0.6");
    EXPECT_TRUE(UI::IsFocusOn(UI::GetPage(config.MainPage)));
}

TEST_F(Pages, ReopeningAClosingPageCancelsItsClose) {
    const auto page = UI::Open(config.InfoPage);
    page->OnCloseComplete.Add([] { ADD_FAILURE() << "it was reopened"; });
    game.Wait(0.6);
    page->OnClose();
    game.Wait(0.3);
    UI::Open(config.InfoPage);
    // Now 0.55 s after the close began but only 0.25 s after the reopening, which must not have
    // started a new wait.
    game.Wait(0.25);
    EXPECT_TRUE(IsInputOn()) << "the wait keeps the close's deadline";
    game.Wait(1);
    EXPECT_TRUE(UI::IsFocusOn(page));
}

TEST_F(Pages, CloseAllLetsNothingOpenMeanwhileAndRecoversFromAThrow) {
    // The handler runs inside CloseAll, where Open gives null, and its exception passes out
    // through CloseAll. The ban on opening must be lifted on that way out too, or the last Open
    // would fail.
    UI::Open(config.InfoPage)->OnCloseStart.Add([] {
        EXPECT_FALSE(UI::Open(UIConfig::Instance()->RatePage));
        throw std::runtime_error("stuck");
    });
    EXPECT_THROW(UI::CloseAll(), std::runtime_error);
    EXPECT_TRUE(UI::Open(config.RatePage));
}

TEST_F(Pages, TheCommonPopUpAnswersOnceAndNeverFromItsCloseButton) {
    const auto ask = [this](const char* taps) {
        UI::CommonPop("Sure?", "Yes", "No", Note());
        game.Run(taps + std::string("\nwait 0.6"));
    };
    ask("tap CommonPop/btnCancel");
    ask("tap CommonPop/btnClose");
    ask("wait 0.6\nback");
    // Only Cancel answered; the close button and back both shut the pop-up without calling back.
    EXPECT_THAT(answers, ElementsAre(false));
    UI::CommonPopSingle("Done", Note());
    // With a single button back counts as OK, and the second back adds no further answer.
    game.Run("wait 0.6\nback\nback\nwait 0.6");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Pages, AnAnswerCanLeadToTheNextQuestion) {
    // The callback opens the same page again from within its own answer; the first question's
    // closing must not take the second away.
    UI::CommonPopSingle("First", Callback<bool>::Unowned([this](bool) { UI::CommonPopSingle("Second", Note()); }));
    game.Run("tap CommonPop/btnOk\nwait 1\nexpect CommonPop/textDesc Second\ntap CommonPop/btnOk");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Pages, APlayerShortOfDiamondsIsShownToTheShop) {
    const int balance = PellixRecordManager::Data()->diamond;
    // Exactly the balance is enough and opens nothing; one more fails and puts up the pop-up whose
    // OK leads to the shop.
    EXPECT_TRUE(UI::CheckDiamondEnough(balance));
    EXPECT_FALSE(UI::IsOpened(config.CommonPop));
    EXPECT_FALSE(UI::CheckDiamondEnough(balance + 1));
    game.Run("tap CommonPop/btnOk\nuntil ShopPage");
}

}  // namespace
