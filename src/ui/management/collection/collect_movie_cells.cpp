/*
 * Fills the rows of a movie tab: heads with a title and a count, and groups of tiles that open a
 * movie's page when pressed. A group row hands each of its ids to a tile, and the tile looks up
 * the movie's facts itself.
 */
#include "ui/management/collection/collect_movie_cells.h"

#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "ui/management/collection/collect_movie_info_page.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCollectMovieCellItem);
REGISTER_COMPONENT(PellixCollectMovieHeadCellItem);
REGISTER_COMPONENT(PellixCollectMovieInfoItem);
REGISTER_COMPONENT(PellixCollectMovieGroupCellItem);

namespace {

std::string CountOf(PellixCollectMovieType kind) {
    PellixCollectManager& book = *PellixCollectManager::Instance();
    // The two ownership groups must be handled before QualityOfGroup, which is valid only for the
    // quality kinds. They show a plain number; a quality group shows unlocked out of total, such
    // as "3/12".
    if (kind == PellixCollectMovieType::Unlocked) return std::to_string(book.GetUnlockedMoviesCBASCount());
    if (kind == PellixCollectMovieType::Locked) return std::to_string(book.GetLockedMoviesCBASCount());
    const MovieQualityType quality = QualityOfGroup(kind);
    return Format("{0}/{1}", book.GetUnlockCount(quality), Count(book.GetMovieSortListByQuality(quality)));
}

}  // namespace

void PellixCollectMovieHeadCellItem::SetData(const PellixCollectMovieData& row) {
    // Indexes three parallel lists, so each needs an entry for every kind that gets a head, in the
    // order of the enum.
    const int kind = ToInt(row.pellixCollectMovieType);
    imageBg->SetSprite(spriteBg.at(kind));
    imageQuality->SetSprite(spriteIcons.at(kind));
    textTitle->SetTerm(titles.at(kind));
    textCount->SetText(CountOf(row.pellixCollectMovieType));
}

void PellixCollectMovieInfoItem::OnCreate() {
    btnOk->OnClick(this, [this] {
        PellixUIBasePage::PlayClickSound();
        // The id is read at the moment of the press, so a tile that has been given another movie
        // opens the current one. Passing false leaves it to the movie's record whether the page
        // reveals it.
        PellixCollectMovieInfoPage::Show(movieId, false);
    });
}

void PellixCollectMovieInfoItem::SetData(int id) {
    movieId = id;
    const MovieFacts movie(id);
    const bool isOwned = movie.Record().IsUnlocked;
    textName->SetTerm(movie.Row().IdtName);
    imageBg->SetSprite(movie.Quality().BgIcon);
    imageQuality->SetSprite(movie.Quality().LetterIcon);
    imageIcon->SetSprite(movie.Row().PreviewIconName);
    // Set in both cases, as the tile may have shown a locked movie before.
    imageIcon->SetGrey(isOwned ? 0 : 1);
    paneLock->SetActive(!isOwned);
}

void PellixCollectMovieGroupCellItem::SetData(const PellixCollectMovieData& row) {
    for (int i = 0; i < Count(items); ++i) {
        // With three tiles and two ids, the third tile is hidden and keeps its old data. Ids
        // beyond the number of tiles are not shown, so whoever builds the rows must split them to
        // fit.
        items[i]->SetActive(i < Count(row.ids));
        if (i < Count(row.ids)) items[i]->SetData(row.ids[i]);
    }
}

}  // namespace Pellix
