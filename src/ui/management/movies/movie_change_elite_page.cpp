/*
 * Shows a movie's figures twice, once with its present elite bonus and once with the bonus of a
 * chosen room. OnOpen takes the movie from the list page's shared SelectMovieId and fills one
 * button for each screening room. Tapping a room only stores its number and redraws both panels;
 * nothing is written to the movie or its show. On closing, the movie's info page is refreshed if
 * there is one.
 */
#include "ui/management/movies/movie_change_elite_page.h"

#include "data/config/cinema_rows.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "ui/management/movies/movie_info_page.h"
#include "ui/management/movies/movie_list_page.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieChangeEliteRoomItem);
REGISTER_COMPONENT(MovieFigures);
REGISTER_COMPONENT(PellixMovieChangeElitePage);

void PellixMovieChangeEliteRoomItem::SetData(int screeningRoomIndex, const Callback<int>& onSelected) {
    const auto& room = PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(screeningRoomIndex);
    screeningRoomIndexImage->SetSprite(Format("cinema{0}", screeningRoomIndex));
    screeningRoomNameText->SetTerm(room.ScreeningRoomController->TbFacilityData->IDTName);
    // The handler captures copies, since the callback handed in by the page is a temporary that is
    // gone after this call.
    itemButton->SetOnClick(this, [screeningRoomIndex, onSelected] {
        PellixUIBasePage::PlayClickSound();
        onSelected(screeningRoomIndex);
    });
}

void MovieFigures::Show(int movieId, float eliteBuff) const {
    const PellixMoviesManager& movies = *PellixMoviesManager::Instance();
    const int price = movies.GetMovieTicketPrice(movieId);
    movieTicketPriceText->SetText(price);
    movieTicketPriceText->SetActive(price > 0);
    noTicketPriceText->SetActive(price <= 0);
    movieQualityImage->SetSprite(MovieFacts(movieId).Quality().LetterIcon);
    movieQualityBuffText->SetText(PercentText(movies.GetQualityBuff(movieId)));

    // This asks about the room the movie is showing in now, not the one being compared. Room
    // numbers start at 1, so 0 means it has none, and then the text without a bonus appears in
    // both panels.
    const bool hasRoom = MovieFacts(movieId).Show().ScreeningRoomIndex > 0;
    movieEliteBuffText->SetText(PercentText(eliteBuff));
    movieEliteBuffText->SetActive(hasRoom);
    noEliteBuffText->SetActive(!hasRoom);
}

// Colours both texts, as either may be the one on show.
void MovieFigures::ColorEliteBuff(Color color) const {
    movieEliteBuffText->SetColor(color);
    noEliteBuffText->SetColor(color);
}

void PellixMovieChangeElitePage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    CloseWith(bgCloseBtn);
}

void PellixMovieChangeElitePage::OnOpen() {
    PellixUIBasePage::OnOpen();
    movieId = PellixMovieListPage::SelectMovieId;
    changeEliteDiamondCountText->SetText(UIConfig::Instance()->GetRichTextIconByName("Diamond", false) +
                                         ToString(MovieFacts(movieId).Quality().ChangeEliteDiamondCount));
    int room = 1;
    // The number moves on only for a room that exists. With 2 rooms and 4 items, the first two get
    // rooms 1 and 2, and the others are hidden because room stays at 3.
    for (const auto& item : movieChangeEliteRoomItems) {
        item->SetActive(room <= PellixScreeningRoomsManager::Current->ScreeningRoomCount());
        if (item->IsActiveSelf()) item->SetData(room++, {this, &PellixMovieChangeElitePage::OnScreeningRoomSelected});
    }
    RefreshEliteValue();
}

void PellixMovieChangeElitePage::OnCloseClick() {
    PellixUIBasePage::OnCloseClick();
    // The info page may not be there, in which case nothing needs refreshing.
    if (const auto detail = PellixUIManager::GetPage<PellixMovieInfoPage>(UIConfig::Instance()->MovieInfoPage))
        detail->RefreshRightPanel();
}

void PellixMovieChangeElitePage::OnScreeningRoomSelected(int screeningRoomIndex) {
    selectRoomIndex = screeningRoomIndex;
    RefreshEliteValue();
}

void PellixMovieChangeElitePage::RefreshEliteValue() const {
    const float now = PellixMoviesManager::Instance()->GetEliteRoomBuff(movieId);
    const float then = PellixMoviesManager::Instance()->CheckEliteBuffByNewEliteRoom(movieId, selectRoomIndex);
    current->Show(movieId, now);
    preview->Show(movieId, then);
    // Red for a lower bonus, green for a higher one: going from 0.2 to 0.3 shows green. White has
    // to be set for equal bonuses too, since the colour of the last comparison would otherwise
    // remain.
    preview->ColorEliteBuff(then < now ? redColor : then > now ? greenColor : whiteColor);
}

}  // namespace Pellix
