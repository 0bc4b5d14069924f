/*
 * Opens the task dialog and fills it through Init with fixed arguments, once the page exists.
 */
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "progression/tasks/task_pop_dialog.h"

using namespace Pellix;

namespace Playtest {
namespace {

const PageSample finishedTask("TaskPopDialog", [] {
    PellixUIManager::Open<PellixTaskPopDialog>(UIConfig::Instance()->TaskPopDialog)->Init(1, 1);
});

}  // namespace
}  // namespace Playtest
