#include "data/settings/ui_config.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "simulation/game/current.h"

using namespace Pellix;

namespace Playtest {
namespace {

// The main page with the hour's takings sliding in, as the clock brings them when it settles an hour: a bar for the
// tips and one for each room that sold tickets, named by the movie that it showed last.
const PageSample takings("MainPage:takings", [] {
    PellixUIManager::Open(UIConfig::Instance()->MainPage);
    Messenger<int>::Broadcast("OnPopBar", SaveRecord().GameHour);
});

}  // namespace
}  // namespace Playtest
