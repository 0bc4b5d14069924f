#include <fmt/format.h>

#include "data/save/record_manager.h"
#include "engine/storage/storage.h"
#include "platform/storage/sqlite_store.h"
#include "playtest/session.h"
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
