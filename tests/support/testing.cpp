/*
 * Holds the test program's main function and the helpers that step frames, mount content and build
 * fixtures from XML. Logged errors fail the running test unless their text was announced through
 * ExpectError, and a listener clears the engine's global state after each test. Announced texts
 * and the mounted content outlive single tests and last for the whole run.
 */
#include "support/testing.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/expander.h"
#include "engine/assets/resources.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tasks/scheduler.h"
#include "engine/time/time.h"
#include "framework/core/scriptable_object_singleton.h"
#include "framework/core/singleton.h"

using namespace Engine;

namespace Testing {
namespace {

// Each expected text, and whether it has been seen.
std::map<std::string, bool> expectedErrors;
bool isContentMounted = false;

void OnLog(Log::Severity severity, std::string_view message) {
    if (severity < Log::Severity::Error) return;
    // Stops at the first text that matches, in map order, so of two expected texts that fit one
    // message only the first is marked as seen.
    for (auto& [text, isSeen] : expectedErrors) {
        if (message.find(text) == message.npos) continue;
        isSeen = true;
        return;
    }
    ADD_FAILURE() << "logged: " << message;
}

class ErrorWatch : public testing::Environment {
    void SetUp() override { Log::OnMessage().Add(&OnLog); }
    // Runs once, after the last test, so an expected error that never came is reported at the end
    // and not in its own test.
    void TearDown() override {
        for (const auto& [text, isSeen] : expectedErrors) EXPECT_TRUE(isSeen) << "no error contained: " << text;
    }
};

// Puts back after each test what a fresh process would start with, so that no test depends on those before it.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // Scenes and pending tasks go first, while the singletons they may use still exist.
        Scenes::UnloadAll();
        Scheduler::AbandonAll();
        PellixQuenby::Singletons::ForgetAll();
        Device::Install(nullptr);
        Device::Current() = Device();
        Time::SetScale(1);
        PellixQuenby::ResourcesManager::UnloadAll();
    }
};

std::vector<Expander::Resource> ExpandFixture(std::string_view xml, std::string_view file) {
    Expander expander;
    // Before MountContent a fixture can draw only on its own text.
    if (isContentMounted) expander.AddFolder("content");
    expander.AddText(file, fmt::format("<content>{}</content>", xml));
    return expander.Expand(file);
}

}  // namespace

void RunFrames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame) {
        Device::Current().Advance(seconds);
        Loop::Step(seconds);
    }
}

void RunFor(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

void MountContent() {
    // The flag is never reset, so the content is mounted once for the process, by the first test
    // that asks. The path starts from the executable and not from the working directory.
    if (std::exchange(isContentMounted, true)) return;
    Resources::Mount(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/matinee");
}

void AddContent(std::string_view xml, std::string_view file) {
    for (auto& [address, node] : ExpandFixture(xml, file)) Resources::Add(address, node);
}

Ref<GameObject> Build(std::string_view xml, Ref<GameObject> parent) {
    const auto resources = ExpandFixture(fmt::format(R"(<node name="fixture">{}</node>)", xml), "fixture.xml");
    // Builds only the first element of the fixture; siblings after it are ignored.
    return Template(resources.at(0).node->children.at(0)).Instantiate(std::move(parent));
}

void ExpectError(std::string text) { expectedErrors.emplace(std::move(text), false); }

LoggedWarnings::LoggedWarnings() {
    Log::OnMessage().Add(this, [this](Log::Severity severity, std::string_view message) {
        if (severity == Log::Severity::Warning) messages.emplace_back(message);
    });
}

// Runs the question in a forked copy of the process, so whatever it changes in memory stays there
// and only the answer text comes back.
std::string AskInChild(const std::function<std::string()>& ask) {
    int ends[2];
    if (pipe(ends) != 0) return "cannot open a pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string answer = ask();
        const bool isWritten = write(ends[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        // _exit leaves without running exit handlers or flushing the stdio buffers copied from the
        // parent.
        _exit(isWritten ? 0 : 1);
    }
    // While the parent held its own write end open, read would never report the end and the loop
    // would hang.
    close(ends[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(got));
    close(ends[0]);
    // Waits only after reading to the end: a child with an answer larger than the pipe's buffer
    // could otherwise block in write for ever.
    waitpid(child, nullptr, 0);
    return answer;
}

}  // namespace Testing

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the environment and the listener, so neither is deleted here.
    testing::AddGlobalTestEnvironment(new Testing::ErrorWatch);
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::FreshStart);
    return RUN_ALL_TESTS();
}
