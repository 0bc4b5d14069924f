#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// The time table's editor.
// TODO(#10): the whole page.
class PellixMovieSchedulePage : public PellixUIBasePage {
public:
    void SwitchToScreeningRoom(int /*screeningRoomIndex*/) {}
};

}  // namespace Pellix
