/*
 * Derives a task's state from its target and its saved record, and finds the page where it can be
 * advanced. Most of the supported types map to a fixed page, while UpdateBuilding needs a facility
 * that can still be upgraded. CanJump and Jump share the same lookups, so the button and its
 * effect agree.
 */
#include "progression/activity/runtime_activity_task.h"

#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "ui/management/building/facility_refit_page.h"

namespace Pellix {
namespace {

using enum ActivityTaskType;

// Null means the type has no fixed page. UpdateBuilding falls under this too, and Jump relies on
// that to tell it apart.
const Template* PageFor(ActivityTaskType type) {
    switch (type) {
        case MovieBox:
        case AppPurchase:
        case GainAMovie:
        case GainSMovie: return &UIConfig::Instance()->ShopPage;
        case MovieInvite: return &UIConfig::Instance()->MovieTaskPage;
        default: return nullptr;
    }
}

// Skips facilities at level 0 and at their maximum. The result is empty when none is left, which
// makes CanJump false.
std::optional<int> FirstUpgradableFacility() {
    for (const auto& [id, facility] : PellixDistrictsManager::Current->FacilityControllers)
        if (facility->Level > 0 && !facility->IsMaxLevel()) return id;
    return {};
}

void OpenRefitAt(int facilityId) {
    const auto district = PellixDistrictsManager::Current->FacilityControllers.at(facilityId)->District;
    PellixUIManager::Open<PellixFacilityRefitPage>(UIConfig::Instance()->FacilityRefitPage)->Init(district, false);
    district->FocusTo(facilityId);
}

}  // namespace

ActivityTaskRecordData& RuntimeActivityTask::Record() const { return SaveRecord().ActivityTaskRecordDataDic->at(Id()); }

ActivityTaskState RuntimeActivityTask::TaskState() const {
    // Checked first, because a completed task's value may still meet the target. With a target of
    // 5, a value of 4 is Unfinished and 5 is WaitForGain until the record is marked complete.
    if (Record().IsComplete) return ActivityTaskState::Done;
    return Record().Value < Data->Target ? ActivityTaskState::Unfinished : ActivityTaskState::WaitForGain;
}

bool RuntimeActivityTask::CanJump() const {
    return Data->TaskType == UpdateBuilding ? FirstUpgradableFacility().has_value()
                                            : PageFor(Data->TaskType) != nullptr;
}

bool RuntimeActivityTask::Jump() const {
    // Also guards the dereference below: a type without a page gets past this only when an
    // upgradable facility was found.
    if (!CanJump()) return false;
    if (const Template* page = PageFor(Data->TaskType))
        PellixUIManager::Open(*page);
    else
        OpenRefitAt(*FirstUpgradableFacility());
    return true;
}

bool RuntimeActivityTask::operator<(const RuntimeActivityTask& other) const {
    const auto key = [](const RuntimeActivityTask& task) {
        // False sorts before true, so open tasks lead. The id settles ties, which keeps the order
        // the same from one sort to the next.
        return std::tuple(task.Record().IsComplete, task.Data->ActivityType, task.Id());
    };
    return key(*this) < key(other);
}

}  // namespace Pellix
