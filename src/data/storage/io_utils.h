#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/save/record_data.h"
#include "data/storage/record_repair.h"

// The save as text, and the places where that text is kept.
namespace PellixQuenby::IOUtils {

std::string SerializeObject(const RecordData& record);
// The same in place of what the text held, keeping its room, so that a text kept from one save to the next is not
// grown again each time.
void SerializeObject(const RecordData& record, std::string& text);
std::string SerializeObject(const RecordData::GameBriefInformation& brief);
std::string SerializeObject(const OrderedMap<std::string, int>& counters);

// These read untrusted text: they answer none, with a warning, for one that is no such thing.
// A record comes back repaired (record_repair.h), and `repairs` tells what that changed.
std::shared_ptr<RecordData> DeserializeRecord(std::string_view text, RecordRepairs* repairs = nullptr);
std::optional<RecordData::GameBriefInformation> DeserializeBrief(std::string_view text);

// False when the store could not be written, so that its previous text stands. A debug build leaves a readable copy.
bool SaveDataViaStore(const std::string& key, const std::string& text);
// ReplaceFile on the save store's writer thread, so that the frame waits for no disk; Storage::SaveWriter tells how
// it went.
void ReplaceFileBehind(const std::filesystem::path& path, const std::string& text);
std::optional<std::string> ReadDataViaStore(const std::string& key);

void SaveData(const std::filesystem::path& path, std::string_view text);
// Writes beside the file and then takes its place, so that the old text stands until the new one is whole.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text);
// The same without the warning, for a thread other than the game's.
bool ReplaceFileQuietly(const std::filesystem::path& path, std::string_view text);
std::string ReadData(const std::filesystem::path& path);
bool IsFileExists(const std::filesystem::path& path);
// The text within an old save file; empty when it is not one.
std::string RijndaelDecrypt(std::string_view base64);

}  // namespace PellixQuenby::IOUtils
