/*
 * Plays the shop's pages through scripted taps and checks diamonds, cash, movies and which pages
 * are open. The helpers jump to a section, pay at the checkout sheet and close a reveal, and each
 * waits for its page, so their order in a test follows what a player sees. Expected prices and
 * amounts are mostly taken from the game's tables and record, not written out.
 */
#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/cinema_test.h"
#include "simulation/movies/movies_manager.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/shop/shop_page.h"

namespace Pellix {
namespace {

class Shop : public CinemaTest {
protected:
    void OpenAt(const std::string& section) { game.Run("open ShopPage\nwait 1\ntap jump" + section + "\nwait 1"); }
    void Pay() { game.Run("until CheckoutSheet/btnBuy\nwait 1\ntap CheckoutSheet/btnBuy\nwait 1"); }
    void CloseReveal() { game.Run("until ShopOpenBoxPage/closeBtn\ntap ShopOpenBoxPage/closeBtn\nwait 0.6"); }
    // Counts the unlocked movie as one and adds its spare copies, so a first gain (0 to 1) and a
    // duplicate (1 to 2) both raise the count by one. The movie must have a record, as the result
    // is dereferenced unchecked.
    static int Copies(int movieId) {
        const MovieRecordData& movie = *PellixMoviesManager::GetMovieRecordData(movieId);
        return movie.IsUnlocked + movie.DebrisCount;
    }
};

TEST_F(Shop, SellsTheMovieInTheWindowAndRefreshesForAVideo) {
    SaveRecord().diamond = 5000;
    OpenAt("DiscountMovie");
    // A copy, because the window's list can change once the movie is sold or the shelf refreshed.
    const ShopwindowMovieData offer = SaveRecord().shopwindowMovies.at(0);
    const int copies = Copies(offer.id);
    // The cost list starts at quality B, so a B movie reads index 0 and the next quality index 1.
    const int price =
        PellixStoreConfig::Instance()->ShopwindowCosts.at(ToInt(offer.movieQualityType) - ToInt(MovieQualityType::B));

    game.Run("tap windowMovie/btnDiamond[0]");
    CloseReveal();
    EXPECT_EQ(Copies(offer.id), copies + 1);
    EXPECT_EQ(SaveRecord().diamond, 5000 - price);

    game.Run("until btnComplete\ntap prefabShopwindow/btnAd\ngone btnComplete 40");
    EXPECT_EQ(SaveRecord().shopwindowAdRefreshCount, 4);
}

TEST_F(Shop, AnOverdueShelfCountsDownToZeroAndChargesNothing) {
    SaveRecord().diamond = 5000;
    OpenAt("DiscountMovie");
    const int shelves = SaveRecord().shopwindowRefreshTotalTimes;
    // Seven hours pass the shelf's deadline. The tap then falls on an offer that has run out: it
    // costs nothing and opens no box, and the shelf is renewed exactly once.
    game.Run("clock +7h\nwait 1\nexpect textCd[0] 0h0m\ntap windowMovie/btnDiamond[0]");
    EXPECT_EQ(SaveRecord().diamond, 5000);
    EXPECT_EQ(SaveRecord().shopwindowRefreshTotalTimes, shelves + 1);
    EXPECT_FALSE(PellixUIManager::IsOpened(UIConfig::Instance()->ShopOpenBoxPage));
}

TEST_F(Shop, PutsTheMainPageAwayUntilItCloses) {
    const UIConfig& pages = *UIConfig::Instance();
    game.Run("wait 1");
    // The origin is set after the page opens but before the next frame runs.
    PellixUIManager::Open<PellixShopPage>(pages.ShopPage)->pageFrom = "main";
    game.Run("wait 1.5");
    EXPECT_FALSE(PellixUIManager::IsOpened(pages.MainPage) || PellixUIManager::IsOpened(pages.MainInfoBarPage));
    game.Run("back\nwait 1");
    EXPECT_TRUE(PellixUIManager::IsOpened(pages.MainPage) && PellixUIManager::IsOpened(pages.MainInfoBarPage));
}

TEST_F(Shop, BoughtCashPassesTheOfficeCap) {
    const int worth =
        Cinema().GetTotalProfitByRealTime(static_cast<float>(PellixStoreConfig::Instance()->CashBoxes[0].minute));
    // With a worth of zero the cash comparisons below would hold even if nothing were paid.
    ASSERT_GT(worth, 0);
    // Starts one above the cap, so a grant that was cut to the cap would show up as a loss.
    const int rich = CinemaRecord().cash = CinemaRecord().GetCashCap() + 1;
    SaveRecord().diamond = 70;

    game.Run("open CashBuyPop\nwait 1\ntap CashBuyPop/GemButton[0]\nback\nwait 1");
    EXPECT_EQ(CinemaRecord().cash, rich + worth);
    OpenAt("Cash");
    // Together with the popup's purchase, two grants take 60 of the 70 diamonds. The third tap,
    // with 10 left, must add no cash and take nothing.
    game.Run("tap prefabCashs/GemButton[0]\ntap prefabCashs/GemButton[0]");
    EXPECT_EQ(CinemaRecord().cash, rich + 2 * worth);
    EXPECT_EQ(SaveRecord().diamond, 10);
}

TEST_F(Shop, AMoviePackShowsOneMovieForEachClose) {
    game.Run("wait 1\nopen PopupLuckyMoviesPack\nwait 1\ntap PopupLuckyMoviesPack/btnBuy");
    Pay();
    // Each close brings up the next movie, so the page is gone only after the sixth.
    for (int movie = 0; movie < 6; ++movie) CloseReveal();
    EXPECT_FALSE(PellixUIManager::IsOpened(UIConfig::Instance()->ShopOpenBoxPage));
    EXPECT_TRUE(PellixMoviesManager::Instance()->MoviesPackDataList.empty());
}

TEST_F(Shop, ClosesAreAnnouncedAgainAfterADiyPack) {
    int announced = 0;
    Messenger<>::AddListener("OnShopBoxOpen", &game, [&] { ++announced; });
    const MovieRecordData movie = *PellixMoviesManager::Instance()->RandomGainMovie();
    std::vector chosen{movie};

    PellixShopOpenBoxPage::RevealList(chosen, "FavesPick1");
    CloseReveal();
    // A reveal that belongs to a pack closes silently. The single reveal after it must be
    // announced, so the silence may not carry over.
    EXPECT_EQ(announced, 0);
    PellixShopOpenBoxPage::Reveal(movie);
    CloseReveal();
    EXPECT_EQ(announced, 1);
}

TEST_F(Shop, TheFundPaysEachStepOnceItIsBoughtAndReached) {
    game.Run("open FundPage\nwait 1\ntap btnGet[0]\nwait 1");
    EXPECT_FALSE(PellixUIManager::IsOpened(UIConfig::Instance()->FundBuyPop)) << "the rating is too low";

    game.Run("back\nwait 1\nmax-out\nopen FundPage\nwait 1");
    // Read after max-out and before the purchase, so the next check shows that buying the fund
    // pays nothing by itself.
    const int diamonds = SaveRecord().diamond;
    game.Run("tap btnGet[0]\nuntil FundBuyPop/btnBuy\ntap FundBuyPop/btnBuy");
    Pay();
    EXPECT_EQ(SaveRecord().diamond, diamonds);

    // Both taps name button 0: once the first step is collected, the next one's button takes that
    // place, so the two taps collect steps 0 and 1.
    game.Run(
        "until CommonPop/btnOk\ntap CommonPop/btnOk\nwait 1\nuntil FundPage/purchased\ntap btnGet[0]\ntap btnGet[0]");
    const std::vector<FundData>& steps = TableManager::TbFund().DataList();
    EXPECT_EQ(SaveRecord().diamond, diamonds + steps[0].Diamond + steps[1].Diamond);
}

TEST_F(Shop, TheFreeCountCellOffersKeyThenFreeBoxThenVideoThenPrice) {
    const auto cell = Template("shop_BoxesWithFreeCount")
                          .Instantiate(&PellixUIManager::RootCanvas->Object())
                          ->GetComponent<PellixShopPagePaneCellItem>();
    const struct {
        // Each row takes away the offer that won in the row before, so the cases together fix the
        // order of precedence.
        int keys, free, videos;
        std::string_view button;
    } cases[] = {{1, 1, 6, "KeyButton"}, {0, 1, 6, "btnFree"}, {0, 0, 6, "btnAd"}, {0, 0, 0, "GemButton"}};
    for (const auto& [keys, free, videos, button] : cases) {
        SaveRecord().commonKeyCount = keys;
        SaveRecord().freeCount = free;
        SaveRecord().freeBoxCount = videos;
        cell->RefreshCellView();
        const auto shown = cell->Find("box1")->GetComponentsInChildren<Button>();
        // Exactly one button may be found; a second one would mean that an offer of lower rank is
        // showing too.
        ASSERT_EQ(shown.size(), 1u) << button;
        EXPECT_EQ(shown[0]->Object().Name(), button);
    }
}

}  // namespace
}  // namespace Pellix
