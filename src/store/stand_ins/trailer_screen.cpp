/*
 * Shows the poster of a randomly picked movie while a countdown runs, and answers yes when it ends
 * or no when the player closes it first.
 */
#include "store/stand_ins/trailer_screen.h"

#include "data/config/table_manager.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/language/loc.h"

namespace Pellix {

REGISTER_COMPONENT(TrailerScreen);

void TrailerScreen::Show(std::function<void(bool)> onAnswer) {
    const auto& movies = TableManager::TbMovies().DataList();
    // Needs at least one movie in the table.
    const MovieData& movie = movies.at(Random::Effects().Range(0, Count(movies)));
    imagePoster->SetSprite(movie.PreviewIconName);
    textTitle->SetTerm(movie.IdtName);
    textPitch->SetTerm(movie.IdtDesc);
    btnClose->OnClick(this, [this] { Finish(false); });
    ShowTimeLeft();
    Open(std::move(onAnswer));
}

void TrailerScreen::OnUpdate() {
    // The cap makes the exact comparison below work: 4.99 + 0.02 becomes 5, not 5.01. It then
    // holds on each later frame too, and Finish ignores the repeats.
    elapsed = std::min(elapsed + Time::UnscaledDelta(), seconds);
    ShowTimeLeft();
    if (elapsed == seconds) Finish(true);
}

void TrailerScreen::ShowTimeLeft() {
    imageProgress->SetFillAmount(elapsed / seconds);
    // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only at the end.
    textCountdown->SetText(Loc::GetModelText("Trailer_Countdown", CeilToInt(seconds - elapsed)));
}

}  // namespace Pellix
