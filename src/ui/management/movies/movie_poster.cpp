/*
 * Looks up a movie's table rows and record by id and paints them onto posters and stars.
 * MovieFacts holds nothing but the id, so each call looks the data up afresh, and quality and
 * mastery are reached through the movie's own row.
 */
#include "ui/management/movies/movie_poster.h"

#include "data/config/table_manager.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "simulation/movies/movies_manager.h"

namespace Pellix {

REGISTER_COMPONENT(MoviePoster);
REGISTER_COMPONENT(MovieStars);

const MovieData& MovieFacts::Row() const { return TableManager::TbMovies().GetById(movieId); }
const MovieQualityData& MovieFacts::Quality() const {
    return TableManager::TbMovieQualities().GetById(Row().QualityId);
}
const MovieEliteData& MovieFacts::Mastery() const {
    return TableManager::TbMovieElite().GetById(ToInt(Row().MasteryEnum));
}
// Returns a reference to what the manager points at, so writes go there even from a const
// MovieFacts.
MovieRecordData& MovieFacts::Record() const { return *PellixMoviesManager::GetMovieRecordData(movieId); }

std::string PercentText(float ratio) { return ToString(ratio * 100) + "%"; }

void ShowChosenTab(std::span<const Ref<Button>> tabs, int chosen) {
    for (int i = 0; i < Count(tabs); ++i) {
        tabs[i]->Find("bgLight")->SetActive(i == chosen);
        tabs[i]->Find("bgDark")->SetActive(i != chosen);
    }
}

void MoviePoster::Show(int movieId) const {
    const MovieFacts movie(movieId);
    movieIcon->SetSprite(movie.Row().PreviewIconName);
    // Compares ids, so the quality ids have to rise with quality for the shine to fall on those
    // above A.
    movieIcon->SetShine(movie.Row().QualityId > ToInt(MovieQualityType::A));
    qualityBg->SetSprite(movie.Quality().BgIcon);
    if (qualityIcon) qualityIcon->SetSprite(movie.Quality().LetterIcon);
    if (masteryIcon) masteryIcon->SetSprite(movie.Mastery().PreviewIcon);
    if (titleText) titleText->SetTerm(movie.Row().IdtName);
}

void MovieStars::Show(int level) const {
    // Stars count from 1 and children from 0; level 2 under 5 children lights the first two and
    // dims the other three.
    for (int star = 1; star <= Object().ChildCount(); ++star)
        StarOf(star)->GetComponent<Image>()->SetSprite(star <= level ? litStar : dimStar);
}

}  // namespace Pellix
