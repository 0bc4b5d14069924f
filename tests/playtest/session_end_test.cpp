/*
 * Checks how a playtest session ends. The first test blocks the save writer with a job of its own,
 * queues a save and a read of the backup behind it, then destroys the session and compares what
 * was read with what was saved. The second asks for the removal of a path the file system refuses,
 * which must cost one warning and no exception.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "data/save/record_manager.h"
#include "engine/assets/files.h"
#include "engine/storage/storage.h"
#include "playtest/session.h"
#include "support/testing.h"

using namespace Engine;
using namespace Playtest;

namespace {

namespace fs = std::filesystem;

// The disk holds the writer up for as long as nobody waits for it, or until the test lets it go.
TEST(SessionEndTest, TheEndWaitsForTheBackupBeforeItsFolderGoes) {
    auto session = std::make_unique<Session>(Options{.skipTutorial = true});
    const fs::path folder = session->GetOptions().data;
    const fs::path backup = folder / Pellix::PellixRecordManager::kBackupKey;
    session->Run("ready\nset /diamond 5");

    WriteBehind& writer = Storage::SaveWriter();
    std::atomic<bool> isLetGo = false;
    // This job refers to locals of the test, so it must be over before they go; the 20 second
    // limit ends it even if nobody waits.
    writer.Later([&writer, &isLetGo] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!writer.IsAwaited() && !isLetGo && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::string();
    });
    session->Run("save");
    const std::string saved = Storage::SaveStore().Get(Pellix::PellixRecordManager::kSaveKey).value();
    std::optional<std::string> backedUp;
    writer.Later([&] { return backedUp = Files::Read(backup), std::string(); });

    session.reset();
    // Let go only after the session is gone, so an end that did not wait would remove the folder
    // while the backup was still held up.
    isLetGo = true;
    Storage::SaveWriter().Finish();
    EXPECT_TRUE(backedUp == saved) << "the backup was renewed before the folder went";
    EXPECT_FALSE(fs::exists(folder)) << "nothing wrote into the folder after it went";
    EXPECT_EQ(Storage::SaveWriter().TakeFailure(), std::nullopt);
}

// A name longer than a folder may hold cannot be removed even by root, which permissions do not stop.
TEST(SessionEndTest, AFolderThatCannotBeRemovedIsToldAndTheRunGoesOn) {
    const fs::path folder = MakeTemporaryFolder();
    // Common file systems allow 255 bytes in a name, so 300 gives an error, where a path that is
    // merely absent would count as removed.
    const fs::path unremovable = folder / std::string(300, 'x');
    Testing::LoggedWarnings warnings;
    EXPECT_NO_THROW(RemoveTemporaryFolder(unremovable));
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_THAT(warnings.messages[0], testing::StartsWith("Cannot remove " + unremovable.string() + ": "));
    RemoveTemporaryFolder(folder);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(warnings.messages.size(), 1u);
}

}  // namespace
