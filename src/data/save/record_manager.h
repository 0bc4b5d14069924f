#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/save/record_data.h"
#include "data/storage/record_repair.h"
#include "engine/storage/key_value_store.h"
#include "framework/core/singleton.h"

namespace PellixQuenby {

// Owns the live save record: loads it, saves it, mirrors it to the cloud and counts the time played.
class PellixRecordManager : public Singleton<PellixRecordManager> {
public:
    enum class Source { New, LegacyFile, Store };

    static constexpr const char* kSaveKey = "SaveData.sav";
    // The last text that loaded well, and the last that did not. The last saved text is kept under the backup's name
    // as a file beside the store as well.
    static constexpr const char* kBackupKey = "SaveData.sav.backup";
    static constexpr const char* kUnreadableKey = "SaveData.sav.unreadable";

    // None before Init. Taking the cloud's record replaces it, so keep nothing from it until start-up is settled.
    static RecordData* Data() { return data.get(); }
    static void SetData(std::shared_ptr<RecordData> record) { data = std::move(record); }

    void Init();
    bool Initted() const { return initted; }
    Source Load();
    // True from a load that found the save unreadable or repaired it, until the player has been told. Start-up waits
    // for that.
    bool HasRecoveryNotice() const { return !recoveryNotice.empty(); }
    // Does nothing before Init, during the start tutorial and while a restart is pending. The first save that fails
    // tells the player why, and the first that works after it says so.
    void Save();
    // The same on the device alone, as the game goes to the background, where the device may end it unasked.
    void SaveOnDevice();
    // The same as the game quits. No page is drawn after it, so a failure goes to the log alone.
    void SaveOnQuit();
    bool IsSaveFailing() const { return isSaveFailing; }
    // Both part of Save, with the cinema's income a day; none while its districts and rooms are not set up.
    void CheckGameVriefInformation(std::optional<int64_t> dailyIncome);
    void CheckGameStatistics(std::optional<int64_t> totalIncomes);

    // At login, with the cloud's brief and then its record. Each settles the start-up or leads on to the next step.
    static void OnGetUserData(const std::string& brief);
    static void OnOpenCloudSaveChoose(const std::string& cloud);

    void SetCloudSaveContent();
    // The player's own upload, allowed once a minute.
    bool UploadCloudSave();
    void UploadCloudSuccess(const std::string& message);
    void UploadCloudFailed(const std::string& message);
    void ResetUploadTimerAvailable() { timerCloudSave = kUploadInterval; }
    // Puts a record's text in place of the local and the cloud save, to take effect at the next start.
    bool SaveCloudContent(const std::string& dataJson);

    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    static constexpr float kUploadInterval = 60;

    enum class Telling { Player, LogAlone };

    // Writes the record into the store, when saving is allowed; whether it did.
    bool Store(Telling telling = Telling::Player);
    Source LoadStored(const std::string& stored);
    static bool BackupHoldsProgress();
    static std::shared_ptr<RecordData> LoadBackup(RecordRepairs* repairs = nullptr);
    Source Recover(const std::string& unreadable);
    void OnSaveFailed(Engine::KeyValueStore::Fault fault, Telling telling);
    void Upload(const std::string& recordText);
    void ShowRecoveryNotice();

    static inline std::shared_ptr<RecordData> data;

    bool initted = false;
    bool isPause = false;
    bool skipFrame = false;
    bool waitingForRestart = false;
    bool isSaveFailing = false;
    float timerCloudSave = kUploadInterval;
    // The term that tells the player what became of an unreadable save.
    std::string recoveryNotice;
    // The last save's text, whose room the next one reuses.
    std::string savedText;
};

}  // namespace PellixQuenby
