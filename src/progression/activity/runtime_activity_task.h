#pragma once

#include "data/config/progression_rows.h"
#include "framework/namespaces.h"

namespace PellixQuenby {
struct ActivityTaskRecordData;
}

namespace Pellix {

NAMED_ENUM(ActivityTaskState, WaitForGain, Unfinished, Done);

// A task of the running season: its row, and its progress in the save.
struct RuntimeActivityTask {
    const ActivityTask* Data = nullptr;

    int Id() const { return Data->Id; }
    ActivityTaskRecordData& Record() const;
    ActivityTaskState TaskState() const;
    // To the page where the task can be advanced.
    bool CanJump() const;
    bool Jump() const;
    // The order on the page: open tasks first, and daily ones before challenges.
    bool operator<(const RuntimeActivityTask& other) const;
};

}  // namespace Pellix
