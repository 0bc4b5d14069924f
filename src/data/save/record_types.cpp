/*
 * Gives the record's smaller parts their behaviour: how a movie keeps its show data for each game
 * level and pays for an upgrade, how season rewards are claimed, and how some parts become text or
 * JSON. Several movie methods reach back through PellixRecordManager::Data(), so they need a
 * loaded record. The checks and the payment share one price, from GetNeedGeneralFragmentationNum.
 */
#include "data/save/record_types.h"

#include <algorithm>

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "engine/text/format.h"
#include "engine/text/json_fields.h"

namespace PellixQuenby {
namespace {

MovieQualityType QualityOf(int movieId) {
    return static_cast<MovieQualityType>(TableManager::TbMovies().GetById(movieId).QualityId);
}

bool IsTopLevel(int level) { return level >= GameConfig::Instance()->MovieMaxLevel(); }

}  // namespace

std::string GoldCoinBuildingRecordData::ToString() const {
    return Format("[id:{0},level:{1},goldCoin:{2}]", id, level, goldCoin);
}

std::string SingleFacilityRecordData::ToString() const { return Format("[id:{0},level:{1}]", id, level); }

GameLevelData& MovieRecordData::GetCurrentGameLevelData() {
    return GetGameLevelData(PellixRecordManager::Data()->currentGameLevelID);
}

GameLevelData& MovieRecordData::GetGameLevelData(int gameLevelId) {
    std::shared_ptr<GameLevelData>& show = GameLevelDataInternal[gameLevelId];
    // Covers a new level and one stored as null alike, so the reference returned is to a real
    // object.
    if (!show) show = std::make_shared<GameLevelData>();
    return *show;
}

void MovieRecordData::CopyData(const MovieRecordData& other) {
    MovieId = other.MovieId;
    IsUnlocked = other.IsUnlocked;
    Level = other.Level;
    DebrisCount = other.DebrisCount;
    IsNew = other.IsNew;
    // Copies the pointers, so both records share each level's data afterwards. Levels that only
    // this record has are kept.
    for (const auto& [gameLevelId, show] : other.GameLevelDataInternal) GameLevelDataInternal[gameLevelId] = show;
}

void MovieRecordData::TransToVersion2() {
    // Files the movie's own show fields under the table's first level, replacing what that level
    // held.
    GetGameLevelData(TableManager::TbLevels().Item(0).Id) = {IsTodayPlayed, EliteRoomIndex, ScreeningRoomIndex, Clock};
}

bool MovieRecordData::CanUpgrade() const {
    // The top level is ruled out first, because the price is looked up at Level + 1.
    return !IsTopLevel(Level) &&
           GetNeedGeneralFragmentationNum() <= PellixRecordManager::Data()->GetGeneralDebrisCount(QualityOf(MovieId));
}

bool MovieRecordData::CanUpgradeWithoutGeneralFragmentation() const {
    return !IsTopLevel(Level) && GetNeedGeneralFragmentationNum() <= 0;
}

// Negative when the movie has debris to spare: a price of 10 gives 3 with 7 held and -2 with 12.
int MovieRecordData::GetNeedGeneralFragmentationNum() const {
    return GameConfig::Instance()->MovieLevelUpRequiredDebrisCount.at(Level + 1) - DebrisCount;
}

void MovieRecordData::UpgradeMovie() {
    // Taken before Level rises, since the price depends on it. Nothing here checks that the
    // upgrade is affordable; that is for the caller.
    const int shortfall = GetNeedGeneralFragmentationNum();
    ++Level;
    // A shortfall of -2 leaves 2 over; one of 3 leaves 0 and takes 3 from the general debris of
    // the movie's quality.
    DebrisCount = std::max(-shortfall, 0);
    if (shortfall > 0) PellixRecordManager::Data()->AddGeneralDebrisCount(QualityOf(MovieId), -shortfall);
}

void SeasonReward::Claim(int level) {
    if (!IsClaimed(level)) levelListInternal.push_back(level);
}

bool SeasonReward::IsClaimed(int level) const { return std::ranges::count(levelListInternal, level) > 0; }

Json SeasonReward::ToJson() const {
    return Json::Object{{"levelListInternal", Engine::ToJson(levelListInternal)}, {"ClaimedCount", ClaimedCount()}};
}

Json UtcTime::ToJson() const {
    std::string text = ToString();
    // Writes UTC as an offset: a text ending in 12:00:00Z ends in 12:00:00+00:00.
    if (text.ends_with('Z')) text.replace(text.size() - 1, 1, "+00:00");
    return text;
}

void UtcTime::FromJson(const Json& json) { *this = DateTime::Parse(json.AsString()); }

}  // namespace PellixQuenby
