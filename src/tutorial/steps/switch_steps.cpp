// The steps that flip a switch and end at once.
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "framework/ui/ui_manager.h"
#include "simulation/facilities/kinds/entrance_controller.h"
#include "simulation/game/game_time_manager.h"
#include "tutorial/steps/step_base.h"
#include "ui/main/hud/main_page.h"

namespace Pellix {
namespace {

PellixMainPage& MainPage() { return *PellixUIManager::GetPage<PellixMainPage>(UIConfig::Instance()->MainPage); }

}  // namespace

// Stops or starts the clock and the flow of customers.
class PellixNoviceStepSetFlag : public PellixNoviceStepBase {
    void Begin() override {
        if (SetGameTime) PellixGameTimeManager::Pause = GameTimePause;
        if (SetEntranceCanSpawn) PellixEntranceController::CanSpawn = EntranceCanSpawn;
        End();
    }

    bool SetGameTime = false, GameTimePause = false, SetEntranceCanSpawn = false, EntranceCanSpawn = false;
    FIELDS(SetGameTime, GameTimePause, SetEntranceCanSpawn, EntranceCanSpawn);
};
REGISTER_COMPONENT(PellixNoviceStepSetFlag);

// The activity's button shows by its own rules, so there is nothing to switch.
class PellixNoviceStepSetMainPageActivityBtn : public PellixNoviceStepBase {
    void Begin() override { End(); }
};
REGISTER_COMPONENT(PellixNoviceStepSetMainPageActivityBtn);

// Brings the extra-cash offer in, or sends it away.
class PellixNoviceStepSetMainPageAdBtn : public PellixNoviceStepBase {
    void Begin() override {
        MainPage().SetAdBtnState("ExCash", exCashBtnState);
        End();
    }

    AdBtnState exCashBtnState = AdBtnState::Keep;
    FIELDS(exCashBtnState);
};
REGISTER_COMPONENT(PellixNoviceStepSetMainPageAdBtn);

// Shows the main page's buttons that are named, and hides the others.
class PellixNoviceStepSetMainPageIcon : public PellixNoviceStepBase {
    void Begin() override {
        const std::pair<const char*, bool> buttons[] = {
            {"MovieBtn", ShowMainMovieBtn},        {"ScreeningRoomBtn", ShowMainScreeningRoomBtn},
            {"TaskBtn", ShowMainTaskBtn},          {"ShopBtn", ShowMainShopBtn},
            {"GroupBtn", ShowMainGroupBtn},        {"SuperAccBtn", ShowMainSuperAccBtn},
            {"MovieTaskBtn", ShowMainMovieTaskBtn}};
        for (const auto& [name, isShown] : buttons) MainPage().SetBtnState(name, isShown);
        End();
    }

    bool ShowMainMovieBtn = false, ShowMainScreeningRoomBtn = false, ShowMainTaskBtn = false, ShowMainShopBtn = false,
         ShowMainGroupBtn = false, ShowMainSuperAccBtn = false, ShowMainMovieTaskBtn = false;
    FIELDS(ShowMainMovieBtn, ShowMainScreeningRoomBtn, ShowMainTaskBtn, ShowMainShopBtn, ShowMainGroupBtn,
           ShowMainSuperAccBtn, ShowMainMovieTaskBtn);
};
REGISTER_COMPONENT(PellixNoviceStepSetMainPageIcon);

}  // namespace Pellix
