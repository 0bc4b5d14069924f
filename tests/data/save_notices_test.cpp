#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>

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

// What the game shows at start-up with its data folder on a disk that has this much room left, asked in a child of
// its own that mounts a small disk where only it sees it.
std::string NoticeOnAFullDisk(int roomLeft) {
    static constexpr int kDiskSize = 64 << 10;
    const std::filesystem::path disk = Playtest::MakeTemporaryFolder();
    const std::string answer = Testing::AskInChild([&disk, roomLeft]() -> std::string {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, fmt::format("size={}", kDiskSize).c_str()) != 0)
            return "cannot mount a small disk";
        Files::Write(disk / "filler", std::string(kDiskSize - roomLeft, 'x'));
        try {
            Playtest::Session session({.data = disk / "data"});
            session.Run("until CommonPop/btnOk");
            return Playtest::FindVisible("CommonPop/textDesc")->Query<Text>()->PlainText();
        } catch (const std::exception& error) {
            return error.what();
        }
    });
    Playtest::RemoveTemporaryFolder(disk);
    return answer;
}

// SQLite names a disk that is full as it writes the store, but one that fills as the store sets up its log or its
// shared memory an I/O error.
TEST(SaveNotices, AFullDiskAtStartUpIsNamedAsSuch) {
    for (const int roomLeft : {0, 16 << 10}) {
        SCOPED_TRACE(roomLeft);
        const std::string shown = NoticeOnAFullDisk(roomLeft);
        EXPECT_THAT(shown, HasSubstr("Matinee cannot use its data folder, so it will close."));
        EXPECT_THAT(shown, HasSubstr("save.db: the disk is full."));
    }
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
