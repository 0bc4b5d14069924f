#pragma once

#include <vector>

#include "data/save/record_enums.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace PellixQuenby {

// What one slot of a movie task asks for. A fixed slot names a movie; the others a quality and a level.
struct MovieTaskSlotInfo {
    bool isFixed = false;
    int movieId = 0;
    MovieQualityType movieQualityType = MovieQualityType::None;
    int movieLevel = 0;
    FIELDS(isFixed, movieId, movieQualityType, movieLevel);
};

// A film festival to which the player sends movies. Its times are seconds on TimeManager's clock.
struct MovieTaskRecordData {
    MovieTaskRecordData() = default;
    MovieTaskRecordData(int id, int slotIndex) : sortIndex(slotIndex), id(id) {}

    int sortIndex = 0;
    int id = 0;
    PellixQuenby::MovieTaskDifficulty MovieTaskDifficulty{};
    int NameIdtId = 1;
    int nextId = 0;
    MovieTaskState movieTaskState = MovieTaskState::Unlocked;
    double taskStartTime = 0;
    double taskCdStartTime = 0;
    std::vector<MovieTaskSlotInfo> slotInfos;
    FIELDS(sortIndex, id, MovieTaskDifficulty, NameIdtId, nextId, movieTaskState, taskStartTime, taskCdStartTime,
           slotInfos);

    // Seconds left. Both start over when the clock has gone back.
    double GetTaskProgressCd();
    double GetCooldownCd();
    void ResetTaskProgressStartTime();
    void ResetCooldownStartTime();

    // Rolls a name, a difficulty and slots that suit the player's movies.
    void ResetSlotInfos();
    void ResetGuideSlotInfo();
    static int getRandomValue(const std::vector<int>& range);
    // Adds slots like the first movies of the list. A task has one slot at most that is raised above its movie.
    bool AddSlotInfos(bool raised, int count, const std::vector<int>& movieIds);
    // (CommonRewardType, amount)
    const std::vector<Vec2>& GetReward() const;

    void SelectSlotMovie(int index, int movieId) { slotInfos.at(index).movieId = movieId; }
    bool IsSlotMovieExist(int movieId) const;
    std::vector<int> GetAllSelectedMovieIds() const;
    // Takes out movies that are better than their slots ask for.
    void RemoveHighLevelMovie();
    bool IsAllUnfixedSlotReady() const;
    bool IsAllFixedSlotReady() const;
    // -1 when all are ready.
    int GetFirstUnreadySlotIndex() const;
};

}  // namespace PellixQuenby
