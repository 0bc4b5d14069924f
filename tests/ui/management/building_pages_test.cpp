/*
 * Plays visits to the district pages in a live session: a tap on a district, an attempt to build
 * or upgrade, and the page or pop-up that an unmet condition leads to. Tests edit prices,
 * conditions and rules in the loaded tables before the tap that reads them, then check which
 * district is shown, what was paid and whether the camera is held. The fixture skips the tutorial
 * and sets the cash to kRich, so expected balances are counted from there. The later tests turn to
 * jumps, screening rooms and the movie schedule.
 */
#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "support/testing.h"
#include "ui/management/building/facility_refit_page.h"
#include "ui/management/schedule/movie_schedule_page.h"

namespace Pellix {
namespace {

// A facility's id begins with its district's: 1003002 / 1000 = 1003, the id in kTickets.
constexpr int kOffice = 1001, kTickets = 1003, kLobby = 1004, kPower = 1005, kConcession = 1007, kArcade = 1008;
constexpr int kSecondRoom = 701, kTicketSeller = 1003002, kConcessionBody = 1007001;
// Above the office's cap, where earnings leave it alone.
constexpr int kRich = 20'000;

class BuildingPages : public testing::Test {
protected:
    static Playtest::Options SkippingTutorial() {
        Playtest::Options options;
        options.skipTutorial = true;
        return options;
    }
    static PellixDistrictController& District(int id) {
        return *PellixDistrictsManager::Current->DistrictControllers.at(id);
    }
    // The shipped tables do not have every kind of price and condition.
    static FacilityLevelInfo& NextLevelOf(int facilityId) {
        // The row depends on the facility's level at the time of the call: after an upgrade the
        // same call returns the row of the level after it.
        return const_cast<FacilityLevelInfo&>(
            PellixDistrictsManager::Current->FacilityControllers.at(facilityId)->GetNextLevelInfo());
    }
    static GameConfig& EditRules() { return const_cast<GameConfig&>(Rules()); }
    // 0 stands for no district page on screen, as no district here has that id.
    static int ShownDistrict() { return DistrictPage::Shown() ? DistrictPage::Shown()->District()->DistrictId() : 0; }
    static bool IsCameraHeld() { return PellixCameraController::Instance()->OrthoCamera().isDisableMoves; }

    void SetUp() override {
        Play("ready");
        // Set after "ready", so that starting the game cannot replace the amount.
        CinemaRecord().cash = kRich;
    }
    void Play(std::string_view script) { session.Run(script); }

    Playtest::Session session{SkippingTutorial()};
};

TEST_F(BuildingPages, MissingPowerLeadsToThePowerRoom) {
    // Far more power than a new cinema has, so power is the condition that the page reports.
    NextLevelOf(kConcessionBody).CostPower = 9999;
    Play("tap district:1007\nexpect requireConditionText1 Not enough power\ntap requireConditionBtn\nwait 2");
    EXPECT_EQ(ShownDistrict(), kPower);
    // Closing the page that the jump opened must leave none behind and let go of the camera.
    Play("tap FacilityRefitPage/closeBtn\nwait 2");
    EXPECT_EQ(ShownDistrict(), 0) << "the jump must not run again";
    EXPECT_FALSE(IsCameraHeld());
}

TEST_F(BuildingPages, AMissingDistrictLevelLeadsToThatDistrict) {
    NextLevelOf(kConcessionBody).PreDistrictId = kLobby;
    NextLevelOf(kConcessionBody).PreDistrictLevel = 2;
    Play("tap district:1007\nexpect requireConditionText1 Needs Lobby at level 2\ntap requireConditionBtn\nwait 2");
    EXPECT_EQ(ShownDistrict(), kLobby);
}

TEST_F(BuildingPages, AMissingRatingOnlyClosesThePage) {
    // Nothing is edited here: the arcade already asks for a rating that a new cinema lacks, and
    // the expected figure is read from its row.
    Play(Format("tap district:{0}\nexpect requireConditionText Needs a rating of {1}\ntap requireConditionBtn\nwait 2",
                kArcade, District(kArcade).MainBodyController->UpRequireRank()));
    EXPECT_EQ(ShownDistrict(), 0);
}

TEST_F(BuildingPages, UnfinishedPartsLeadToTheNextPart) {
    // The first button selects the main body, which cannot go up before the other parts; the
    // condition's button then selects the ticket seller.
    Play(R"(tap district:1003
            tap selectBtn[0]
            expect requireConditionText1 Upgrade everything inside first
            tap requireConditionBtn
            expect facilityNameText Ticket seller)");
}

TEST_F(BuildingPages, MissingCashLeadsToTheShop) {
    // 40,000 against the 20,000 in hand.
    NextLevelOf(kTicketSeller).UpCostCash = 2 * kRich;
    Play("tap district:1003\nexpect requireConditionText1 Not enough cash\ntap requireConditionBtn\nuntil ShopPage");
    EXPECT_EQ(ShownDistrict(), 0);
}

TEST_F(BuildingPages, MissingDiamondsOpenTheirPopUpOverThePage) {
    NextLevelOf(kConcessionBody).UpCostDiamond = 9999;
    Play("tap district:1007\ntap DistrictBuildPage/buildBtn\nuntil DiamondBuyPop");
    // Unlike missing cash, missing diamonds leave the district page open beneath the pop-up, and
    // the construction must not have begun.
    EXPECT_EQ(ShownDistrict(), kConcession);
    EXPECT_FALSE(District(kConcession).IsBuilding());
}

TEST_F(BuildingPages, ADiscountIsShownTruncatedAndChargedRounded) {
    // 15 less 15% is 12.75: the button shows 12, but 13 is charged, which leaves 19,987.
    NextLevelOf(kTicketSeller).UpCostCash = 15;
    SaveRecord().cashDiscountPermanent = 0.15f;
    const float income = PellixDistrictsManager::Current->GetTotalProfitPerDay();
    Play("tap district:1003\nexpect discountUpgradeCostText 12\ntap discountUpgradeBtn");
    EXPECT_EQ(CinemaRecord().cash, kRich - 13);
    EXPECT_GT(PellixDistrictsManager::Current->GetTotalProfitPerDay(), income);
}

TEST_F(BuildingPages, AFinishedDistrictsMainBodyGoesToTheBuildPage) {
    NextLevelOf(1003001).PreRank = 0;
    // Raises every part except the main body until the district's level allows no more, because
    // unfinished parts would block the main body's upgrade. Each pass reads the level that the
    // last one reached.
    for (const auto& [id, part] : District(kTickets).FacilityControllers)
        while (!part->IsMainBody && part->IsUpdateDistrictLevelEnough())
            District(kTickets).UpdateFacility(id, part->Level + 1);
    // Gives the power room plenty to supply, so that power does not stop the upgrade either.
    const_cast<FacilityLevelInfo&>(District(kPower).MainBodyController->LevelInfo()).Power = 9999;
    Play(R"(tap district:1003
            tap selectBtn[1]
            tap JumpTo
            tap upgradeBtn
            until DistrictBuildPage/diamondBtn
            expect stateInfoText Upgrading to level 2
            tap diamondBtn
            wait 2)");
    EXPECT_TRUE(District(kTickets).IsOperating());
    EXPECT_FALSE(IsCameraHeld());
}

TEST_F(BuildingPages, TheBigOfferWaitsForTheNextShortfallAndPaysPastTheCap) {
    EditRules().ExBigCashPopRate = 0;
    // The price equals the cash in hand, so this upgrade still goes through, and the offer must
    // not appear yet.
    NextLevelOf(kTicketSeller).UpCostCash = kRich;
    Play("tap district:1003\ntap upgradeBtn");
    EXPECT_FALSE(Playtest::FindVisible("pellixBigAdPopPage"));

    CinemaRecord().cash = kRich;
    // The ticket seller has gone up a level, so this edits a different row from the one above. At
    // 40,000 it is out of reach, and selecting the part brings the offer.
    NextLevelOf(kTicketSeller).UpCostCash = 2 * kRich;
    SaveRecord().isNoAds = true;
    Play("tap selectBtn[1]\nexpect-no-problems\ntap pellixBigAdPopPage/btnSkipAd\ngone pellixBigAdPopPage");
    // The cash is above the office's cap already, yet the reward is added in full.
    EXPECT_EQ(CinemaRecord().cash, kRich + 2 * PellixDistrictsManager::Current->GetTotalProfitForExCash());
    EXPECT_EQ(SaveRecord().closeBigCashAdTimes, 1);
}

TEST_F(BuildingPages, AVideoShortensALongConstructionAndThenCoolsDown) {
    NextLevelOf(kConcessionBody).UpCostTime = 600;
    SaveRecord().isNoAds = true;
    Play("tap district:1007\ntap DistrictBuildPage/buildBtn");
    // Copied before the video, which moves the record's completion time forward; the difference
    // between the two is the time gained.
    const DateTime end = District(kConcession).Record->BuildCompleteTime;
    Play("tap DistrictBuildPage/buildingInfoPanel/btnSkipAd\nexpect adCountDownText Videos left: 2/3\ngone btnSkipAd");
    EXPECT_EQ((end - District(kConcession).Record->BuildCompleteTime).TotalSeconds(), Rules().GetAccBuildAdTime(600));
}

TEST_F(BuildingPages, AVideoThatOutlastsTheConstructionIsNotCounted) {
    Play("tap district:1007\ntap DistrictBuildPage/buildBtn\ntap adBtn\nuntil Trailer");
    // Ends the construction while the trailer is still playing, so the video has nothing left to
    // shorten and the count must stay at its full number.
    District(kConcession).BuildingSpeedUp(3600);
    Play("gone Trailer 40\nwait 1");
    EXPECT_EQ(CinemaRecord().GetAccBuildAdLeftCount(kConcessionBody), Rules().ADAccBuildTotalCount);
}

TEST_F(BuildingPages, ClosingTheRefitPageOffersOneGiftAndThenAsksForARatingOnce) {
    auto& store = const_cast<PellixStoreConfig&>(*PellixStoreConfig::Instance());
    // Zeroes every threshold, so that closing the page for the first time is enough to bring an
    // offer.
    store.PopupGiftLevel = store.PopupRateLevel = store.needPopupRateCount = 0;
    const std::string visit = "tap district:1003\ntap FacilityRefitPage/closeBtn\nwait 1\n";
    Play(visit + "until PopupBeginnerPack\nback\nwait 1");
    Play(visit + "until RatePage\nback\nwait 1");
    // On the third visit both the gift and the rating page have had their turn, and neither may
    // return.
    Play(visit + "gone RatePage\ngone PopupBeginnerPack");
}

TEST_F(BuildingPages, AJumpCutShortLeavesTheCameraFree) {
    DistrictPage::JumpToPageOf(District(kLobby));
    // Closes the page right after the jump has begun, with no frame in between, so the jump's own
    // ending cannot be what frees the camera.
    DistrictPage::Shown()->CloseForJump();
    Play("wait 3");
    EXPECT_FALSE(IsCameraHeld());
}

TEST_F(BuildingPages, JumpsMayLandOnAnyDistrictOrRoom) {
    // Nothing closes the page between steps, so each district is opened straight from the one
    // before it.
    for (const auto& [id, district] : PellixDistrictsManager::Current->DistrictControllers) {
        PellixUIManager::Open<PellixFacilityRefitPage>(UIConfig::Instance()->FacilityRefitPage)->Init(district, false);
        Play("wait 0.6\nexpect-no-problems");
        if (id == kOffice) Play("expect facilityNameText Office");
    }
    PellixUIManager::Open<PellixMovieSchedulePage>(UIConfig::Instance()->MovieSchedulePage)->SwitchToScreeningRoom(5);
    Play("wait 1\nexpect screeningRoomNameText Classic Room");
}

TEST_F(BuildingPages, TheRoomOverviewBuildsTheNextRoomAtFullPrice) {
    FacilityLevelInfo& room = NextLevelOf(District(kSecondRoom).MainBodyController->FacilityId);
    // Removes the rating and power conditions, which leaves the price as the only one set here.
    room.PreRank = room.CostPower = 0;
    room.UpCostCash = 1000;
    SaveRecord().cashDiscountPermanent = 0.5f;
    Play(R"(open ScreeningRoomInfoPage
            tap tag3
            until requiredRateInfoPane
            tap lastRoomBtn
            wait 0.5
            expect-no-problems
            tap ScreeningRoomInfoPage/buildBtn
            until DistrictBuildPage/diamondBtn)");
    EXPECT_EQ(ShownDistrict(), kSecondRoom);
    // At half price the room would cost 500 and leave 19,500; the full 1,000 leaves 19,000.
    EXPECT_EQ(CinemaRecord().cash, kRich - 1000);
}

TEST_F(BuildingPages, AMoviePlacedByHandSellsTickets) {
    Play(R"(open MovieSchedulePage
            tap unloadBtn
            tap CommonPop/btnOk
            tap movieCell[0]
            tap hour10
            tap applyBtn)");
    const PellixScreeningRoomInfo& room = PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(1);
    // Asks for the movie as well as the income, so that takings from the movie unloaded above
    // cannot pass for those of the new one.
    EXPECT_TRUE(session.RunUntil([&] { return room.LastMovieId == 202 && room.LastHourIncome() > 0; }, 90));
}

// The remove mark sits on a card's corner, where a title of two lines begins, and a filled card's hour is told beside
// its line.
TEST_F(BuildingPages, TheScheduleKeepsItsTitlesClearOfTheRemoveMarksAndLabelsItsLines) {
    Play(R"(fill-schedule
            open MovieSchedulePage
            wait 1
            tap rooms/list/hour3
            tap shelf/list/movieCell
            language Russian
            wait 1)");
    const auto marks = Playtest::FindAllVisible("removeHint"), titles = Playtest::FindAllVisible("titleText");
    // Without marks the loops below would compare nothing and pass.
    ASSERT_GT(marks.size(), 20u) << "a held movie shows a remove mark on every filled hour";
    for (const auto& title : titles) {
        Text& text = *title->GetComponent<Text>();
        for (const auto& mark : marks) {
            // The mark is round: what matters is how near its middle the letters come.
            const Rect onScreen = mark->GetComponent<RectTransform>()->ScreenRect();
            // Everything is measured in the text's own units, the ones its ink is given in, so the
            // scale of the screen does not matter.
            const Vec2 middle = text.GetRect().ScreenToLocal(onScreen.Center());
            // The corner of the mark's square lies √2 radii from its middle: in a square of 20
            // units it is 14.14 away, and the radius comes out as 10.
            const float radius = glm::length(text.GetRect().ScreenToLocal(onScreen.max) - middle) / glm::sqrt(2.0f);
            const Rect ink = text.InkRect();
            // Clamping the middle to the ink's box gives the box's nearest point. One unit of
            // overlap is allowed: with a radius of 10, a distance of 9 still passes.
            EXPECT_GE(glm::distance(middle, glm::clamp(middle, ink.min, ink.max)), radius - 1)
                << title->Path() << " (" << text.GetText() << ") lies under " << mark->Path();
        }
    }
    const auto labels = Playtest::FindAllVisible("rooms/list/cells/panelTemplate/row/panel/panel/text");
    for (const std::string_view hour : {"00:00", "03:00", "12:00", "21:00"}) {
        const auto says = [&](const Ref<GameObject>& label) { return label->GetComponent<Text>()->GetText() == hour; };
        EXPECT_TRUE(std::ranges::any_of(labels, says)) << "no line is labelled " << hour;
    }
}

}  // namespace
}  // namespace Pellix
