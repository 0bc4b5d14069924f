#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The rules of the movie tasks.
class PellixMovieTaskManager : public Singleton<PellixMovieTaskManager> {
public:
    void Init();
    void ResetMovieTaskRecordDatas();
};

}  // namespace Pellix
