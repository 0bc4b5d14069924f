#include "data/save/record_manager.h"

#include "data/settings/ui_config.h"
#include "data/storage/io_utils.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "framework/core/build_config.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/game_manager.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "store/account/play_fab_manager.h"
#include "store/app/app_manager.h"
#include "tutorial/novice_manager.h"

namespace PellixQuenby {
namespace {

using namespace Pellix;

constexpr const char* kCloudRecordKey = "PlayerData";
constexpr const char* kCloudBriefKey = "BriefInformation";
constexpr const char* kCloudAnalyticsKey = "AppAnalytics";
constexpr const char* kSadSprite = "haoping_th_1";
constexpr const char* kHappySprite = "haoping_th_2";

// Income can be worked out only once a cinema's districts and screening rooms are set up.
bool HasIncomeFigures() {
    const auto districts = PellixDistrictsManager::Current;
    const auto rooms = PellixScreeningRoomsManager::Current;
    return districts && districts->isInitted && rooms && !rooms->ScreeningRoomInfos.empty();
}

int64_t ToWholeCash(float cash) {
    constexpr float kLargest = 9e18f;
    return cash > 0 ? static_cast<int64_t>(std::min(cash, kLargest)) : 0;
}

bool IsCloudAhead(const RecordData::GameBriefInformation& cloud, const RecordData& local) {
    if (cloud.MaxUnlockedGameLevelID != local.maxUnlockedGameLevelID)
        return cloud.MaxUnlockedGameLevelID > local.maxUnlockedGameLevelID;
    if (!local.GameLevelRecord) return true;
    const GameLevelRecordData* cinema = local.GameLevelRecord->Find(local.maxUnlockedGameLevelID);
    return cloud.MaxNormalTaskIndex > (cinema ? cinema->MaxNormalTaskIndex : 0);
}

// Under the first free key, so that a second mishap does not overwrite the first.
void KeepUnreadable(const std::string& text) {
    KeyValueStore& store = Storage::SaveStore();
    std::string key = PellixRecordManager::kUnreadableKey;
    for (int number = 2; store.Has(key) && store.Get(key) != text; ++number)
        key = Format("{0}.{1}", PellixRecordManager::kUnreadableKey, number);
    store.Set(key, text);
}

// The last saved record, in a file of its own beside the store, so that it outlives a store file that was emptied.
std::filesystem::path BackupFile() { return Device::Current().dataFolder / PellixRecordManager::kBackupKey; }

// Once the store holds the text: the file is renewed on a thread of its own.
void RenewBackupFile(const std::string& text) {
    if (!Device::Current().dataFolder.empty()) IOUtils::ReplaceFileBehind(BackupFile(), text);
}

void SettleStartUp() { PellixGameManager::Instance()->initOver = true; }

// Before the pages are up (in a test, say) the notice goes to the log alone.
void Tell(const std::string& text, const char* sprite, Callback<bool> onClosed = {}) {
    if (!PellixUIManager::RootCanvas) {
        Log::Warning(text);
        return onClosed(true);
    }
    PellixUIManager::CommonPopSingle(text, std::move(onClosed), "", UIConfig::Instance()->GetSpriteByName(sprite));
}

}  // namespace

void PellixRecordManager::Init() {
    const bool isNew = Load() == Source::New;
    data->Init(isNew);
    initted = true;
    ResetUploadTimerAvailable();
    if (HasRecoveryNotice()) ShowRecoveryNotice();
}

PellixRecordManager::Source PellixRecordManager::Load() {
    recoveryNotice.clear();
    if (const std::optional<std::string> stored = IOUtils::ReadDataViaStore(kSaveKey)) return LoadStored(*stored);
    // A store that lost its record (emptied, set aside or deleted) gives way to the last saved one.
    if ((data = LoadBackup())) {
        recoveryNotice = "Save_Txt_Restored";
        return Source::Store;
    }

    const bool wasDamaged = Storage::SaveStore().WasDamaged();
    const std::filesystem::path legacyFile = Device::Current().dataFolder / "Save" / kSaveKey;
    if (IOUtils::IsFileExists(legacyFile)) {
        const std::string encrypted = IOUtils::ReadData(legacyFile);
        data = IOUtils::DeserializeRecord(IOUtils::RijndaelDecrypt(encrypted));
        if (!data) return Recover(encrypted);
        if (wasDamaged) recoveryNotice = "Save_Txt_Restored";
        return Source::LegacyFile;
    }

    if (wasDamaged) recoveryNotice = "Save_Txt_Unreadable";
    data = std::make_shared<RecordData>(RecordData::kCurrentVersion);
    return Source::New;
}

PellixRecordManager::Source PellixRecordManager::LoadStored(const std::string& stored) {
    RecordRepairs repairs;
    data = IOUtils::DeserializeRecord(stored, &repairs);
    // A record that lost its cinemas, districts or movies is damage like any other, when the backup still has them.
    if (!data || (repairs.lostProgress && BackupHoldsProgress())) return Recover(stored);
    // Only a record that needed nothing is trusted to stand in for a damaged one later.
    if (repairs.count == 0)
        Storage::SaveStore().Set(kBackupKey, stored);
    else if (repairs.noticeable)
        recoveryNotice = "Save_Txt_Repaired";
    return Source::Store;
}

bool PellixRecordManager::BackupHoldsProgress() {
    RecordRepairs repairs;
    return LoadBackup(&repairs) && !repairs.lostProgress;
}

// The file that every save renews comes first; the store's copy of the last clean load serves when it is missing or
// damaged.
std::shared_ptr<RecordData> PellixRecordManager::LoadBackup(RecordRepairs* repairs) {
    const std::filesystem::path file = BackupFile();
    // A backup still being renewed is read as it ends, not as it was.
    Storage::SaveWriter().Finish();
    for (const std::optional<std::string>& text :
         {IOUtils::IsFileExists(file) ? std::optional(IOUtils::ReadData(file)) : std::nullopt,
          IOUtils::ReadDataViaStore(kBackupKey)})
        if (text)
            if (std::shared_ptr<RecordData> record = IOUtils::DeserializeRecord(*text, repairs)) return record;
    return nullptr;
}

PellixRecordManager::Source PellixRecordManager::Recover(const std::string& unreadable) {
    KeepUnreadable(unreadable);
    data = LoadBackup();
    recoveryNotice = data ? "Save_Txt_Restored" : "Save_Txt_Unreadable";
    if (data) return Source::Store;
    data = std::make_shared<RecordData>(RecordData::kCurrentVersion);
    return Source::New;
}

void PellixRecordManager::ShowRecoveryNotice() {
    Tell(Loc::GetText(recoveryNotice), kSadSprite, {this, [this](bool) { recoveryNotice.clear(); }});
}

void PellixRecordManager::Save() {
    // A cloud copy that could not be fetched may be further ahead, and is not overwritten unasked.
    if (Store() && !PellixPlayFabManager::Instance()->HasReadFailed()) Upload(savedText);
}

// The cloud gets it with the next save, which after a quit is the next start's first, after the comparison at login:
// an upload begun as the game leaves may never arrive, and one that did could put a record that fell behind the cloud
// over it before the player is asked.
void PellixRecordManager::SaveOnDevice() { Store(); }

void PellixRecordManager::SaveOnQuit() { Store(Telling::LogAlone); }

bool PellixRecordManager::Store(Telling telling) {
    if (!initted || PellixNoviceManager::IsStartNoviceNotComplete() || waitingForRestart) return false;
    // Worked out once for both: it adds up every room and district of the cinema.
    const std::optional<int64_t> dailyIncome =
        HasIncomeFigures() ? std::optional(ToWholeCash(PellixDistrictsManager::Current->GetTotalProfitPerDay()))
                           : std::nullopt;
    CheckGameVriefInformation(dailyIncome);
    CheckGameStatistics(dailyIncome);
    IOUtils::SerializeObject(*data, savedText);
    if (!IOUtils::SaveDataViaStore(kSaveKey, savedText)) {
        OnSaveFailed(Storage::SaveStore().LastFault(), telling);
        return false;
    }
    RenewBackupFile(savedText);
    if (std::exchange(isSaveFailing, false)) Tell(Loc::GetText("Save_Txt_Working"), kHappySprite);
    return true;
}

// Said once until a save works again: the next saves retry in silence. The last save, as the game quits, is logged
// whatever came before it, since what it lost is lost for good.
void PellixRecordManager::OnSaveFailed(KeyValueStore::Fault fault, Telling telling) {
    const bool isFirst = !std::exchange(isSaveFailing, true);
    if (!isFirst && telling == Telling::Player) return;
    using enum KeyValueStore::Fault;
    const char* reason = fault == DiskFull   ? "Save_Txt_DiskFull"
                         : fault == NoAccess ? "Save_Txt_NoAccess"
                                             : "Save_Txt_WriteError";
    Log::Warning(Format("{0}: {1}", telling == Telling::LogAlone ? "The quit's save failed" : "The save failed",
                        Loc::GetText(reason)));
    if (telling == Telling::Player) Tell(Loc::GetModelText("Save_Txt_Failing", Loc::GetText(reason)), kSadSprite);
}

void PellixRecordManager::CheckGameVriefInformation(std::optional<int64_t> dailyIncome) {
    RecordData::GameBriefInformation brief = data->gameBriefInformation.value_or(RecordData::GameBriefInformation{});
    brief.MaxUnlockedGameLevelID = data->maxUnlockedGameLevelID;
    brief.MaxNormalTaskIndex = data->GetGameLevelRecordData(data->maxUnlockedGameLevelID).MaxNormalTaskIndex;
    brief.Diamond = data->diamond;
    brief.LastSaveTime = DateTime::Now();
    brief.isDebug = BuildConfig::IsDebug();
    if (dailyIncome) {
        brief.DailyIncome = *dailyIncome;
        brief.MoviesCount = Count(PellixMoviesManager::Instance()->UnlockedMovieIds);
    }
    data->gameBriefInformation = brief;
}

void PellixRecordManager::CheckGameStatistics(std::optional<int64_t> totalIncomes) {
    if (!totalIncomes) return;
    const PellixDistrictsManager& cinema = *PellixDistrictsManager::Current;
    data->lastSaveInfo = std::make_shared<StatisticsRecordData>(StatisticsRecordData{
        .SaveTime = DateTime::Now(),
        .ScreeningRoomIncomesChange = ToWholeCash(cinema.GetTotalScreeningRoomProfitPerDay()),
        .SaleIncomesChange = ToWholeCash(cinema.GetTotalSalesIncomePerDay()),
        .TipsIncomesChange = ToWholeCash(cinema.GetTotalTipsPerDay()),
        .TotalIncomes = *totalIncomes,
    });
}

void PellixRecordManager::OnGetUserData(const std::string& brief) {
    const std::optional<RecordData::GameBriefInformation> cloud = IOUtils::DeserializeBrief(brief);
    if (!cloud || !data || !IsCloudAhead(*cloud, *data)) return SettleStartUp();
    PellixPlayFabManager::Instance()->GetUserDataRequest(kCloudRecordKey, {Instance().Get(), &OnOpenCloudSaveChoose});
}

void PellixRecordManager::OnOpenCloudSaveChoose(const std::string& cloud) {
    const std::shared_ptr<RecordData> record = IOUtils::DeserializeRecord(cloud);
    if (!record) return SettleStartUp();
    record->isSocialLogined = true;
    AppManager::cachedStorage = record;
    PellixGameManager::Instance()->isShowChoose = true;
    PellixUIManager::Open(UIConfig::Instance()->CloudSaveChoosePage);
}

void PellixRecordManager::SetCloudSaveContent() {
    if (const std::optional<std::string> stored = IOUtils::ReadDataViaStore(kSaveKey)) Upload(*stored);
}

void PellixRecordManager::Upload(const std::string& recordText) {
    const auto backend = PellixPlayFabManager::Instance();
    backend->UpdateUserDataRequest(kCloudRecordKey, recordText);
    if (data->gameBriefInformation)
        backend->UpdateUserDataRequest(kCloudBriefKey, IOUtils::SerializeObject(*data->gameBriefInformation));
    backend->UpdateUserDataRequest(kCloudAnalyticsKey, IOUtils::SerializeObject(data->analytics));
}

bool PellixRecordManager::UploadCloudSave() {
    if (timerCloudSave < kUploadInterval) return false;
    timerCloudSave = 0;
    SetCloudSaveContent();
    return true;
}

void PellixRecordManager::UploadCloudSuccess(const std::string&) {
    Tell(Loc::GetText("Save_Txt_Succeeded"), kHappySprite);
}

void PellixRecordManager::UploadCloudFailed(const std::string& message) {
    ResetUploadTimerAvailable();
    Tell(message == "cannotCloudSave" ? Loc::GetText("Save_Txt_Failed2")
                                      : Loc::GetModelText("Save_Txt_Failed3", message),
         kSadSprite);
}

bool PellixRecordManager::SaveCloudContent(const std::string& dataJson) {
    if (!IOUtils::DeserializeRecord(dataJson) || !IOUtils::SaveDataViaStore(kSaveKey, dataJson)) return false;
    // Else a store lost before the next start would give the record that was just put aside.
    RenewBackupFile(dataJson);
    waitingForRestart = true;
    PellixPlayFabManager::Instance()->UpdateUserDataRequest(kCloudRecordKey, dataJson);
    return true;
}

void PellixRecordManager::OnUpdate() {
    if (!initted) return;
    if (const std::optional<std::string> failure = Storage::SaveWriter().TakeFailure()) Log::Warning(*failure);
    // The first frame after a pause is as long as the pause was.
    if (!isPause && !std::exchange(skipFrame, false)) data->onlineTime += Time::UnscaledDelta();
    timerCloudSave += Time::UnscaledDelta();
}

void PellixRecordManager::OnPause(bool paused) {
    isPause = paused;
    if (!paused) skipFrame = true;
}

}  // namespace PellixQuenby
