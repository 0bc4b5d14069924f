/*
 * Turns a save record, its summary and its counters into JSON text and back, and moves text to and
 * from the save store or plain files. Reading goes through one helper that parses, checks for an
 * object and fills the target; a full record then passes through RepairRecord before the caller
 * gets it. ReplaceFileQuietly does the work of both ReplaceFile and ReplaceFileBehind and logs
 * nothing, so that each of them reports a failure in its own way.
 */
#include "data/storage/io_utils.h"

#include <fstream>
#include <sstream>

#include "data/storage/record_repair.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/storage/cipher.h"
#include "engine/storage/storage.h"
#include "engine/text/format.h"
#include "engine/text/json_fields.h"
#include "framework/core/build_config.h"

namespace PellixQuenby::IOUtils {
namespace {

// The parsed JSON is returned beside the filled object because the repair must still see which
// members the text left out. A JsonError from any of the three steps ends as one warning and no
// result, and callers then drop `object`.
template <class T>
std::optional<Json> ReadObject(std::string_view text, T& object, const std::string& what) {
    try {
        Json json = Json::Parse(text);
        if (!json.IsObject()) throw JsonError("expected an object");
        FromJson(json, object);
        return json;
    } catch (const JsonError& error) {
        Log::Warning(what + " cannot be read: " + RepairUtf8(error.what()));
        return std::nullopt;
    }
}

}  // namespace

std::string SerializeObject(const RecordData& record) {
    std::string text;
    SerializeObject(record, text);
    return text;
}

void SerializeObject(const RecordData& record, std::string& text) {
    text.clear();
    JsonWriter writer(text);
    WriteJson(writer, record);
}

std::string SerializeObject(const RecordData::GameBriefInformation& brief) {
    std::string text;
    JsonWriter writer(text);
    WriteJson(writer, brief);
    return text;
}

std::string SerializeObject(const OrderedMap<std::string, int>& counters) {
    std::string text;
    JsonWriter writer(text);
    WriteJson(writer, counters);
    return text;
}

std::shared_ptr<RecordData> DeserializeRecord(std::string_view text, RecordRepairs* repairs) {
    // A text that does not name its version is of the first.
    auto record = std::make_shared<RecordData>(0);
    const std::optional<Json> json = ReadObject(text, *record, "A save");
    if (!json) return nullptr;
    const RecordRepairs made = RepairRecord(*record, *json);
    if (made.count > 0) Log::Warning(Format("A save needed {0} repairs", made.count));
    if (repairs) *repairs = made;
    return record;
}

std::optional<RecordData::GameBriefInformation> DeserializeBrief(std::string_view text) {
    RecordData::GameBriefInformation brief;
    return ReadObject(text, brief, "A save's summary") ? std::optional(brief) : std::nullopt;
}

bool SaveDataViaStore(const std::string& key, const std::string& text) {
    if (!Storage::SaveStore().Set(key, text)) return false;
    const std::filesystem::path& folder = Device::Current().dataFolder;
    // Comes after the store has taken the text, and a failure here does not change the result.
    if (BuildConfig::IsDebug() && !folder.empty()) SaveData(folder / (key + ".json"), text);
    MLog::Log("IOUtils", " SaveDataViaStore --- key:" + key + " ");
    return true;
}

void ReplaceFileBehind(const std::filesystem::path& path, const std::string& text) {
    // The task holds its own copies of both arguments, since it may run after the caller's are
    // gone. An empty string stands for success.
    Storage::SaveWriter().Later(
        [path, text] { return ReplaceFileQuietly(path, text) ? std::string() : "Cannot write " + path.string(); });
}

std::optional<std::string> ReadDataViaStore(const std::string& key) { return Storage::SaveStore().Get(key); }

void SaveData(const std::filesystem::path& path, std::string_view text) {
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) Log::Warning("Cannot write " + path.string());
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view text) {
    if (ReplaceFileQuietly(path, text)) return true;
    Log::Warning("Cannot write " + path.string());
    return false;
}

bool ReplaceFileQuietly(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path written = path.string() + ".new";
    std::error_code failure;
    // The flush brings a late write error into the stream's state before it is tested. The
    // temporary stream closes the file at the end of the condition, so the rename works on a
    // closed file.
    if (std::ofstream(written, std::ios::binary) << text << std::flush)
        std::filesystem::rename(written, path, failure);
    else
        failure = std::make_error_code(std::errc::io_error);
    if (!failure) return true;
    std::filesystem::remove(written, failure);
    return false;
}

std::string ReadData(const std::filesystem::path& path) {
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

bool IsFileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string RijndaelDecrypt(std::string_view base64) {
    const std::optional<std::string> ciphertext = DecodeBase64(base64);
    return ciphertext ? DecryptAesEcb(*ciphertext, BuildConfig::Instance()->LegacySaveKey).value_or("") : "";
}

}  // namespace PellixQuenby::IOUtils
