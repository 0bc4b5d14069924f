/*
 * Checks when a rewarded video pays, when an ad button wakes, and which lines reach the analytics
 * files. The ad tests count payments in one shared counter while scripts move game time past the
 * points where a reward could come. The EventFile tests need no game: they write to a temporary
 * folder and check its size cap and its behaviour when the disk refuses a write.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/time/date_time.h"
#include "services/local/event_file.h"
#include "store/ads/ad_button.h"
#include "store/ads/ad_manager.h"
#include "store/analytics/analytics_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/placeholders/ads_dummy_handler.h"
#include "store/services_fixture.h"

using namespace Pellix;
using namespace testing;

namespace {

class AdsTest : public ServicesTest {
protected:
    Callback<> Reward() {
        return {&session, [this] { ++rewards; }};
    }
    void Request() { PellixAdManager::Instance()->ShowRewardVideo(VideoComeSceneId::offline, Reward()); }

    int rewards = 0;
};

TEST_F(AdsTest, AWatchedTrailerPaysOnceAndIsReported) {
    Request();
    Play("wait 4.5");
    // Nothing is paid at 4.5 seconds, and the reward is in by 6, so the trailer has to run on
    // between the two.
    EXPECT_EQ(rewards, 0);
    Play("wait 1.5");
    // A second reward event for a trailer already paid must not raise the counter to 2.
    StandIns().Ads().onEvent(Services::AdUnit::Rewarded, Services::AdEvent::RewardEarned, "");
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(PellixAdManager::Instance()->HasVideo());
    for (const char* event : {"ad_exposure_success", "ad_reward_success"})
        EXPECT_THAT(Sent("product", event), ElementsAre(HasSubstr(R"({"ad_location":"double_earning"})")));
    EXPECT_THAT(Sent("events", "ad_impression"), SizeIs(1));
}

TEST_F(AdsTest, ClosingEarlyOrAnOutagePaysNothing) {
    Request();
    // The wait after closing outlasts a whole trailer, so a reward still under way would be
    // counted.
    Play("wait 2\ntap Trailer/btnClose\nwait 6");
    Request();
    Play("wait 4.9\nback\nwait 6\nservice ads fail");
    EXPECT_FALSE(PellixAdManager::Instance()->HasVideo());
    // Asked for during the outage, this video must not pay even after the service returns, hence
    // the waits on both sides of the change.
    Request();
    Play("wait 12\nservice ads ok\nwait 6");
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(PellixAdManager::Instance()->HasVideo());
}

TEST_F(AdsTest, OwnersOfNoAdsArePaidAtOnceAndUnreported) {
    Record().isNoAds = true;
    Play("service ads fail");
    EXPECT_TRUE(PellixAdManager::Instance()->HasVideo());
    Request();
    // No frame runs between the request and this check, so the reward has to come inside the call.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Record().GetAnalyticsData("ShowAdCount"), 0);
    EXPECT_THAT(Sent("product", "ad_reward_success"), IsEmpty());
}

TEST_F(AdsTest, AnAdButtonWakesWithinThreeSecondsOfAVideo) {
    Play("service ads fail");
    const auto button = Testing::Build(R"(<canvas><image class="AdButton"><icon name="adIcon"/></image></canvas>)")
                            ->GetComponentInChildren<AdButton>();
    Play("service ads ok\nwait 2.5");
    // The button still sleeps 2.5 seconds after the service returns and is awake at 3.5, which
    // brackets the three seconds.
    EXPECT_FALSE(button->Interactable());
    Play("wait 1");
    EXPECT_TRUE(button->Interactable());
}

TEST_F(AdsTest, ThePlaceholderVideoPaysOnlyByItsRewardButton) {
    const auto handler = PellixAdsDummyHandler::Instance();
    handler->Init();
    handler->ShowRewardVideo("offline", Reward());
    Play("tap closeRewardedVideo");
    EXPECT_EQ(rewards, 0);
    handler->ShowRewardVideo("offline", Reward());
    Play("tap getVideoReward");
    EXPECT_EQ(rewards, 1);
}

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, AVideoButtonIsReportedOnceUntilItsPageResetsIt) {
    // Two visits with three refreshes each make six calls but only two reports, one for each
    // reset.
    for (int visit = 0; visit < 2; ++visit) {
        for (int refresh = 0; refresh < 3; ++refresh)
            AnalyticsUtil::OnRewardVideoBtnShow(VideoComeSceneId::signIn, false);
        AnalyticsUtil::ResetPageAdShowCount(VideoComeSceneId::signIn);
    }
    EXPECT_THAT(Sent("product", "ad_request"), AllOf(SizeIs(2), Each(HasSubstr(R"("ad_location":"signIn")"))));
}

TEST_F(AnalyticsTest, ASpendIsReportedByTheBusAndByItsPage) {
    Record().diamond = 120;
    Record().AddDiamond(-50);
    AnalyticsUtil::OnLevelUp(true, DistrictType::Office, FacilityType::OfficeMainBody, 2, 0, 50, 0);
    // Setting 120 directly sends nothing. The spend leaves 120 - 50 = 70, which the bus line
    // carries in both fields, while the page's line carries the 50 spent and its reason.
    EXPECT_THAT(Sent("product", "diamond_change"),
                ElementsAre(HasSubstr(R"({"change_num":70,"after_num":70})"),
                            HasSubstr(R"({"change_num":50,"after_num":70,"change_reason":"levelup_item"})")));
    EXPECT_THAT(Sent("product", "build_change_level"), ElementsAre(HasSubstr("area_Office")));
}

TEST_F(AnalyticsTest, OnlyAWellFormedPriceIsRevenue) {
    // A decimal comma, a missing blank, a value that is not a number and a missing amount each
    // have to throw before anything is sent.
    for (const char* price : {"USD 1,99", "USD1.99", "USD nan", "USD "})
        EXPECT_THROW(AnalyticsManager::AdjustRevenue(price), FormatError) << price;
    EXPECT_THAT(Sent("attribution", "kq7wvm"), IsEmpty());
}

TEST(EventFile, NeverGrowsPastItsCap) {
    const auto folder = Playtest::MakeTemporaryFolder();
    Services::EventFile file(folder, "log");
    for (int i = 0; i < 80; ++i) {
        file.Add("big", {{"text", std::string(100'000, 'x')}});
        file.Flush();
    }
    // The loop offers 80 x 100,000 = 8,000,000 characters. file_size throws for a missing file, so
    // this also needs log.old to exist, which means that the log was put aside at least once.
    EXPECT_LE(file_size(folder / "log.jsonl") + file_size(folder / "log.old"), 2 * Services::EventFile::kMaxBytes);
    remove_all(folder);
}

TEST(EventFile, KeepsWhatAFullDiskRefusedForTheNextFlush) {
    const auto folder = Playtest::MakeTemporaryFolder();
    Services::EventFile file(folder, "log");
    file.Add("first");
    file.Flush();
    const auto lines = [&] {
        std::ifstream text(folder / "log.jsonl");
        std::vector<std::string> read;
        for (std::string line; std::getline(text, line);) read.push_back(line);
        return read;
    };
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, to ten bytes above the present size; the hard limit stays
    // open so that the soft one can be raised again. The limit holds for the whole process.
    const rlimit tight{file_size(folder / "log.jsonl") + 10, RLIM_INFINITY}, roomy{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &tight);
    file.Add("second", {{"text", std::string(50'000, 'x')}});
    file.Flush();
    // A torn piece of the second event would be read as a second line, so a count of one shows
    // that no partial text stays behind.
    EXPECT_EQ(lines().size(), 1u);
    setrlimit(RLIMIT_FSIZE, &roomy);
    file.Flush();
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_THAT(lines()[1], StartsWith(R"({"event":"second")"));
    remove_all(folder);
}

}  // namespace
