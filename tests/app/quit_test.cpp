#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "data/save/record_manager.h"
#include "engine/assets/files.h"
#include "engine/text/strings.h"
#include "engine/time/date_time.h"
#include "playtest/session.h"
#include "support/testing.h"

using Engine::DateTime;
namespace Files = Engine::Files;
using Engine::TimeSpan;
using Json = nlohmann::json;

namespace {

namespace fs = std::filesystem;
using Pellix::PellixRecordManager;
using Clock = std::chrono::steady_clock;

// The programs built beside the tests.
fs::path Program(std::string_view name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// Starts a program with its standard input read from a file, and its standard output and its log written to two.
pid_t Start(const std::vector<std::string>& arguments, const fs::path& input, const fs::path& output,
            const std::vector<std::pair<const char*, const char*>>& environment = {}) {
    const pid_t child = fork();
    if (child != 0) return child;
    for (const auto& [name, value] : environment) setenv(name, value, 1);
    const int in = open(input.c_str(), O_RDONLY), out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
              log = open((output.string() + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || log < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
        dup2(log, STDERR_FILENO) < 0)
        _exit(126);
    std::vector<char*> argv;
    for (const std::string& word : arguments) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// A program that the test ends, or that ends with the test.
struct Running {
    ~Running() {
        if (pid > 0 && kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    }
    pid_t pid;
};

// The exit status, or 128 and the signal that ended it; -1 if the program has not ended within the time given.
int WaitFor(pid_t child, std::chrono::seconds patience = std::chrono::seconds(300)) {
    int status = 0;
    for (const auto giveUp = Clock::now() + patience; Clock::now() < giveUp;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (ended < 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// The record as the store holds it now, read beside a game that may still be running; none while there is none.
std::optional<Json> Stored(const fs::path& data) {
    sqlite3* database = nullptr;
    std::optional<Json> record;
    const std::string file = (data / "save.db").string();
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM store WHERE key = ?", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, PellixRecordManager::kSaveKey, -1, SQLITE_STATIC);
        if (select && sqlite3_step(select) == SQLITE_ROW)
            record =
                Json::parse(static_cast<const char*>(sqlite3_column_blob(select, 0)),
                            static_cast<const char*>(sqlite3_column_blob(select, 0)) + sqlite3_column_bytes(select, 0));
        sqlite3_finalize(select);
    }
    sqlite3_close(database);
    return record;
}

std::string LastSave(const std::optional<Json>& record) {
    return record ? (*record)["gameBriefInformation"].value("LastSaveTime", "") : "";
}

// The time online that the game reported as it last quit.
double OnlineTimeSaidAtQuit(const fs::path& data) {
    double said = -1;
    const std::string events = Files::Read(data / "analytics" / "product.jsonl").value_or("");
    for (const std::string_view line : Engine::SplitList(events, '\n'))
        if (const Json event = Json::parse(line, nullptr, false); event.value("event", "") == "logout_account")
            said = event["properties"]["online_time"].get<double>();
    return said;
}

double OfflineSeconds(const Json& record) {
    return TimeSpan::Parse(record["GameLevelRecord"]["1"]["offLineTimePool"].get<std::string>()).TotalSeconds();
}

double UnixSeconds(const Json& time) {
    return static_cast<double>(DateTime::Parse(time.get<std::string>()).ToUnixTicks()) / TimeSpan::kTicksPerSecond;
}

// Plays a script through the driver, in a process of its own, and gives its reports.
std::vector<Json> Play(const fs::path& folder, const std::string& script, std::vector<std::string> options) {
    const fs::path file = folder / "script.play", output = folder / "script.out";
    Files::Write(file, script);
    options.insert(options.begin(), Program("playtest"));
    options.push_back(file);
    const int status = WaitFor(Start(options, file, output));
    EXPECT_EQ(status, 0) << Files::Read(output.string() + ".log").value_or("");
    const std::string reported = Files::Read(output).value_or("");
    std::vector<Json> reports;
    for (const std::string_view line : Engine::SplitList(reported, '\n'))
        if (!line.empty()) reports.push_back(Json::parse(line));
    return reports;
}

class QuitTest : public testing::Test {
protected:
    void TearDown() override { Playtest::RemoveTemporaryFolder(folder); }

    fs::path folder = Playtest::MakeTemporaryFolder();
    fs::path data = folder / "data";
};

// The driver's restart, with the live record before it and the stored one after it. The next start pays the hour
// away, not the minutes played before it.
TEST_F(QuitTest, TheDriversRestartKeepsWhatWasPlayed) {
    const std::vector<Json> reports =
        Play(folder, "ready\nwait 25\nrecord\nrestart +1h\nstored\nready\nrecord\n", {"--skip-tutorial"});
    ASSERT_EQ(reports.size(), 3u);
    const Json &live = reports[0], &stored = reports[1], &later = reports[2];
    EXPECT_GT(live["onlineTime"].get<double>(), 20);
    for (const char* field : {"onlineTime", "GameHour", "GameMinute"}) EXPECT_EQ(stored[field], live[field]) << field;
    EXPECT_EQ(stored["GameLevelRecord"]["1"]["levelUnloadTime"], live["GameLevelRecord"]["1"]["levelUnloadTime"]);
    EXPECT_GE(OfflineSeconds(later), 3600);
    EXPECT_LT(OfflineSeconds(later), 3600 + 5);
}

// The start lesson is played again from its start on a new cinema, so a quit in the middle of it stores nothing, nor
// does going to the background.
TEST_F(QuitTest, AQuitDuringTheStartLessonStoresNothing) {
    for (const char* leaving : {"restart", "background 5\ncrash"}) {
        SCOPED_TRACE(leaving);
        const std::vector<Json> reports = Play(folder, fmt::format("ready\nguide 10\n{}\nstored\n", leaving), {});
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(reports.back().is_null()) << reports.back().dump().substr(0, 200);
    }
}

// The back key's question, answered yes, quits as the window's own close does.
TEST_F(QuitTest, TheExitQuestionKeepsWhatWasPlayed) {
    Json live;
    {
        Playtest::Session session({.data = data, .skipTutorial = true});
        session.Run("ready\nwait 20\nback\nwait 1");
        const Json shown = Json::parse(session.Run("ui"));
        const auto ok = std::ranges::find_if(shown["nodes"], [](const Json& node) {
            return node["path"].get<std::string>().ends_with("CommonPop/frame/body/row/btnOk");
        });
        ASSERT_NE(ok, shown["nodes"].end());
        live = Json::parse(session.Run("record"));
        const Json& rect = (*ok)["rect"];
        session.Tap(session.ToEngine(
            {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2}));
        EXPECT_THROW(session.Frame(), Playtest::Failure) << "the game did not quit";
        session.Quit();
    }
    const std::optional<Json> stored = Stored(data);
    ASSERT_TRUE(stored);
    EXPECT_GT(live["onlineTime"].get<double>(), 20);
    // The tap's two frames came after the live record was read.
    EXPECT_NEAR((*stored)["onlineTime"].get<double>(), live["onlineTime"].get<double>(), 0.1);
    EXPECT_EQ((*stored)["GameMinute"], live["GameMinute"]);
}

// SIGTERM and SIGINT reach the game as a close of its window does, so both ways out are played here in the real
// program, on a screen of its own.
TEST_F(QuitTest, ASignalToTheRealGameKeepsWhatWasPlayed) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(data);
        Play(folder, "ready\nsave\n", {"--skip-tutorial", "--data", data});
        const std::string seeded = LastSave(Stored(data));
        ASSERT_FALSE(seeded.empty());

        const fs::path nothing = folder / "nothing", log = folder / "matinee.out";
        Files::Write(nothing, "");
        Running game{Start({Program("matinee"), "--data-dir", data}, nothing, log,
                           {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}})};
        // The cinema saves once it is loaded.
        const auto giveUp = Clock::now() + std::chrono::seconds(120);
        std::optional<Json> loaded;
        while (LastSave(loaded = Stored(data)) == seeded && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_NE(LastSave(loaded), seeded)
            << "the cinema never loaded: " << Files::Read(log.string() + ".log").value_or("");
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double quitAt = Now();
        kill(game.pid, signal);
        // A loaded machine may take its time over the last frame and the quit, but the game does end.
        const int status = WaitFor(game.pid, std::chrono::seconds(60));
        if (status >= 0) game.pid = 0;
        ASSERT_EQ(status, 0) << "the game did not end as asked";
        const double endedAt = Now();

        const std::optional<Json> stored = Stored(data);
        ASSERT_TRUE(stored);
        EXPECT_GT((*stored)["onlineTime"].get<double>(), (*loaded)["onlineTime"].get<double>() + 2.5);
        EXPECT_EQ((*stored)["onlineTime"].get<double>(), OnlineTimeSaidAtQuit(data));
        // Stamped as it quit, however long the quit took.
        const double lastSeen = UnixSeconds((*stored)["GameLevelRecord"]["1"]["levelUnloadTime"]);
        EXPECT_GE(lastSeen, quitAt);
        EXPECT_LE(lastSeen, endedAt);
    }
}

}  // namespace
