/*
 * Drives a live session with scripted taps and checks what a claim leaves in the save record and
 * on screen. Each test gets a session of its own, which advances in fixed steps of 0.05 s. The
 * offline tests set cash or time away directly on the record, while others wait for an offer's tab
 * to come up. The last ones follow which tab is in view as its turn passes.
 */
#include <array>

#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/vehicles/ex_customer_manager.h"
#include "support/testing.h"
#include "ui/main/offline/off_line_page.h"
#include "ui/main/report/triple_cash_page.h"

using namespace Pellix;

namespace {

// Goes straight after a page's name: "tap ExCashPage" + kWatch taps ExCashPage/btnAd, and the wait
// lets the video run out before the next step.
constexpr const char* kWatch = "/btnAd\nwait 7";

class Offers : public testing::Test {
protected:
    Offers() { game.Run("ready\nwait 1"); }

    static RecordData& Record() { return *PellixRecordManager::Data(); }
    static GameLevelRecordData& Cinema() { return Record().GetCurrentGameLevelRecordData(); }

    Playtest::Session game{{.step = 0.05f, .skipTutorial = true}};
};

struct OfflineClaim {
    const char* taps;
    float factor;
    int diamonds;
};

class OfflineEarnings : public Offers, public testing::WithParamInterface<OfflineClaim> {};

TEST_P(OfflineEarnings, PayOnceHoweverThePageIsLeft) {
    constexpr double kShareOfAnHour = 0.25;
    // An hour away earns 1.05 times a day's profit, so the quarter of an hour set below is worth
    // 0.2625 of that profit.
    const float plain = PellixDistrictsManager::Current->GetTotalProfitPerDay() * 1.05f * kShareOfAnHour;
    const int diamonds = Record().diamond;
    Cinema().offLineTimePool = TimeSpan::FromHours(kShareOfAnHour);
    PellixUIManager::Open(UIConfig::Instance()->OffLinePage);
    game.Run("until OffLinePage/btnOk");
    // Emptied only once the page is up, so that the final cash is the claim itself. The 15 %
    // margin below can absorb a little income on the side, yet keeps the factors 1, 1.5 and 2
    // apart.
    Cinema().cash = 0;
    // The extra back tries to leave a second time, whichever way came first; a second payment
    // would overshoot the margin and fail.
    game.Run(GetParam().taps + std::string("\nback\nwait 1"));

    EXPECT_NEAR(Cinema().cash, plain * GetParam().factor, plain * 0.15);
    EXPECT_EQ(Record().diamond, diamonds - GetParam().diamonds);
    EXPECT_EQ(Cinema().offLineTimePool, TimeSpan{});
}

INSTANTIATE_TEST_SUITE_P(Ways, OfflineEarnings,
                         testing::Values(OfflineClaim{"tap OffLinePage/btnOk", 1, 0}, OfflineClaim{"back", 1, 0},
                                         OfflineClaim{"tap OffLinePage/btnAd\nwait 7", 1.5f, 0},
                                         OfflineClaim{"tap OffLinePage/btnDiamond", 2, 30}));

TEST_F(Offers, OfflineDiamondsAreNotTakenWhenTheSafeHasNoRoomForMore) {
    const int diamonds = Record().diamond;
    Cinema().cash = Cinema().GetCashCap() - 1;
    game.Run("open OffLinePage\nuntil OffLinePage/btnOk\ngone OffLinePage/btnDiamond 0");
    // The page does not offer the claim; one that a template binds to a control of its own takes nothing either.
    PellixUIManager::GetPage<PellixOffLinePage>(UIConfig::Instance()->OffLinePage)->OnDiamondClick();
    EXPECT_EQ(Record().diamond, diamonds);
    EXPECT_EQ(Cinema().cash, Cinema().GetCashCap());
}

// Earnings stop at the office's cap. The page tells what of them fits in the safe, offers no multiplied claim that
// could add nothing, and the cash that flies to the bar tells what the claim added.
struct SafeRoom {
    const char* name;
    float room;  // In plain offers.
    const char* claim;
    float factor;
    bool isVideoShown, isDiamondShown, isNoteShown;
};

class OfflineSafe : public Offers, public testing::WithParamInterface<SafeRoom> {
protected:
    // A node out of view gives the same empty string as an empty text, which the check for an
    // absent note relies on.
    static std::string Shown(std::string_view path) {
        const auto node = Playtest::FindVisible(path);
        return node ? node->GetComponent<Text>()->PlainText() : "";
    }
    // Keeps the digits alone, so "+1,250" gives 1250. The text must write its sum out in full,
    // since a decimal point would vanish too, and it needs at least one digit, or stoi throws.
    static int Number(std::string text) {
        std::erase_if(text, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
        return std::stoi(text);
    }
};

TEST_P(OfflineSafe, ThePageTellsWhatTheSafeTakesAndTheBarShowsWhatItTook) {
    const SafeRoom& safe = GetParam();
    constexpr double kHours = 0.1;
    const float offer = PellixDistrictsManager::Current->GetTotalProfitPerDay() * 1.05f * static_cast<float>(kHours);
    const int cap = Cinema().GetCashCap();
    // The roomiest case leaves three offers free; a smaller cap would make its starting cash
    // negative.
    ASSERT_LT(offer * 3, cap);
    Cinema().offLineTimePool = TimeSpan::FromHours(kHours);
    // Say the offer is 1000 and the cap 10000. Room 1.7 sets cash to 8300: the video's 1500 fits,
    // but the 2000 for diamonds is cut to 1700, so both buttons and the note show. Room 1.3 cuts
    // both claims to 1300, so diamonds lose their button. Room 0.5 is filled by the plain offer,
    // and neither button is left.
    Cinema().cash = cap - RoundToInt(offer * safe.room);
    PellixUIManager::Open(UIConfig::Instance()->OffLinePage);
    game.Run("until OffLinePage/btnOk");

    // Taken from the page, since the offer worked out above may differ by a little and the cash is
    // compared exactly below.
    const int offered = Number(Shown("OffLinePage/textCash"));
    const int room = cap - Cinema().cash;
    EXPECT_EQ(Playtest::FindVisible("OffLinePage/btnAd") != nullptr, safe.isVideoShown);
    EXPECT_EQ(Playtest::FindVisible("OffLinePage/btnDiamond") != nullptr, safe.isDiamondShown);
    const std::string note = Shown("OffLinePage/paneSafe/textSafe");
    if (!safe.isNoteShown)
        EXPECT_EQ(note, "");
    else if (room == 0)
        EXPECT_EQ(note, Loc::GetText("OffLine_SafeFull"));
    else
        EXPECT_NE(note.find(PellixUIManager::GetMoneyStr(room)), std::string::npos) << note;

    game.Run(safe.claim);
    const int paid = std::min(RoundToInt(static_cast<float>(offered) * safe.factor), room);
    EXPECT_EQ(Cinema().cash, cap - room + paid);
    // Watches the pop for up to 5 s. A claim that adds nothing has to last that whole time without
    // a "+0".
    const auto popShows = [&](const std::string& pop) {
        return game.RunUntil([&] { return Shown("MainInfoBarPage/parentAddCash/anim/text") == pop; }, 5);
    };
    if (paid == 0)
        EXPECT_FALSE(popShows("+0")) << "cash flew to a full safe";
    else
        EXPECT_TRUE(popShows("+" + PellixUIManager::GetMoneyStr(paid))) << "no pop tells what the safe took";
}

INSTANTIATE_TEST_SUITE_P(
    , OfflineSafe,
    testing::Values(SafeRoom{"Full", 0, "tap OffLinePage/btnOk", 1, false, false, true},
                    SafeRoom{"HalfTheOffer", 0.5f, "tap OffLinePage/btnOk", 1, false, false, true},
                    // Diamonds would buy no more than the free video.
                    SafeRoom{"LessThanTheVideoPays", 1.3f, "tap OffLinePage/btnOk", 1, true, false, true},
                    SafeRoom{"LessThanDiamondsPay", 1.7f, "tap OffLinePage/btnDiamond", 2, true, true, true},
                    SafeRoom{"Roomy", 3, "tap OffLinePage/btnDiamond", 2, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offers, ExtraCashPassesTheCapAndCannotBeTakenAgainWhileItCools) {
    game.Run("until btnExCash 62\nwait 1");
    Cinema().cash = Cinema().GetCashCap();
    game.Run(std::string("tap btnExCash\ntap ExCashPage") + kWatch);
    EXPECT_GT(Cinema().cash, Cinema().GetCashCap());
    // The tab has to be out of reach now: a tap that finds no target throws out of the script.
    EXPECT_THROW(game.Run("tap btnExCash"), Playtest::Failure);
}

TEST_F(Offers, ARefusedOfferComesBackSoonerAndSuggestsThePackOnce) {
    game.Run("until btnQuickPass 125\nwait 1\ntap btnQuickPass\ntap QuickPage/closeBtn\nuntil PopupRoyalPack\nback");
    // Waits for the tab to go first, or the next until would be met by the old one. The limit of
    // 62 instead of 125 is what shows that the offer returns sooner.
    game.Run("gone btnQuickPass\nuntil btnQuickPass 62\nwait 1\ntap btnQuickPass\ntap QuickPage/closeBtn\nwait 1");
    EXPECT_FALSE(PellixUIManager::IsOpened(UIConfig::Instance()->PopupRoyalPack));

    game.Run(std::string("until btnQuickPass 62\nwait 1\ntap btnQuickPass\ntap QuickPage") + kWatch);
    EXPECT_TRUE(Cinema().IsQuickPassActive());
    game.Run("until btnQuickPass/activing\ngone btnQuickPass/activing 65");
}

TEST_F(Offers, TheBusUnloadsAndTheFreeBoxIsCounted) {
    game.Run(std::string("until btnExCustomer 105\nwait 1\ntap btnExCustomer\ntap ExCustomerPage") + kWatch);
    const auto bus = PellixExCustomerManager::Current;
    EXPECT_TRUE(game.RunUntil([&] { return bus->GetCarState() == PellixExCustomerManager::CarState::Leaving; }, 40));

    const int boxes = Record().freeBoxCount;
    game.Run(std::string("tap btnExBox\ntap ExGachaBoxPage") + kWatch + "\nuntil ShopOpenBoxPage");
    EXPECT_EQ(Record().freeBoxCount, boxes - 1);
}

TEST_F(Offers, TheTripleOfferPaysInTheRewardsOwnKindAndCountsOnlyRealRefusals) {
    const auto offerCoins = [] {
        PellixUIManager::Open<PellixTripleCashPage>(UIConfig::Instance()->TripleCashPage)
            ->SetSeasonPassRewardValue(100, CommonRewardType::GoldCoin);
    };
    // Two ways out, which together may count as one refusal only; the count is read after both.
    for (const char* leave : {"tap TripleCashPage/closeBtn\nwait 1", "wait 1\nback\nwait 1"}) {
        offerCoins();
        game.Run(leave);
    }
    EXPECT_EQ(Cinema().SeasonPassRefuseCount, 1);

    const int coins = Record().goldCoin;
    offerCoins();
    // The video triples the 100 coins to 300, paid in coins and not in cash, and sets the refusal
    // count back to zero.
    game.Run(std::string("tap TripleCashPage") + kWatch);
    EXPECT_EQ(Record().goldCoin, coins + 300);
    EXPECT_EQ(Cinema().SeasonPassRefuseCount, 0);
}

// The cash tab tells its sum in full, in every form that the money text takes: the widest is "10,000.00K".
TEST_F(Offers, TheCashTabHasRoomForTheWidestSum) {
    game.Run("until btnExCash 62");
    const Ref<GameObject> shown = Playtest::FindVisible("btnExCash/textCash");
    ASSERT_TRUE(shown);
    Engine::Text& text = *shown->GetComponent<Engine::Text>();
    // 9,999,999 is 9999.999K, which rounds up to the widest form named above.
    for (const int64_t sum : {9'999, 9'999'999, 99'999'999}) {
        text.SetText("+" + PellixUIManager::GetMoneyStr(sum));
        // No frame runs between these lines, so the layout is brought up to date by hand;
        // otherwise the probe could judge the previous sum's size.
        Engine::Layout::Flush();
        EXPECT_EQ(Playtest::FindTextProblems(text), std::vector<std::string>{}) << text.GetText();
    }
}

// The offers at the right edge share one place: one at a time is in view and takes taps, for a turn of 2.5 s; it tells
// how many others wait, and a new offer comes in at once.
TEST_F(Offers, TheOffersAtTheEdgeTakeTurnsInOnePlace) {
    constexpr std::array<const char*, 4> kEdge{"btnExCash", "btnQuickPass", "btnExBox", "btnExCustomer"};
    const auto inView = [&] {
        std::vector<std::string> shown;
        for (const char* tab : kEdge)
            if (Playtest::FindVisible(tab)) shown.emplace_back(tab);
        return shown;
    };
    game.Run("until btnExCash 62");
    EXPECT_EQ(inView(), std::vector<std::string>{"btnExCash"}) << "the free box came at the same time, and waits";
    game.Run("expect btnExCash/waitCount/count +1");

    game.Run("until btnQuickPass 65");
    EXPECT_EQ(inView(), std::vector<std::string>{"btnQuickPass"}) << "a new offer comes in at once";
    game.Run("expect btnQuickPass/waitCount/count +3");

    // The turns, in the order of the edge, from the newcomer on.
    std::vector<std::pair<std::string, double>> turns{{"btnQuickPass", 0}};
    // At 2.5 s a turn, 12 s hold four changes, which with the first entry make the five turns
    // asked for below.
    for (double time = 0; time < 12; time += game.GetOptions().step) {
        game.Frame();
        const std::vector<std::string> shown = inView();
        ASSERT_EQ(shown.size(), 1u) << "at " << time << " s";
        if (shown[0] != turns.back().first) turns.emplace_back(shown[0], time);
    }
    ASSERT_GE(turns.size(), 5u);
    for (size_t turn = 0; turn + 1 < turns.size(); ++turn) {
        const auto next = std::ranges::find(kEdge, turns[turn].first) + 1;
        // The successor in the order of the edge; after btnExCustomer the round starts again at
        // btnExCash.
        EXPECT_EQ(turns[turn + 1].first, next == kEdge.end() ? kEdge[0] : *next);
        // The first turn is skipped because it was already running when the clock started, so its
        // measured length falls short.
        if (turn > 0) EXPECT_NEAR(turns[turn + 1].second - turns[turn].second, 2.5, 0.55) << turns[turn].first;
    }

    // A finger at the shared place reaches the one in view, and none of those that wait.
    game.Run("until btnExBox 10");
    // Tapped by position and not by name, so that the game itself decides which of the tabs in
    // this place gets the finger.
    const std::optional<Vec2> place = Playtest::TapPoint(*Playtest::FindVisible("btnExBox"));
    ASSERT_TRUE(place);
    game.Tap(*place);
    game.Run("until ExGachaBoxPage");
    for (const Template* other :
         {&UIConfig::Instance()->ExCashPage, &UIConfig::Instance()->QuickPage, &UIConfig::Instance()->ExCustomerPage})
        EXPECT_FALSE(PellixUIManager::IsOpened(*other));
}

// A press on a tab that lasts past the end of its turn opens that tab's offer: the tab stays until the finger lifts.
TEST_F(Offers, APressAcrossATurnOpensTheTabItBeganOn) {
    const std::array<std::pair<const char*, const Template*>, 4> tabs{{
        {"btnExCash", &UIConfig::Instance()->ExCashPage},
        {"btnQuickPass", &UIConfig::Instance()->QuickPage},
        {"btnExBox", &UIConfig::Instance()->ExGachaBoxPage},
        {"btnExCustomer", &UIConfig::Instance()->ExCustomerPage},
    }};
    const auto inView = [&] {
        return std::ranges::find_if(
            tabs, [](const auto& tab) { return static_cast<bool>(Playtest::FindVisible(tab.first)); });
    };
    game.Run("until btnQuickPass 125");
    // Two presses, each on an offer that the last one's refusal leaves in turn.
    for (int press = 0; press < 2; ++press) {
        const auto before = inView();
        // Syncs to the start of a turn: the limit of 3.5 s is longer than one turn of 2.5 s.
        ASSERT_TRUE(game.RunUntil([&] { return inView() != before; }, 3.5)) << "press " << press;
        // From just before the next turn until well after it, however the page's ticks fall.
        game.Wait(2.3);
        const auto pressed = inView();
        ASSERT_NE(pressed, tabs.end());
        const std::optional<Vec2> place = Playtest::TapPoint(*Playtest::FindVisible(pressed->first));
        ASSERT_TRUE(place);
        // A drag from a point to itself is a press held for 1 s. It starts about 2.3 s into the
        // turn, so it lasts some 0.8 s past the moment at which the tab would give way.
        game.Drag(*place, *place, 1);
        game.Wait(0.6);
        for (const auto& [tab, page] : tabs)
            EXPECT_EQ(PellixUIManager::IsOpened(*page), tab == pressed->first) << tab << ", press " << press;
        game.Run("back\nwait 1");
        // A refusal may bring up the pack as well, which has to go before the next press.
        if (PellixUIManager::IsOpened(UIConfig::Instance()->PopupRoyalPack)) game.Run("back\nwait 1");
    }
}

}  // namespace
