/*
 * Exercises the framework's small services one by one: singletons, settings assets, messages, the
 * clock, scene loads, stored preferences, pools and weighted choice. Tests that need scenes,
 * settings or templates add them from markup first. Where a result comes only with later frames,
 * as with a preload or a scene load, the test runs those frames itself before it looks.
 */
#include "engine/core/device.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "framework/core/game_settings_prefs.h"
#include "framework/core/messenger.h"
#include "framework/core/scenes_manager.h"
#include "framework/core/time_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/utilities/random_util.h"
#include "support/testing.h"

using namespace PellixQuenby;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Amounts and refreshes go into one list, a refresh as 0, so the order of calls can be read off
// it.
struct Projectionist : Singleton<Projectionist> {
    void OnCash(int amount) { heard.push_back(amount); }
    void Refresh() { heard.push_back(0); }
    std::vector<int> heard;
};

struct HouseRules : ScriptableObjectSingleton<HouseRules> {
    int age = 0;
    FIELDS(age);
};

TEST(Singleton, IsMadeOnceSurvivesScenesAndIsNeverRemade) {
    AddContent(R"(<scene name="Next"/>)");
    const auto made = Projectionist::Instance();
    Scenes::LoadNow("Next");
    EXPECT_EQ(Projectionist::Instance(), made);
    EXPECT_EQ(made->Name(), "Projectionist");
    // Once its object is gone, Instance gives null and makes no other, so late callers have to
    // allow for null.
    made->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(Projectionist::Instance());
}

TEST(Singleton, PrefersOneInASceneEvenIfInactive) {
    // Created inactive: a search among active objects alone would miss it, and a second one would
    // be made.
    const auto placed = GameObject::Create("booth", nullptr, false)->AddComponent<Projectionist>();
    EXPECT_EQ(Projectionist::Instance(), placed);
}

TEST(Settings, ThePlatformsOwnAssetWinsExceptInThePreload) {
    // Unlike a component singleton, a settings asset is not made on demand: with no content there
    // is no instance.
    EXPECT_EQ(HouseRules::Instance(), nullptr);
    AddContent(R"(<settings name="HouseRules" age="12"/> <settings name="GooglePlay/HouseRules" age="16"/>)",
               "settings/rules.xml");
    // GetAsset prefers the name with the platform's prefix and reads 16, whereas the preload takes
    // the plain name, so Instance reads 12.
    EXPECT_EQ(ResourcesManager::GetAsset<HouseRules>()->age, 16);
    HouseRules::AsyncPreLoadInstance();
    RunFrames();
    EXPECT_EQ(HouseRules::Instance()->age, 12);
}

TEST(Messenger, BroadcastsOnASnapshotAndChecksSignatures) {
    Projectionist* listener = Projectionist::Instance().Get();
    const Callback<int> onCash{listener, &Projectionist::OnCash};
    // Listeners run in the order added, on the list as it stood when the broadcast began. This one
    // takes away one onCash each time, the last added first. Amount 1 still reaches both: 1, 0, 1.
    // Amount 2 finds one left: 2, 0. Amount 3 finds none: 0, and removing an onCash that is no
    // longer there does not throw.
    Messenger<int>::AddListener("Cash", listener, [&](int) { Messenger<int>::RemoveListener("Cash", onCash); });
    Messenger<int>::AddListener("Cash", onCash);
    Messenger<int>::AddListener("Cash", listener, &Projectionist::Refresh);
    Messenger<int>::AddListener("Cash", onCash);
    for (const int amount : {1, 2, 3}) Messenger<int>::Broadcast("Cash", amount);
    EXPECT_THAT(listener->heard, ElementsAre(1, 0, 1, 2, 0, 0));

    // An event with listeners is bound to their argument types, here int, so any other signature
    // throws. "Gold" has no listeners: removing one throws, and so does a broadcast that requires
    // one.
    EXPECT_THROW(Messenger<>::AddListener("Cash", listener, &Projectionist::Refresh),
                 MessengerInternal::ListenerException);
    EXPECT_THROW(Messenger<std::string>::Broadcast("Cash", "1"), MessengerInternal::BroadcastException);
    EXPECT_THROW(Messenger<int>::RemoveListener("Gold", onCash), MessengerInternal::ListenerException);
    EXPECT_THROW(Messenger<>::Broadcast("Gold", MessengerMode::REQUIRE_LISTENER),
                 MessengerInternal::BroadcastException);
}

TEST(TimeManager, ItsClockIgnoresTheDevicesWhileItsDateDoesNot) {
    TimeManager::Instance()->Init();
    const double start = TimeManager::GetNow();
    const std::string today = TimeManager::GetDateStr();
    // The device jumps a day ahead. GetNow gains only the two seconds that are run, while the date
    // string moves to the next day.
    Device::Current().unixTicks += TimeSpan::kTicksPerDay;
    RunFor(2);
    EXPECT_NEAR(TimeManager::GetNow(), start + 2, 0.01);
    EXPECT_TRUE(TimeManager::IsNextDay(today, TimeManager::GetDateStr()));
    // Negative when the second date is the earlier one; 2024 is a leap year, so 29 February makes
    // it two days.
    EXPECT_EQ(TimeManager::GetDaysPass("2024-03-01", "2024-02-28"), -2);

    TimeManager::SpeedUp(1.25f);
    TimeManager::SlowDown(2);
    TimeManager::PauseGame();
    // StartGame goes back to the speed that SpeedUp set, not to 1, in spite of the slowdown and
    // the pause between.
    TimeManager::StartGame();
    EXPECT_EQ(Time::Scale(), 1.25f);
}

TEST(ScenesManager, AHeldLoadWaitsToBeReleasedAndAHeldNameIsNotLoadedAgain) {
    AddContent(R"(<scene name="Hall"/>)");
    int completions = 0;
    const auto count = Callback<>::Unowned([&] { ++completions; });
    ScenesManager::LoadLevelScene("Hall", false, LoadMode::Additive, count);
    RunFor(1);
    EXPECT_EQ(ScenesManager::SceneLoadStatus, SceneLoadStatus::WaitForActivation);
    EXPECT_FALSE(ScenesManager::IsLoaded("Hall"));

    // Setting the status lets the held load go on. The second request names a scene already on its
    // way, so completions ends at 1 and not at 2.
    ScenesManager::SceneLoadStatus = SceneLoadStatus::Activating;
    ScenesManager::LoadLevelScene("Hall", true, LoadMode::Additive, count);
    RunFor(1);
    EXPECT_TRUE(ScenesManager::IsLoaded("Hall"));
    EXPECT_EQ(completions, 1);
}

TEST(GameSettingsPrefs, TheFirstDefaultIsRememberedButNotStored) {
    EXPECT_EQ(GameSettingsPrefs::GetInt("Seats", 3), 3);
    // The default from the first call, 3, holds for later reads and the 5 is ignored, though no
    // key has been written.
    EXPECT_EQ(GameSettingsPrefs::GetInt("Seats", 5), 3);
    EXPECT_FALSE(Preferences::HasKey("settings_Seats"));
    GameSettingsPrefs::SetInt("Seats", 2);
    EXPECT_FALSE(GameSettingsPrefs::GetBool("Seats", true)) << "only a stored 1 is true";
}

TEST(Pool, HandsOutTheFirstFreeCopyAndGrowsOnlyIfItMay) {
    AddContent(R"(<node name="Car"/>)");
    Pool growing(Template("Car"), nullptr, 2);
    const auto first = growing.GetPooledObject(), second = growing.GetPooledObject(), third = growing.GetPooledObject();
    EXPECT_EQ(third->Name(), "Car(Clone) e3");
    // Switching a copy off gives it back. The search goes by place in the pool and not by time of
    // return, so second is found before third.
    third->SetActive(false);
    second->SetActive(false);
    EXPECT_EQ(growing.GetPooledObject(), second);

    // Starts with a single copy and may not grow, so a second request gives null, as does each
    // request after Clear.
    const PoolSettings fixed{.name = "Fixed", .singlePoolPrefab = Template("Car"), .autoSizeIncrement = false};
    const auto pool = PoolManager::Instance()->AddPool(fixed);
    EXPECT_TRUE(pool->GetPooledObject());
    EXPECT_FALSE(pool->GetPooledObject());
    pool->Clear();
    EXPECT_FALSE(pool->GetPooledObject());
    ExpectError("already exists");
    EXPECT_FALSE(PoolManager::Instance()->AddPool(fixed));
}

TEST(Pool, DrawsAmongTemplatesByWeight) {
    AddContent(R"(<node name="Car"/><node name="Bus"/>)");
    const Template car("Car"), bus("Bus");
    Pool pool({.type = PoolType::Multi, .multiPoolPrefabsList = {{bus, 9, true}, {car}, {car}}});
    pool.RecalculateWeights();
    // Bus keeps its fixed 9, and the other 91 is shared by the two cars: 45 each, with the odd one
    // going to the first.
    EXPECT_EQ(pool.MultiPrefabs()[1].weight, 46);
    EXPECT_EQ(pool.MultiPrefabs()[2].weight, 45);
    int buses = 0;
    for (int draw = 0; draw < 2000; ++draw) buses += pool.GetPooledObject(false)->Name().starts_with("Bus");
    // 9 in 100 of 2000 draws is 180; the margin of 45 is about three and a half standard
    // deviations.
    EXPECT_NEAR(buses, 180, 45);
}

TEST(RandomUtil, EveryChoiceWithAWeightComesUpAndNoOther) {
    std::set<int> indices, keys, dice;
    const std::vector weights{1, 0, 1};
    // The rarest outcomes that may come up have a chance of one in three, so 200 draws all but
    // surely show each of them.
    for (int draw = 0; draw < 200; ++draw) {
        indices.insert(ListExtensions::WeightedRandom(weights, weights));
        keys.insert(RandomUtil::RandomRate(std::map<int, int>{{7, 2}, {8, 0}, {9, 1}}));
        dice.insert(RandomUtil::RandomInt(1, 3));
    }
    EXPECT_THAT(indices, ElementsAre(0, 2));
    EXPECT_THAT(keys, ElementsAre(7, 9));
    EXPECT_THAT(dice, ElementsAre(1, 2, 3));
}

}  // namespace
