#include "ui/management/tasks/movie_task_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#12): everything in this file.
REGISTER_COMPONENT(PellixMovieTaskManager);

void PellixMovieTaskManager::Init() {}

void PellixMovieTaskManager::ResetMovieTaskRecordDatas() {}

}  // namespace Pellix
