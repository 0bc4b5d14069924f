#pragma once

#include <span>
#include <vector>

#include "data/save/record_enums.h"
#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The rules of the movie tasks, which the player knows as film festivals. All their state is in the record.
// A task is addressed by its place in the list; a call for a task in the wrong state does nothing.
class PellixMovieTaskManager : public Singleton<PellixMovieTaskManager> {
public:
    void Init();
    void ResetMovieTaskRecordDatas();
    // Mends missing and unknown tasks. In the tutorial, the first task is replaced by the tutorial's own.
    void CheckMovieTaskRecordDataValid(bool isInGuide);

    void UnlockTask(int index);
    void SetTaskProgressing(int index);
    void SetTaskComplete(int index);
    void GetTaskRewards(int index);
    void TaskCooldownOver(int index);
    // Draws a kind other than `excludedId`. Without a video it uses one of the day's refreshes.
    void CancelAndRefreshTask(int index, bool isAd, int excludedId);

    void QuickSelect(int index);
    void SelectMovieTaskSlotMovie(int index, int slotIndex, int movieId);
    // The owned movies of at least that quality and level.
    std::vector<int> GetMovieTaskSelectableListByQuality(MovieQualityType movieQualityType, int level,
                                                         std::span<const int> excludeIds = {}) const;
    int GetRandomMovieTask(int excludedId) const;

private:
    void OnUpdate() override;
};

}  // namespace Pellix
