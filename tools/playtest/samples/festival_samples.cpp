/*
 * Opens the movie task selection with the first task record of the current save, so the save must
 * hold at least one such record.
 */
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "simulation/game/current.h"
#include "ui/management/tasks/movie_task_select_page.h"

using namespace Pellix;

namespace Playtest {
namespace {

const PageSample selection("MovieTaskSelectPage", [] {
    PellixUIManager::Open<PellixMovieTaskSelectPage>(UIConfig::Instance()->MovieTaskSelectPage)
        ->SetData(SaveRecord().movieTaskRecordDatas.front());
});

}  // namespace
}  // namespace Playtest
