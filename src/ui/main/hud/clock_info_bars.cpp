/*
 * Composes lines about takings and runs each through a slide in, a stay, a slide out and a hidden
 * rest. The two bar kinds only build their text; Show holds the whole timeline in one tween
 * sequence, and isInView follows the visible part of it.
 */
#include "ui/main/hud/clock_info_bars.h"

#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_room_info.h"

namespace Pellix {

REGISTER_COMPONENT(PellixClockInfoBar_Tip);
REGISTER_COMPONENT(PellixClockInfoBar_CinemaProfit);

namespace {

std::string Icon(std::string_view name) { return UIConfig::Instance()->GetRichTextIconByName(name, false); }

std::string Takings(int cash) {
    return Format(" {0} {1}{2}", PellixUIManager::GetCNLangugeNum("+"), Icon("Cash"),
                  PellixUIManager::GetCNLangugeNum(Format("{0:N0}", cash)));
}

}  // namespace

// Counted from the call, the slide out starts at 4 s, isInView drops at 4.4 s and the bar switches
// off at 10 s.
void ClockInfoBar::Show(const std::string& line) {
    constexpr float kShownSeconds = 4, kSlideSeconds = 0.4f, kRestSeconds = 6;
    Find<Text>("text")->SetText(line);
    Slide(1, 0);
    isInView = true;
    // A bar shown again before its rest is over would otherwise be switched off by the earlier
    // sequence.
    Tweens::Kill(this);
    Tweens::Sequence(this)
        .AppendInterval(kShownSeconds)
        .AppendCallback([this] { Slide(-1, 0.99f); })
        .AppendInterval(kSlideSeconds)
        .AppendCallback([this] { isInView = false; })
        .AppendInterval(kRestSeconds - kSlideSeconds)
        .OnComplete([this] { SetActive(false); });
}

// One clip serves both directions: speed 1 from 0 slides in, speed -1 from 0.99 plays it back.
void ClockInfoBar::Slide(float speed, float from) {
    if (!IsActiveInHierarchy()) return SetActive(false);
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->SetFloat("speed", speed);
    animator->Play("slideInFromLeft", from);
}

void PellixClockInfoBar_Tip::Init() {
    Show(Loc::GetText("Common_Att_Fee") + Takings(RoundToInt(PellixDistrictsManager::Current->GetTotalTipsPerHour())));
}

void PellixClockInfoBar_CinemaProfit::Init(const PellixScreeningRoomInfo& room) {
    // LastMovieId must name a film in the table, as the row is used unchecked.
    Show(Icon(Format("ScreeningRoom{0}", room.ScreeningRoomIndex)) + " " +
         Loc::GetText(TableManager::TbMovies().GetById(room.LastMovieId).IdtName) + Takings(room.LastHourIncome()));
}

}  // namespace Pellix
