/*
 * Runs a game session through text commands, one per line of a script, and checks what they
 * answer, change or refuse. State carries over from one Run to the next within a session, so the
 * order of the calls matters: world commands work only after `ready`, and figures read later build
 * on what earlier commands did. Answers are compared as JSON, while a refused command or settings
 * folder shows up as a thrown Failure whose message is matched. Tests that replace content write
 * it to a temporary folder first, because the folder is handed over when the session is
 * constructed.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/files.h"
#include "engine/core/device.h"
#include "engine/text/strings.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/testing.h"
#include "tutorial/guide_manager.h"

using namespace Engine;
using namespace Playtest;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using Json = nlohmann::json;

namespace {

namespace fs = std::filesystem;

// The answer has to be one JSON document: anything else makes the parse throw, which fails the
// calling test.
Json Report(Session& session, std::string_view command) { return Json::parse(session.Run(command)); }

TEST(DriverCommandsTest, WorldCommandsAskForReadyAndThenReportTheWorld) {
    Session session({.skipTutorial = true});
    EXPECT_THAT([&] { session.Run("crowd 5"); }, ThrowsMessage<Failure>(HasSubstr("crowd needs a cinema")));
    EXPECT_THAT([&] { session.Run("camera"); }, ThrowsMessage<Failure>(HasSubstr("run `ready` first")));
    session.Run("ready\nlook -4 12 20");
    // The three figures of `look` are x, z and size: -4 12 20 gives the centre (-4, 0, 12), with
    // height 0, and size 20.
    EXPECT_EQ(Report(session, "camera"), Json::parse(R"({"center":[-4.0,0.0,12.0],"size":20.0})"));

    session.Wait(20);
    const Json vehicles = Report(session, "vehicles").at("vehicles");
    ASSERT_FALSE(vehicles.empty());
    // A set folds repeated kinds together, so the comparison after the loop asks that both kinds
    // were seen and no third one, however many vehicles are out.
    std::set<std::string> kinds;
    for (const Json& vehicle : vehicles) {
        kinds.insert(vehicle.at("kind"));
        EXPECT_THAT((std::set<std::string>{"moving", "unloading", "parked", "idle"}),
                    testing::Contains(vehicle.at("state").get<std::string>()));
        EXPECT_EQ(vehicle.at("at").size(), 3u);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"bus", "car"}));

    EXPECT_EQ(Report(session, "audio").at("music").at("playing"), true);
    // A preference not yet stored reads as null, which differs from a stored 0. The tap on the
    // music button below is what writes the 0.
    EXPECT_EQ(Report(session, "prefs IsMusicEnabled"), Json::parse(R"({"IsMusicEnabled":null})"));
    session.Run("tap btnSettings\ntap SettingsPage/btnMusic");
    EXPECT_EQ(Report(session, "prefs IsMusicEnabled"), Json::parse(R"({"IsMusicEnabled":0})"));
    // The same preference answers to its name with the settings_ prefix as well, and the report
    // repeats the name as it was asked for.
    EXPECT_EQ(Report(session, "prefs settings_IsMusicEnabled"), Json::parse(R"({"settings_IsMusicEnabled":0})"));
    const Json music = Report(session, "audio").at("music");
    EXPECT_EQ(music.at("on"), false);
    EXPECT_EQ(music.at("playing"), false);
}

TEST(DriverCommandsTest, PopUpsReportTheirOrdersAndOneBackgroundEach) {
    Session session({.skipTutorial = true});
    session.Run("ready\nopen DiamondBuyPop\nwait 1\nopen OffLinePage\nwait 1");
    // Each background lies one order below its own page: 2 under the page at 3, 4 under the page
    // at 5.
    EXPECT_EQ(Report(session, "popups"), Json::parse(R"({"popups":[{"page":"DiamondBuyPop","order":3},)"
                                                     R"({"page":"OffLinePage","order":5}],)"
                                                     R"("backgrounds":2,"background_orders":[2,4]})"));
    session.Run("back\nwait 1");
    EXPECT_EQ(Report(session, "popups").at("backgrounds"), 1);
}

TEST(DriverCommandsTest, TheClockTakesSumsOfUnits) {
    Session session;
    const int64_t start = Device::Current().unixTicks;
    // Ten million ticks make a second. The result is compared exactly, so the clock may move only
    // by what the commands add.
    const auto moved = [&] { return static_cast<double>(Device::Current().unixTicks - start) / 1e7; };
    session.Run("clock +22h55m");
    EXPECT_EQ(moved(), 22 * 3600 + 55 * 60);
    session.Run("clock -1h30m\nclock 1d\nclock -90s");
    // The shifts add up, and one without a sign goes forward: 82,500 - 5,400 + 86,400 - 90 =
    // 163,410 seconds from the start.
    EXPECT_EQ(moved(), 22 * 3600 + 55 * 60 - 5400 + 86400 - 90);
    // In turn: a last number without a unit, a unit without a number, and a letter that is no
    // unit.
    for (const char* wrong : {"clock 1h30", "clock h", "clock +2w"})
        EXPECT_THAT([&] { session.Run(wrong); }, ThrowsMessage<Failure>(HasSubstr("needs a unit"))) << wrong;
}

// A figure that moves on its own is checked against a bound; anything else is compared whole.
TEST(DriverCommandsTest, TheRecordIsCheckedWholeOrAgainstABound) {
    Session session({.skipTutorial = true});
    session.Run(
        "ready\nset /diamond 77\nexpect-record /diamond 77\nexpect-record /diamond >= 77\n"
        "expect-record /diamond > 76.5\nexpect-record /diamond <= 77\nexpect-record /diamond < 78");
    // The strict bounds are tried at exactly 77, where >= and <= pass above but > and < must fail.
    const std::pair<const char*, const char*> failures[] = {
        {"expect-record /diamond 78", "is 77, not 78"},
        {"expect-record /diamond > 77", "is 77, not > 77"},
        {"expect-record /diamond < 77", "is 77, not < 77"},
        {"expect-record /cinemaName >= 1", "not a number"},
    };
    for (const auto& [script, message] : failures)
        EXPECT_THAT([&] { session.Run(script); }, ThrowsMessage<Failure>(HasSubstr(message))) << script;
}

// Every path that `ui` prints leads back to its node, pooled copies and the city's signs included, and one that
// `ui all` prints for a hidden node is written as a script can write it.
TEST(DriverCommandsTest, EveryPathThatUiPrintsResolvesToItsNode) {
    Session session({.skipTutorial = true});
    session.Run("ready\nwait 5\nopen DiamondBuyPop\nwait 1");
    // Paths are worked out against this one list, taken once, so that they all refer to the same
    // set of visible objects.
    const auto visible = VisibleObjects();
    int inTheCity = 0, pooled = 0;
    for (const Ref<GameObject>& object : visible) {
        const std::string path = PathAmong(visible, *object);
        EXPECT_EQ(FindVisible(path).Get(), object.Get()) << path;
        inTheCity += path.starts_with("Presentation/");
        pooled += object->Name().find("(Clone) ") != std::string::npos;
    }
    // Without these two counts the loop could pass without having met a city sign or a pooled
    // copy.
    EXPECT_GT(inTheCity, 0);
    EXPECT_GT(pooled, 0);
    const Json report = Report(session, "ui all");
    for (const Json& node : report.at("nodes")) {
        const std::string path = node.at("path");
        EXPECT_THAT(path, Not(HasSubstr(" ")));
        // Nodes marked inactive are checked for their spelling only; the others must also be found
        // by a script.
        if (!node.contains("inactive")) EXPECT_NO_THROW(session.Run("until " + path + " 0")) << path;
    }
}

// A problem names what is wrong, and what covers it, as `ui` does: here a pooled copy of the hour's tips bar, whose
// name has a space, under the guide's hand.
TEST(DriverCommandsTest, EveryProblemNamesItsNodesByPathsThatResolve) {
    Session session({.skipTutorial = true});
    session.Run("ready\nwait 2");
    Pellix::Messenger<int>::Broadcast("OnPopBar", 0);
    session.Run("until MainPage/infoBarParent/tipInfoBarTemplate(Clone)/bar/text\nwait 1");
    const Ref<GameObject> text = FindVisible("MainPage/infoBarParent/tipInfoBarTemplate(Clone)/bar/text");
    ASSERT_TRUE(text);
    // If the name had no space, the checks on spaces below would prove nothing.
    ASSERT_THAT(text->Path(), HasSubstr("(Clone) "));
    Pellix::PellixGuideManager& guide = *Pellix::PellixGuideManager::Instance();
    const Ref<RectTransform> rect = text->GetComponent<RectTransform>();
    // The hand points elsewhere: over what it points at, it is meant to lie.
    guide.Guide(FindVisible("MainPage/taskStrip/taskBtn")->GetComponent<RectTransform>(), Pellix::GuideShapeType::Rect,
                Pellix::GuideTipType::None, false);
    // From the fingertip to the hand's middle, in the guide's own units. Taking it off the text's
    // centre sets the fingertip 54 left of and 47 above it, so that the hand itself covers the
    // text.
    const Vec2 handFromFingertip{54, -47};
    guide.ShowTip(Pellix::GuideTipType::CircleRight,
                  guide.GetComponent<RectTransform>()->ScreenToLocal(rect->ScreenRect().Center()) - handFromFingertip);
    session.Frame();

    const std::vector<std::string> problems = FindUiProblems();
    const auto covered =
        std::ranges::find_if(problems, [](const std::string& each) { return each.find("bar/text:") != each.npos; });
    ASSERT_NE(covered, problems.end()) << testing::PrintToString(problems);
    // A problem reads "node: ... covered by cover (...": the node ends at the first ": ", and the
    // cover runs from after "covered by " to the next " (".
    const std::string node = covered->substr(0, covered->find(": "));
    const std::size_t by = covered->find("covered by ") + std::string_view("covered by ").size();
    const std::string cover = covered->substr(by, covered->find(" (", by) - by);
    for (const std::string& path : {node, cover}) {
        EXPECT_THAT(path, Not(HasSubstr(" ")));
        EXPECT_TRUE(FindVisible(path)) << path;
    }
    // Finding some node is not enough: the path must lead to this very copy.
    EXPECT_EQ(FindVisible(node).Get(), text.Get()) << node;
    EXPECT_THAT(cover, HasSubstr("circleRightTip"));
}

// A settings file and a cinema's file, each a shipped one with one value changed, stand in for the shipped ones.
TEST(DriverCommandsTest, SettingsAndSceneFilesStandInForTheShippedOnes) {
    const fs::path folder = MakeTemporaryFolder();
    const auto change = [&](const std::string& shipped, const fs::path& given, std::string_view from,
                            std::string_view to) {
        const std::string text = Files::Read("content/" + shipped).value();
        // Guards against shipped content that no longer holds the value: the replacement would
        // then change nothing.
        ASSERT_THAT(text, HasSubstr(from));
        fs::create_directories((folder / given).parent_path());
        Files::Write(folder / given, ReplaceAll(text, from, to));
    };
    // A settings file may be given by its bare name, while the cinema's file below keeps its path
    // under content.
    change("settings/game_config.xml", "game_config.xml", R"(CameraSize="7 36")", R"(CameraSize="7 20")");
    change("cinemas/districts/front_of_house.xml", "cinemas/districts/front_of_house.xml", R"(StartCapacity="3")",
           R"(StartCapacity="0")");

    Session session({.settings = folder, .skipTutorial = true});
    session.Run("ready");
    // At start, the lobby's seats are filled only by its start-up crowd.
    EXPECT_THAT(session.Run("visitors"), Not(HasSubstr("LobbySeat")));
    session.Run("zoom 0.1\nwait 2");
    // The zoom ends at the changed limit of 20, not at the shipped 36, which shows that the given
    // file was read.
    EXPECT_EQ(Report(session, "camera").at("size"), 20.0);
    fs::remove_all(folder);
}

// A misspelt name would change nothing, and the check would pass or fail for another reason.
TEST(DriverCommandsTest, ASettingsFileThatStandsInForNoShippedOneIsRefused) {
    const fs::path folder = MakeTemporaryFolder();
    Files::Write(folder / "game_confg.xml", "<content/>");
    // The refusal comes from the constructor, before any command runs.
    EXPECT_THAT([&] { Session session({.settings = folder}); },
                ThrowsMessage<Failure>(HasSubstr("game_confg.xml stands in for no shipped file")));
    fs::remove_all(folder);
}

// Two files for one shipped file leave it unclear which one counts.
TEST(DriverCommandsTest, ASettingsFileGivenTwiceIsRefused) {
    const fs::path folder = MakeTemporaryFolder();
    const std::string shipped = Files::Read("content/settings/game_config.xml").value();
    Files::Write(folder / "game_config.xml", shipped);
    fs::create_directories(folder / "settings");
    // Both copies hold the same text, so it is the two names for one shipped file that are
    // refused, not a difference between them.
    Files::Write(folder / "settings/game_config.xml", shipped);
    EXPECT_THAT([&] { Session session({.settings = folder}); },
                ThrowsMessage<Failure>(HasSubstr("settings/game_config.xml is given twice")));
    fs::remove_all(folder);
}

}  // namespace
