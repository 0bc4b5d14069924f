/*
 * Shows one movie's picture, quality, name and description, greyed and with a placeholder
 * description while it is not revealed. Show opens the page and then fills it.
 */
#include "ui/management/collection/collect_movie_info_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCollectMovieInfoPage);

void PellixCollectMovieInfoPage::Show(int movieId, bool showUnlocked) {
    // The page is filled only if opening it gave one; otherwise the call ends quietly.
    if (const auto page = PellixUIManager::Open<PellixCollectMovieInfoPage>(UIConfig::Instance()->CollectMovieInfoPage))
        page->SetData(movieId, showUnlocked);
}

void PellixCollectMovieInfoPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    OnBack(this, [this] { OnClose(); });
}

void PellixCollectMovieInfoPage::SetData(int movieId, bool showUnlocked) {
    const MovieFacts movie(movieId);
    // True reveals the movie whatever its record says; false leaves the choice to the record.
    const bool isRevealed = showUnlocked || movie.Record().IsUnlocked;
    textName->SetTerm(movie.Row().IdtName);
    // Only the description is withheld; the name is shown either way.
    textDesc->SetTerm(isRevealed ? movie.Row().IdtDesc : lockedTerm);
    imageIcon->SetSprite(movie.Row().PreviewIconName);
    imageQuality->SetSprite(movie.Quality().LetterIcon);
    imageBg->SetSprite(movie.Quality().BgIcon);
    imageDescBg->SetSprite(movie.Quality().BgIcon);
    // The quality letter is not in this list and keeps its colour.
    for (const Ref<Image>& image : {imageBg, imageIcon, imageDescBg}) image->SetGrey(isRevealed ? 0 : 1);
}

}  // namespace Pellix
