#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>

#include <fstream>
#include <functional>

#include "data/save/record_manager.h"
#include "engine/assets/files.h"
#include "engine/storage/storage.h"
#include "engine/ui/graphics/text.h"
#include "platform/storage/sqlite_store.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/testing.h"

namespace Pellix {
namespace {

namespace fs = std::filesystem;

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The game's own store on disk, whose writes can be made to fail as on a full disk.
struct FillingStore final : KeyValueStore {
    explicit FillingStore(const std::filesystem::path& file) : disk(file) {}
    std::optional<std::string> Get(std::string_view key) const override { return disk.Get(key); }
    bool Write(std::span<const Change> changes) override { return !isFull && disk.Write(changes); }
    Fault LastFault() const override { return isFull ? Fault::DiskFull : disk.LastFault(); }

    static inline bool isFull = false;
    Platform::SqliteStore disk;
};

TEST(SaveNotices, AFailingSaveIsToldOnceWithItsCauseAndSoIsItsRecovery) {
    Playtest::Session session({.skipTutorial = true});
    session.Run("ready");
    const std::filesystem::path folder = Device::Current().dataFolder;
    Storage::Install([folder](std::string_view name) {
        return std::make_unique<FillingStore>(folder / fmt::format("{}.db", name));
    });
    const auto save = [] { PellixRecordManager::Instance()->Save(); };

    const std::optional<std::string> stored = Storage::SaveStore().Get(PellixRecordManager::kSaveKey);
    FillingStore::isFull = true;
    save();
    EXPECT_THAT(session.Run("until CommonPop/btnOk\nui"),
                HasSubstr("Your progress cannot be saved: the disk is full."));
    session.Run("tap CommonPop/btnOk\ngone CommonPop/btnOk");
    save();
    save();
    EXPECT_THAT(session.Run("wait 1\nui"), Not(HasSubstr("CommonPop")));

    FillingStore::isFull = false;
    save();
    EXPECT_THAT(session.Run("until CommonPop/btnOk\nui"), HasSubstr("Saving works again."));
    EXPECT_NE(Storage::SaveStore().Get(PellixRecordManager::kSaveKey), stored);
}

// Asks in a child of its own that mounts a small disk where only it sees it; made read-only once `prepare` has put
// its folders on it.
std::string OnASmallDisk(int size, const std::function<std::string(const fs::path& disk)>& ask,
                         const std::function<void(const fs::path& disk)>& prepare = {}) {
    const fs::path disk = Playtest::MakeTemporaryFolder();
    const std::string answer = Testing::AskInChild([&]() -> std::string {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, fmt::format("size={}", size).c_str()) != 0)
            return "cannot mount a small disk";
        if (prepare) {
            prepare(disk);
            if (mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return "cannot make the disk read-only";
        }
        try {
            return ask(disk);
        } catch (const std::exception& error) {
            return error.what();
        }
    });
    Playtest::RemoveTemporaryFolder(disk);
    return answer;
}

std::string ShownNotice() { return Playtest::FindVisible("CommonPop/textDesc")->Query<Text>()->PlainText(); }

// What the game shows first as it starts on this data folder.
std::string FirstNotice(const fs::path& data) {
    Playtest::Session session({.data = data});
    session.Run("until CommonPop/btnOk");
    return ShownNotice();
}

void FillUp(const fs::path& disk) {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
}

// SQLite names a disk that is full as it writes the store, but one that fills as the store sets up its log or its
// shared memory an I/O error. With no save to play on, the game cannot start.
TEST(SaveNotices, AFullDiskAtTheFirstStartIsNamedAsSuch) {
    static constexpr int kDiskSize = 64 << 10;
    for (const int roomLeft : {0, 16 << 10}) {
        SCOPED_TRACE(roomLeft);
        const std::string shown = OnASmallDisk(kDiskSize, [roomLeft](const fs::path& disk) {
            Files::Write(disk / "filler", std::string(kDiskSize - roomLeft, 'x'));
            return FirstNotice(disk / "data");
        });
        EXPECT_THAT(shown, HasSubstr("Matinee cannot use its data folder, so it will close."));
        EXPECT_THAT(shown, HasSubstr("save.db: the disk is full."));
    }
}

// A sound save on a disk that has since filled is played, and told as a full disk is in the middle of play.
TEST(SaveNotices, AFullDiskUnderASoundSaveLetsThePlayGoOn) {
    const std::string answer = OnASmallDisk(1 << 20, [](const fs::path& disk) {
        const Playtest::Options options{.data = disk / "data", .skipTutorial = true};
        // A process holds one game.
        Testing::AskInChild([&options] { return Playtest::Session(options).Run("ready\nset /diamond 77\nsave"); });
        FillUp(disk);
        Playtest::Session session(options);
        session.Run("until CommonPop/btnOk");
        const std::string shown = ShownNotice();
        session.Run("tap CommonPop/btnOk\nready\nexpect-record /diamond 77\nwait 31");
        return shown;
    });
    EXPECT_EQ(answer, "Your progress cannot be saved: the disk is full. The game tries again at every save.");
}

// Both a folder that is there and one that would have to be made.
TEST(SaveNotices, AReadOnlyDiskIsNamedAsSuch) {
    for (const char* folder : {"data", "missing/data"}) {
        SCOPED_TRACE(folder);
        const std::string shown = OnASmallDisk(
            64 << 10, [folder](const fs::path& disk) { return FirstNotice(disk / folder); },
            [](const fs::path& disk) { fs::create_directory(disk / "data"); });
        EXPECT_THAT(shown, HasSubstr("Matinee cannot use its data folder, so it will close."));
        EXPECT_THAT(shown, HasSubstr(": Read-only file system"));
    }
}

// A game in the background tells the player when it comes back; one that quits draws no page again, so its log says
// why.
TEST(SaveNotices, ASaveThatFailsAsTheGameLeavesIsToldWithItsCause) {
    Testing::LoggedWarnings warnings;
    Playtest::Session session({.skipTutorial = true});
    session.Run("ready");
    const std::filesystem::path folder = Device::Current().dataFolder;
    Storage::Install([folder](std::string_view name) {
        return std::make_unique<FillingStore>(folder / fmt::format("{}.db", name));
    });
    FillingStore::isFull = true;
    EXPECT_THAT(session.Run("background 5\nuntil CommonPop/btnOk\nui"),
                HasSubstr("Your progress cannot be saved: the disk is full."));
    session.Run("tap CommonPop/btnOk\ngone CommonPop/btnOk");
    warnings.messages.clear();
    session.Quit();
    FillingStore::isFull = false;
    EXPECT_THAT(warnings.messages, Contains(HasSubstr("The quit's save failed: the disk is full")));
}

TEST(SaveNotices, NameAndCodeFieldsRefuseWhatCannotBeShown) {
    Playtest::Session session({.skipTutorial = true});
    session.Run("ready");
    for (const char* page : {"ChangeNamePop", "CdKeyPage"}) {
        SCOPED_TRACE(page);
        const std::string field = fmt::format("{}/inputField", page);
        session.Run(fmt::format("open {}\ntap {}", page, field));
        for (int erased = 0; erased < 3; ++erased) session.Run("erase 20");
        // DEL, a zero-width space, the right-to-left override, Arabic and Hebrew: none reaches the field.
        session.Run("type Sun\x7f\u200b\u202e\u0634\u05d0ny");
        EXPECT_THAT(session.Run(fmt::format("expect {}/typed Sunny\nui", field)), HasSubstr("cannot be used here"));
        EXPECT_THAT(session.Run("wait 3\nui"), Not(HasSubstr("cannot be used here")));
        session.Run("back");
    }
}

}  // namespace
}  // namespace Pellix
