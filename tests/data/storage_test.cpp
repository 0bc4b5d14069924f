/*
 * Exercises how the player's record is written, read back, repaired and recovered, against an
 * in-memory store and a temporary data folder. A test puts raw JSON under the save key, or changes
 * the record and saves it, then loads and checks the Source returned, the record in use, the
 * recovery notice and the texts kept beside the save under suffixes such as .backup and
 * .unreadable. Work on the backup file goes through the SaveWriter's queue, so a test finishes
 * that queue before it reads the file. The installed store and its trouble flags are static state,
 * which the fixture sets up afresh for each test.
 */
#include "engine/storage/storage.h"

#include <fstream>
#include <future>
#include <thread>

#include "data/config/table_manager.h"
#include "data/record_fixture.h"
#include "data/storage/io_utils.h"
#include "engine/text/json_fields.h"
#include "playtest/session.h"

namespace Pellix {
namespace {

using namespace testing;
using Source = PellixRecordManager::Source;

// A store that can be full, or found damaged.
struct TroubledStore final : KeyValueStore {
    std::optional<std::string> Get(std::string_view key) const override { return values.Get(key); }
    // The flag is tested before the inner store is touched, so a refused write leaves the earlier
    // values as they were.
    bool Write(std::span<const Change> changes) override { return !isFull && values.Write(changes); }
    bool WasDamaged() const override { return wasDamaged; }

    // Static, because the store is made inside the factory handed to Storage::Install and a test
    // holds no pointer to it. The flags therefore outlive both the store and the test that set
    // them.
    static inline bool isFull = false, wasDamaged = false;
    MemoryStore values;
};

// Gives each test its own folder and an empty store. The static helpers go through the same
// manager and store as the game code, so what one helper leaves behind is seen by the next.
class StorageTest : public RecordFixture {
protected:
    StorageTest() {
        Device::Current().dataFolder = folder;
        // A test may end with a flag still raised, as the one on damaged stores does, so both are
        // lowered before the next begins.
        TroubledStore::isFull = TroubledStore::wasDamaged = false;
        // The name asked for is ignored and each call makes an empty store. Installing again in
        // the middle of a test therefore drops the save, its backup and the texts put aside, which
        // the tests with case tables use to start each case from nothing.
        Storage::Install([](std::string_view) { return std::make_unique<TroubledStore>(); });
    }
    // A save or a cloud record taken may still be renewing the backup file in the folder.
    ~StorageTest() override {
        Storage::Close();
        Playtest::RemoveTemporaryFolder(folder);
    }

    static PellixRecordManager& Manager() { return *PellixRecordManager::Instance(); }
    // A save, once it is written and the game has heard how that went.
    static void Save() {
        Manager().Save();
        Storage::SaveWriter().Finish();
        // The manager takes up the outcome of the write here, on the game's own update;
        // IsSaveFailing is asked about after this step.
        Manager().OnUpdate();
    }
    // With no suffix this is the save itself. An absent key gives nullopt, which the tests tell
    // apart from a key that holds an empty text.
    static std::optional<std::string> Stored(const std::string& suffix = "") {
        return Storage::SaveStore().Get(PellixRecordManager::kSaveKey + suffix);
    }
    // Bypasses the manager's own saving, so the text may be malformed in any way. Just the save
    // key is replaced: a backup left by an earlier load stays and can serve when this text cannot.
    static Source LoadText(std::string text) {
        Storage::SaveStore().Set(PellixRecordManager::kSaveKey, std::move(text));
        return Manager().Load();
    }
    static void StartPastTutorial() {
        Manager().Init();
        // Set after Init, so that the mark lands on the record that Init leaves in use.
        Record().SetComplete("StartPhase", true);
    }
    // A record as the game writes it once the start tutorial is over: its cinema, districts and movies in place.
    static std::string Sound(int diamonds) {
        RecordData record(RecordData::kCurrentVersion);
        record.diamond = diamonds;
        // Called for its side effect: asking for the first cinema puts it into the record.
        record.GetGameLevelRecordData(1);
        record.GetDistrictRecordDataByID(District()).SetFacilityLevel(Facility(), 3);
        record.MovieRecordData[101] = {.MovieId = 101, .IsUnlocked = true};
        return IOUtils::SerializeObject(record);
    }
    // The ids are taken from the loaded tables rather than written out, so the saves built here
    // stay valid when the first district changes.
    static int District() { return TableManager::TbDistricts().DataList().front().Id; }
    static int Facility() { return TableManager::TbDistricts().DataList().front().FacilityIds.front(); }
    // The sound record with some of its members replaced. DISTRICT and FACILITY stand for the first of each.
    static std::string SoundWith(std::string members) {
        // Each search starts again from the front, which ends because the digits put in can never
        // contain the name being looked for. The text is taken by value since it is edited in
        // place.
        for (const auto& [name, id] : {std::pair{"DISTRICT", District()}, std::pair{"FACILITY", Facility()}})
            for (size_t at; (at = members.find(name)) != std::string::npos;)
                members.replace(at, std::string_view(name).size(), std::to_string(id));
        return SoundWithMembers(members);
    }
    // Replaces whole top-level members and merges nothing: a districtRecordData given here drops
    // the districts of the sound record. Members not named keep their sound values, such as the 40
    // diamonds.
    static std::string SoundWithMembers(std::string_view members) {
        Json record = Json::Parse(Sound(40));
        const Json replaced = Json::Parse(members);
        for (const auto& [name, value] : replaced.AsObject()) record[name] = value;
        return record.Dump();
    }
    // Load looks for this path under the data folder once the store has no save.
    void WriteLegacyFile(std::string_view text) {
        std::filesystem::create_directory(folder / "Save");
        IOUtils::SaveData(folder / "Save/SaveData.sav", text);
    }

    // Initialized before the constructor's body runs, although it is declared last, so the body
    // can already hand it to the device.
    const std::filesystem::path folder = Playtest::MakeTemporaryFolder();
};

TEST_F(StorageTest, TheSaveKeepsItsFormat) {
    const std::string blank = IOUtils::SerializeObject(Record());
    // Pins the number of top-level members, so a member added to or dropped from the format shows
    // up here.
    EXPECT_EQ(Json::Parse(blank).AsObject().size(), 132u);
    EXPECT_THAT(blank,
                StartsWith(R"({"CurrentActivitySeason":0,"LastActivitySeasonStartTime":"0001-01-01T00:00:00",)"));
    // The two rewards differ on purpose of the format: one without a value is written as null, the
    // other as an object with an empty list.
    EXPECT_THAT(blank,
                HasSubstr(R"("FreeSeasonReward":null,"PaidSeasonReward":{"levelListInternal":[],"ClaimedCount":0})"));

    Record().Init(true);
    // 26.5 hours are one day, two hours and thirty minutes, hence the text 1.02:30:00 expected
    // below.
    Cinema().AddOffLineTime(TimeSpan::FromHours(26.5));
    Cinema().FreeSeasonReward.Claim(5);
    Record().MovieRecordData[101] = {.MovieId = 101};
    Record().MovieRecordData[101].GetCurrentGameLevelData().Clock = 10;
    Record().movieTaskRecordDatas.push_back(std::make_shared<MovieTaskRecordData>(2, 1));
    const std::string played = IOUtils::SerializeObject(Record());
    EXPECT_EQ(Json::Parse(played).At("GameLevelRecord").At("1").AsObject().size(), 33u);
    EXPECT_THAT(played, HasSubstr(R"("offLineTimePool":"1.02:30:00","levelUnloadTime":"2027-03-01T12:00:00+00:00")"));
    // Reading and writing again must give the same text, so no member is lost, reordered or
    // altered on the way.
    EXPECT_EQ(IOUtils::SerializeObject(*IOUtils::DeserializeRecord(played)), played);
}

TEST_F(StorageTest, ASaveWithoutAVersionMovesIntoTheFirstCinema) {
    LoadText(R"({"Cash":12345,"offLineTimePool":"02:00:00","FreeSeasonReward":{"levelListInternal":[1,2]},
                 "MaxNormalTaskIndex":7,"CurTaskIndex":{"0":4},"boostProfitEndTime":"2030-01-01T00:00:00",
                 "MovieRecordData":{"101":{"MovieId":101,"ScreeningRoomIndex":1,"Clock":9}}})");
    // Loading alone does not finish the move; the checks on the first cinema follow this call. The
    // values that stood at the top level of the save belong to that cinema afterwards, and the
    // version becomes 1.
    Record().Init(false);
    EXPECT_EQ(std::tuple(Record().version, Cinema().cash, Cinema().MaxNormalTaskIndex), std::tuple(1, 12345, 7));
    EXPECT_EQ(Cinema().offLineTimePool.TotalHours(), 2);
    EXPECT_EQ(Cinema().CurTaskIndex.at(0), 4);
    // The end in 2030 comes back as the present moment. Comparing for equality needs a clock that
    // stands still between the two calls.
    EXPECT_EQ(Cinema().boostProfitEndTime, DateTime::Now());
    EXPECT_TRUE(Cinema().FreeSeasonReward.IsClaimed(2));
    // The reward changes owner rather than being copied: the record's own is empty once the cinema
    // has it.
    EXPECT_FALSE(Record().FreeSeasonReward);
    EXPECT_EQ(Record().MovieRecordData[101].GetCurrentGameLevelData().Clock, 9);
}

TEST_F(StorageTest, AShowInARoomThatItsCinemaLacksIsDropped) {
    const int rooms =
        Count(TableManager::TbLevels().GetById(1).GetFacilityIdsByType(FacilityType::ScreeningRoomMainBody));
    // The cinema must have fewer rooms than the general maximum. Otherwise rooms + 1 would be
    // beyond that maximum as well, and the test could not tell which of the two limits dropped the
    // show.
    ASSERT_LT(rooms, Config().MaxScreeningRoomCount);
    const auto show = [](int room) { return R"({"ScreeningRoomIndex":)" + std::to_string(room) + R"(,"Clock":9})"; };
    // Rooms count from 1, so the last room is allowed and the one after it is not. In a cinema of
    // six rooms, movie 101 in room 6 would keep its clock of 9, while movie 102 in room 7 would
    // lose both values.
    LoadText(R"({"version":1,"MovieRecordData":{"101":{"MovieId":101,"GameLevelDataInternal":{"1":)" + show(rooms) +
             R"(}},"102":{"MovieId":102,"GameLevelDataInternal":{"1":)" + show(rooms + 1) + "}}}}");
    EXPECT_EQ(Record().MovieRecordData[101].GetGameLevelData(1).Clock, 9);
    // A show that is dropped leaves -1 for its room and its clock, while the movie itself stays in
    // the record.
    EXPECT_EQ(Record().MovieRecordData[102].GetGameLevelData(1).ScreeningRoomIndex, -1);
    EXPECT_EQ(Record().MovieRecordData[102].GetGameLevelData(1).Clock, -1);

    // The oldest form, whose one show moves into the first cinema.
    LoadText(R"({"MovieRecordData":{"103":{"MovieId":103,"ScreeningRoomIndex":)" + std::to_string(rooms + 1) +
             R"(,"Clock":9}}})");
    // In this form the show reaches the cinema's data during Init, so the check on its room has to
    // hold there too.
    Record().Init(false);
    EXPECT_EQ(Record().MovieRecordData[103].GetGameLevelData(1).ScreeningRoomIndex, -1);
}

TEST_F(StorageTest, ADiyPackWithASlotOfNoQualityIsLaidOutAnew) {
    LoadText(R"({"version":1,"diyMoviePackInfos":[{"iapId":"FavesPick1","diyMovieSlotInfos":[
                 {"index":0,"movieQualityType":7,"movieId":0},{"index":1,"movieQualityType":1001,"movieId":101}]}]})");
    DiyMoviePackInfo asSold{"FavesPick1"};
    RecordData::ResetDiyMovieSlotInfos(asSold);
    // Without this, two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(asSold.diyMovieSlotInfos.empty());
    // Reduces a pack to quality and movie per slot, in order. The second slot's movie 101 must be
    // gone as well, since one bad slot resets the whole pack to the layout it is sold with.
    const auto qualities = [](const DiyMoviePackInfo& pack) {
        std::vector<std::pair<MovieQualityType, int>> slots;
        for (const DiyMovieSlotInfo& slot : pack.diyMovieSlotInfos)
            slots.emplace_back(slot.movieQualityType, slot.movieId);
        return slots;
    };
    EXPECT_EQ(qualities(Record().GetDiyMoviePackInfo("FavesPick1")), qualities(asSold));
}

TEST_F(StorageTest, TheOldEncryptedFileServesWhenTheStoreHasNothing) {
    // {"version":1,"diamond":777}
    WriteLegacyFile("7/Wys7fPVCQn2LiKh4/enQNLInS75jTidxqg9hPOhNk=\n");
    EXPECT_EQ(Manager().Load(), Source::LegacyFile);
    EXPECT_EQ(Record().diamond, 777);
    // The file is still there, but a save in the store goes before it: 5 diamonds, not 777.
    EXPECT_EQ(LoadText(R"({"diamond":5})"), Source::Store);
    EXPECT_EQ(Record().diamond, 5);
    // Text that cannot be decrypted gives an empty string and no exception.
    for (const char* text : {"", "not Base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_EQ(IOUtils::RijndaelDecrypt(text), "");
}

TEST_F(StorageTest, AnUnreadableSaveIsKeptAndTheLastGoodOneServes) {
    // Valid JSON, but not an object, and there is no backup yet, so a new record starts.
    EXPECT_EQ(LoadText("[1]"), Source::New);
    EXPECT_TRUE(Manager().HasRecoveryNotice());
    // Loading a sound save makes it the backup that both starts below fall back on.
    LoadText(Sound(321));
    // The same bad text is loaded twice but put aside once: .unreadable.2 holds it and
    // .unreadable.3 stays absent. The earlier text keeps its place under .unreadable.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(LoadText(R"({"diamond":"many"})"), Source::Store);
        EXPECT_EQ(Record().diamond, 321);
    }
    EXPECT_EQ(Stored(".unreadable"), "[1]");
    EXPECT_EQ(Stored(".unreadable.2"), R"({"diamond":"many"})");
    EXPECT_EQ(Stored(".unreadable.3"), std::nullopt);
}

TEST_F(StorageTest, HostileRecordsAreRepairedWhole) {
    const std::string cinema = Json(Json::Parse(Sound(40)).At("GameLevelRecord")).Dump();
    // One damage and what must come of it. The defaults describe a repair worth telling of that
    // loses no progress; a case spells out the flags where one of them differs.
    struct Case {
        std::string members;
        std::function<bool(const RecordData&)> holds;
        bool noticeable = true, lostProgress = false;
    };
    // In the first cinemaName the invisible and control characters go, then the rest is cut to 16
    // characters, which ends it at "Another Palace o". The second has nothing left after that and
    // becomes "cinema". A current level beyond the highest unlocked one falls back to 1, even when
    // the unlocked level itself is sound.
    const Case cases[] = {
        {R"({"diamond":-5,"goldCoin":-6,"commonKeyCount":-1,"rareKeyCount":-2,"epicKeyCount":-3,"freeBoxCount":-4})",
         [](const RecordData& r) {
             return r.diamond == 0 && r.goldCoin == 0 && r.commonKeyCount == 0 && r.rareKeyCount == 0 &&
                    r.epicKeyCount == 0 && r.freeBoxCount == 0;
         }},
        {R"({"districtRecordData":{"DISTRICT":{"facilitiesLevel":{"FACILITY":3}},"99999":{},"100000":{}}})",
         [](const RecordData& r) { return r.districtRecordData.size() == 1 && r.districtRecordData.Find(District()); }},
        {R"({"districtRecordData":{"DISTRICT":{"facilitiesLevel":{"FACILITY":100000,"42":1}}}})",
         [](const RecordData& r) {
             // Level 100000 is cut to the facility's highest level, and facility 42 is dropped,
             // which leaves one entry.
             const auto& levels = r.districtRecordData.Find(District())->facilitiesLevel;
             return levels.size() == 1 && levels.Find(Facility()) &&
                    *levels.Find(Facility()) == TableManager::GetFacilityDataById(Facility()).MaxLevel();
         }},
        {R"({"cinemaName":"\u202eAn\u200bother\u007f Palace of Pictures of the Night"})",
         [](const RecordData& r) { return r.cinemaName == "Another Palace o"; }},
        {R"({"cinemaName":"\u200b\u0001"})", [](const RecordData& r) { return r.cinemaName == "cinema"; }},
        {R"({"currentGameLevelID":99,"maxUnlockedGameLevelID":99})",
         [](const RecordData& r) { return r.currentGameLevelID == 1 && r.maxUnlockedGameLevelID == 1; }},
        {R"({"currentGameLevelID":2,"maxUnlockedGameLevelID":1})",
         [](const RecordData& r) { return r.currentGameLevelID == 1; }},
        {R"({"GameLevelRecord":null})", [](const RecordData& r) { return !r.GameLevelRecord; }, true, true},
        {R"({"districtRecordData":null})", [](const RecordData& r) { return r.districtRecordData.empty(); }, true,
         true},
        {R"({"MovieRecordData":null,"Assistants":null})", [](const RecordData& r) { return r.MovieRecordData.empty(); },
         true, true},
        {R"({"analytics":null})", [](const RecordData& r) { return r.analytics.empty(); }, false},
        {R"({"GameLevelRecord":{"1":{"GameLevelID":1,"CurTaskIndex":null,"cash":5}}})",
         [](const RecordData& r) { return r.GameLevelRecord->Find(1)->cash == 5; }, false},
    };
    // Starts at -1, so the 0 expected below also shows that the reader filled it in.
    RecordRepairs sound{.count = -1};
    ASSERT_TRUE(IOUtils::DeserializeRecord(Sound(40), &sound));
    EXPECT_EQ(sound.count, 0);
    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.members);
        RecordRepairs repairs;
        const std::shared_ptr<RecordData> record = IOUtils::DeserializeRecord(SoundWith(hostile.members), &repairs);
        ASSERT_TRUE(record);
        EXPECT_TRUE(hostile.holds(*record));
        EXPECT_GT(repairs.count, 0);
        EXPECT_EQ(repairs.noticeable, hostile.noticeable);
        EXPECT_EQ(repairs.lostProgress, hostile.lostProgress);
        // Repaired once, it needs nothing more.
        RecordRepairs again;
        IOUtils::DeserializeRecord(IOUtils::SerializeObject(*record), &again);
        // A lost GameLevelRecord stays null, is written as null and so counts as one repair on the
        // next reading too. The other losses become empty containers, which read back with nothing
        // to repair.
        EXPECT_EQ(again.count, hostile.lostProgress && !record->GameLevelRecord ? 1 : 0);
    }
}

TEST_F(StorageTest, DamagedSavesGiveWayToTheBackupAndNeverBecomeIt) {
    struct Case {
        std::string stored;
        bool hasBackup;
        Source source;
        int diamonds;
        bool keptAside;
    };
    // A save that cannot be read, or that lost progress, gives way to a backup and is put aside.
    // With no backup, a save that lost its districts still serves with its 7 diamonds, while an
    // empty one leads to a new record with 40. A negative diamond count is merely repaired to 0,
    // so that save is kept even though a backup with 321 exists.
    const Case cases[] = {
        {"", true, Source::Store, 321, true},
        {"", false, Source::New, 40, true},
        {SoundWith(R"({"diamond":7,"districtRecordData":null})"), true, Source::Store, 321, true},
        {SoundWith(R"({"diamond":7,"GameLevelRecord":null})"), true, Source::Store, 321, true},
        {SoundWith(R"({"diamond":7,"MovieRecordData":null})"), true, Source::Store, 321, true},
        {SoundWith(R"({"diamond":7,"districtRecordData":null})"), false, Source::Store, 7, false},
        {SoundWith(R"({"diamond":-7})"), true, Source::Store, 0, false},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.stored.substr(0, 40));
        Storage::Install([](std::string_view) { return std::make_unique<TroubledStore>(); });
        if (damaged.hasBackup) LoadText(Sound(321));
        // Taken before the damaged save is loaded, and nullopt in the cases without one. The
        // comparison below then shows that neither a damaged nor a repaired record replaced it.
        const std::optional<std::string> backup = Stored(".backup");
        EXPECT_EQ(LoadText(damaged.stored), damaged.source);
        EXPECT_EQ(Record().diamond, damaged.diamonds);
        EXPECT_TRUE(Manager().HasRecoveryNotice());
        EXPECT_EQ(Stored(".backup"), backup);
        EXPECT_EQ(Stored(".unreadable"), damaged.keptAside ? std::optional(damaged.stored) : std::nullopt);
    }
}

// The hostile saves kept here include whatever the fuzzer found: each must start up and be readable again once saved.
TEST_F(StorageTest, EveryKeptHostileSaveStartsAndReadsBack) {
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures/saves")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        ++kept;
        const std::shared_ptr<RecordData> record = IOUtils::DeserializeRecord(text);
        // Being refused is an acceptable end for a hostile save; crashing or throwing is not.
        if (!record) continue;
        // Made the current record before Init, so that code which reaches it through the manager
        // sees this record and not that of the previous file.
        PellixRecordManager::SetData(record);
        record->Init(false);
        EXPECT_TRUE(IOUtils::DeserializeRecord(IOUtils::SerializeObject(*record)));
    }
    // A folder with nothing in it would pass the loop without checking anything.
    EXPECT_GE(kept, 2);
}

// The late saves that play and measuring start from were recorded by the game: a repair on loading would change the
// state they stand for, as a task list started over does.
TEST_F(StorageTest, TheKeptLateSavesLoadWithNothingToRepair) {
    for (const char* name : {"late_game.json", "late_first_cinema.json"}) {
        SCOPED_TRACE(name);
        std::ifstream file(std::filesystem::path("tests/fixtures/saves") / name, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        RecordRepairs repairs;
        ASSERT_TRUE(IOUtils::DeserializeRecord(text, &repairs));
        EXPECT_EQ(repairs.count, 0);
    }
}

// Written straight into its text, a save is what its tree of values would give, whatever the text held before.
TEST_F(StorageTest, TheLateSavesAreWrittenAsTheirTreesWouldBe) {
    // Filled with characters that would show if the writer appended to the text or left its old
    // end in place. On the second round it holds the first save instead.
    std::string reused(200'000, '?');
    for (const char* name : {"late_game.json", "late_first_cinema.json"}) {
        SCOPED_TRACE(name);
        std::ifstream file(std::filesystem::path("tests/fixtures/saves") / name, std::ios::binary);
        const std::shared_ptr<RecordData> record =
            IOUtils::DeserializeRecord(std::string{std::istreambuf_iterator<char>(file), {}});
        ASSERT_TRUE(record);
        const std::string tree = ToJson(*record).Dump();
        EXPECT_EQ(IOUtils::SerializeObject(*record), tree);
        IOUtils::SerializeObject(*record, reused);
        EXPECT_EQ(reused, tree);
    }
}

// The last saved record is a file of its own too, so that a store file that was emptied or lost takes nothing with it.
TEST_F(StorageTest, ALostStoreGivesWayToTheLastSave) {
    struct Case {
        std::string backupFile;
        bool hasStoreBackup;
        Source source;
        int diamonds;
        bool isTold;
    };
    const std::filesystem::path file = folder / PellixRecordManager::kBackupKey;
    // The file goes before the store's own backup: 654 wins although 321 is there. An empty file
    // falls through to that backup. A file cut off in the middle, with no other backup, leaves a
    // new record and no notice.
    const Case cases[] = {
        {Sound(654), false, Source::Store, 654, true},
        {Sound(654), true, Source::Store, 654, true},
        {"", true, Source::Store, 321, true},
        {"{\"diamond\":", false, Source::New, 40, false},
    };
    for (const Case& lost : cases) {
        SCOPED_TRACE(lost.backupFile.substr(0, 40));
        Storage::Install([](std::string_view) { return std::make_unique<TroubledStore>(); });
        if (lost.hasStoreBackup) LoadText(Sound(321));
        IOUtils::SaveData(file, lost.backupFile);
        // Erases the save alone; the backup inside the store remains for the cases that have one.
        Storage::SaveStore().Erase(PellixRecordManager::kSaveKey);
        EXPECT_EQ(Manager().Load(), lost.source);
        EXPECT_EQ(Record().diamond, lost.diamonds);
        EXPECT_EQ(Manager().HasRecoveryNotice(), lost.isTold);
    }
}

TEST_F(StorageTest, EverySaveRenewsTheBackupFile) {
    StartPastTutorial();
    Record().diamond = 987;
    Save();
    EXPECT_EQ(IOUtils::ReadData(folder / PellixRecordManager::kBackupKey), Stored());
    // A neighbour ending in .new would be a renewal that stopped before it was complete.
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(PellixRecordManager::kBackupKey) + ".new")));
}

// The backup file of the last save, even while the disk still holds up its renewal.
TEST_F(StorageTest, ALostStoreWaitsForTheBackupBeingRenewed) {
    StartPastTutorial();
    Record().diamond = 987;
    Save();
    std::promise<void> disk;
    // Occupies the writer until the promise is kept, so the work that the next save queues has to
    // wait behind it.
    Storage::SaveWriter().Later([held = disk.get_future().share()] { return held.wait(), std::string(); });
    Record().diamond = 988;
    // Not the Save helper: its Finish would wait for the held job, which is released further down,
    // and the test would hang.
    Manager().Save();
    Storage::SaveStore().Erase(PellixRecordManager::kSaveKey);
    // Releases the writer from another thread, because Load is expected to block this one. Had
    // Load not waited, it would have found the first save with 987 diamonds instead of 988.
    std::thread freed([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        disk.set_value();
    });
    EXPECT_EQ(Manager().Load(), Source::Store);
    freed.join();
    EXPECT_EQ(Record().diamond, 988);
}

TEST_F(StorageTest, ADamagedStoreIsReported) {
    Manager().Load();
    EXPECT_FALSE(Manager().HasRecoveryNotice());
    TroubledStore::wasDamaged = true;
    // The store is as empty as on the first load, so the record is new both times; the flag alone
    // makes the difference of a notice.
    EXPECT_EQ(Manager().Load(), Source::New);
    EXPECT_TRUE(Manager().HasRecoveryNotice());
}

TEST_F(StorageTest, SavingWorksWithNoCinemaLoadedAndAFailedWriteChangesNothing) {
    // With no cinema loaded a save is harmless and writes nothing.
    Save();
    EXPECT_EQ(Stored(), std::nullopt);
    StartPastTutorial();
    Record().gameBriefInformation = {.DailyIncome = 900, .MoviesCount = 12};
    Save();
    const std::string saved = Stored().value();
    EXPECT_THAT(saved, HasSubstr(R"("Diamond":50,"DailyIncome":900,"MoviesCount":12)"));

    TroubledStore::isFull = true;
    // Makes the record differ from what is stored, so that a write that did get through would be
    // seen.
    Record().AddDiamond(1);
    Save();
    EXPECT_EQ(Stored(), saved);
    EXPECT_TRUE(Manager().IsSaveFailing());
    TroubledStore::isFull = false;
    // The next save that succeeds clears the failure and brings the stored text up to date.
    Save();
    EXPECT_FALSE(Manager().IsSaveFailing());
    EXPECT_NE(Stored(), saved);
}

TEST_F(StorageTest, CloudContentBlocksLaterSavesAndUploadsWaitAMinute) {
    StartPastTutorial();
    EXPECT_TRUE(Manager().UploadCloudSave());
    EXPECT_FALSE(Manager().UploadCloudSave());
    // "null" is valid JSON but no record, so it is refused, while an empty object is accepted.
    EXPECT_FALSE(Manager().SaveCloudContent("null"));
    EXPECT_TRUE(Manager().SaveCloudContent("{}"));
    // The record in memory is still the old one. Writing it now would replace the cloud's content
    // just taken, so this save must leave the store alone.
    Manager().Save();
    EXPECT_EQ(Stored(), "{}");
}

TEST_F(StorageTest, TakingTheCloudsRecordRenewsTheBackupFile) {
    StartPastTutorial();
    Record().diamond = 987;
    Save();
    ASSERT_TRUE(Manager().SaveCloudContent(Sound(321)));
    // The backup file is renewed on the writer's queue, so it is read after the queue is done.
    Storage::SaveWriter().Finish();
    EXPECT_TRUE(IOUtils::ReadData(folder / PellixRecordManager::kBackupKey) == Sound(321));
    // A store lost before the next start gives back the record taken, not the one put aside.
    Storage::SaveStore().Erase(PellixRecordManager::kSaveKey);
    EXPECT_EQ(Manager().Load(), Source::Store);
    EXPECT_EQ(Record().diamond, 321);
}

TEST_F(StorageTest, APauseIsNoOnlineTime) {
    StartPastTutorial();
    Testing::RunFrames(4, 0.25f);
    Manager().OnPause(true);
    Manager().OnPause(false);
    // The first frame after the pause carries its whole length, 600 seconds, and must not count.
    // The frames around it add 4 × 0.25 seconds twice, which makes the 2 expected.
    Testing::RunFrames(1, 600);
    Testing::RunFrames(4, 0.25f);
    EXPECT_EQ(Record().onlineTime, 2);
}

}  // namespace
}  // namespace Pellix
