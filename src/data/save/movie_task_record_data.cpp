/*
 * Rolls the demands of a movie task and checks the chosen movies against them. ResetSlotInfos
 * picks a difficulty, copies quality and level from movies the player owns into slots, and raises
 * one slot at most according to that difficulty. The difficulty later decides the reward as well.
 * The player's choice is stored as a movieId in the same slots, where 0 stands for an empty one.
 */
#include "data/save/movie_task_record_data.h"

#include <algorithm>

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "engine/core/random.h"
#include "framework/core/time_manager.h"
#include "simulation/movies/movies_manager.h"

namespace PellixQuenby {
namespace {

using Pellix::PellixMoviesManager;
using Difficulty = PellixQuenby::MovieTaskDifficulty;

constexpr int kGuideSlotCount = 3;
constexpr int kHighestRoll = 100;
// The easiest demand: quality C at level 0, with no movie chosen.
constexpr MovieTaskSlotInfo kAnyMovie{.movieQualityType = MovieQualityType::C};

double Now() { return TimeManager::GetNow(); }

double SecondsLeft(double& startTime, double duration) {
    // A start in the future means the clock went back; it is moved to now, which gives the full
    // duration again. A start 700 seconds ago with a duration of 600 gives -100, so callers get
    // negative values once time is up.
    startTime = std::min(startTime, Now());
    return duration - (Now() - startTime);
}

// Copies quality and level but leaves movieId at 0, so the player still has to choose.
MovieTaskSlotInfo SlotLike(int movieId) {
    return {.movieQualityType = static_cast<MovieQualityType>(TableManager::TbMovies().GetById(movieId).QualityId),
            .movieLevel = PellixMoviesManager::GetMovieRecordData(movieId)->Level};
}

// Makes the slot harder, and answers whether that settles the task's difficulty.
bool Raise(MovieTaskSlotInfo& slot, Difficulty difficulty) {
    if (difficulty == Difficulty::y) {
        if (slot.movieQualityType == MovieQualityType::S) return false;
        // Replaces the whole slot, so the level falls back to 0: the task asks for a better
        // quality, but at any level.
        slot = {.movieQualityType = static_cast<MovieQualityType>(ToInt(slot.movieQualityType) + 1)};
    } else if (difficulty == Difficulty::z) {
        if (slot.movieLevel >= GameConfig::Instance()->MovieMaxLevel()) return false;
        ++slot.movieLevel;
    }
    // Difficulty x arrives here with the slot unchanged and counts as settled.
    return true;
}

bool IsReady(const MovieTaskSlotInfo& slot) {
    // Checked first, so that the record is looked up just for a movie that has a row.
    if (!TableManager::TbMovies().GetOrDefault(slot.movieId)) return false;
    return !slot.isFixed || PellixMoviesManager::GetMovieRecordData(slot.movieId)->IsUnlocked;
}

}  // namespace

double MovieTaskRecordData::GetTaskProgressCd() {
    return SecondsLeft(taskStartTime, TableManager::TbMovieTask().GetById(id).Time);
}

double MovieTaskRecordData::GetCooldownCd() {
    return SecondsLeft(taskCdStartTime, GameConfig::Instance()->MovieTaskCd);
}
void MovieTaskRecordData::ResetTaskProgressStartTime() { taskStartTime = Now(); }
void MovieTaskRecordData::ResetCooldownStartTime() { taskCdStartTime = Now(); }

void MovieTaskRecordData::ResetSlotInfos() {
    // With an unknown id the task ends up with no slots and keeps its old name and difficulty.
    slotInfos.clear();
    const MovieTaskData* row = TableManager::TbMovieTask().GetOrDefault(id);
    if (!row) return;
    NameIdtId = PellixRecordManager::Data()->GetMovieName();
    const int roll = Random::Range(0, kHighestRoll + 1);
    // YWeight is a running total, not a share of its own. With XWeight 50 and YWeight 80, rolls 0
    // to 49 give x, 50 to 79 give y and 80 to 100 give z.
    MovieTaskDifficulty = roll < row->XWeight ? Difficulty::x : roll < row->YWeight ? Difficulty::y : Difficulty::z;

    using enum MovieQualityType;
    // The best quality comes first and so has first claim on the slots.
    const std::pair<MovieQualityType, const std::vector<int>&> ranges[] = {
        {S, row->SRange}, {A, row->ARange}, {B, row->BRange}, {C, row->CRange}};
    bool raised = false;
    for (const auto& [quality, range] : ranges) {
        const std::vector<int> owned = PellixMoviesManager::Instance()->GetTargetQuailtyMovies(ToInt(quality));
        // With 4 slots, 2 taken by S and a roll of 3 for A, just 2 more are added and nothing is
        // left for B and C.
        const int left = row->Slot - Count(slotInfos);
        if (left >= 1 && range.size() == 2 && !owned.empty())
            raised = AddSlotInfos(raised, std::min(getRandomValue(range), left), owned);
    }
    // Fills what is left with slots for any movie. The lower bound of 0 matters because a negative
    // count would turn into a huge size.
    slotInfos.resize(std::max(row->Slot, 0), kAnyMovie);
}

void MovieTaskRecordData::ResetGuideSlotInfo() {
    NameIdtId = PellixRecordManager::Data()->GetMovieName();
    MovieTaskDifficulty = Difficulty::x;
    // The guide's task has a fixed shape and does not depend on the table row or on owned movies.
    slotInfos.assign(kGuideSlotCount, kAnyMovie);
}

int MovieTaskRecordData::getRandomValue(const std::vector<int>& range) {
    // Both ends can come up: {1, 3} gives 1, 2 or 3. A range with fewer than two values throws.
    return Random::Range(range.at(0), range.at(1) + 1);
}

bool MovieTaskRecordData::AddSlotInfos(bool raised, int count, const std::vector<int>& movieIds) {
    for (int i = 0; i < std::min(count, Count(movieIds)); ++i) {
        MovieTaskSlotInfo& slot = slotInfos.emplace_back(SlotLike(movieIds[i]));
        // Once raised is true, Raise is no longer called. If it fails, as for S under y, the next
        // movie gets its turn, also in a later call that is passed the result.
        raised = raised || Raise(slot, MovieTaskDifficulty);
    }
    return raised;
}

const std::vector<Vec2>& MovieTaskRecordData::GetReward() const {
    const MovieTaskData& row = TableManager::TbMovieTask().GetById(id);
    if (MovieTaskDifficulty == Difficulty::x) return row.XReward;
    return MovieTaskDifficulty == Difficulty::y ? row.YReward : row.ZReward;
}

bool MovieTaskRecordData::IsSlotMovieExist(int movieId) const {
    // Asking for 0 finds a slot that is still empty.
    return std::ranges::count(slotInfos, movieId, &MovieTaskSlotInfo::movieId) > 0;
}

std::vector<int> MovieTaskRecordData::GetAllSelectedMovieIds() const {
    std::vector<int> ids;
    for (const MovieTaskSlotInfo& slot : slotInfos)
        if (slot.movieId != 0) ids.push_back(slot.movieId);
    return ids;
}

void MovieTaskRecordData::RemoveHighLevelMovie() {
    for (MovieTaskSlotInfo& slot : slotInfos) {
        if (slot.isFixed || slot.movieId <= 0) continue;
        const MovieTaskSlotInfo held = SlotLike(slot.movieId);
        // Being better in one respect is enough: a level 6 movie leaves a level 5 slot even if its
        // quality fits.
        if (held.movieLevel > slot.movieLevel || held.movieQualityType > slot.movieQualityType) slot.movieId = 0;
    }
}

bool MovieTaskRecordData::IsAllUnfixedSlotReady() const {
    // Also true when there are no unfixed slots.
    return std::ranges::all_of(slotInfos, [](const auto& slot) { return slot.isFixed || IsReady(slot); });
}

bool MovieTaskRecordData::IsAllFixedSlotReady() const {
    return std::ranges::all_of(slotInfos, [](const auto& slot) { return !slot.isFixed || IsReady(slot); });
}

int MovieTaskRecordData::GetFirstUnreadySlotIndex() const {
    // Looks at fixed and unfixed slots alike, in slot order.
    const auto unready = std::ranges::find_if_not(slotInfos, IsReady);
    return unready == slotInfos.end() ? -1 : static_cast<int>(unready - slotInfos.begin());
}

}  // namespace PellixQuenby
