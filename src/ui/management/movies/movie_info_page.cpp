/*
 * Shows one movie's details and lets the player upgrade it. OnOpen reads the movie from the list
 * page's shared SelectMovieId and fills the page in parts: level and fragments on the left,
 * bonuses and prices on the right, the show at the bottom, and the general fragments held. An
 * upgrade goes through a confirmation when it would use general fragments, then saves and redraws
 * the left and right parts. Closing refreshes the movie list, if that page is there.
 */
#include "ui/management/movies/movie_info_page.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "ui/management/movies/movie_list_page.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieInfoPage);

namespace {

// The ticket price of a plain room, which the page's figures start from.
constexpr int kBaseTicketPrice = 35;

PellixMoviesManager& Movies() { return *PellixMoviesManager::Instance(); }

std::string Icon(std::string_view name) { return UIConfig::Instance()->GetRichTextIconByName(name, false); }

}  // namespace

void PellixMovieInfoPage::OnCreate() {
    // The general fragment counts can change while the page is open, so they are redrawn on this
    // message as well as on opening.
    Messenger<>::AddListener("OnMovieFragmentationUpdate", this, &PellixMovieInfoPage::RefreshValue);
    CloseWith(closeBtn, Sparkle::Yes);
    CloseWith(bgCloseBtn);
    movieUpgradeBtn->OnClick(this, &PellixMovieInfoPage::OnUpgradeClick);
    movieBuyFragmentation->OnClick(this, &PellixMovieInfoPage::OnBuyFragmentation);
    // No movie is passed on: the page opened here reads the same SelectMovieId as this one.
    changeEliteBtn->OnClick(this, [] {
        PlayClickSound();
        PellixUIManager::Open(UIConfig::Instance()->MovieChangeElitePage);
    });
}

void PellixMovieInfoPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    movieId = PellixMovieListPage::SelectMovieId;
    movieNameText->SetTerm(MovieFacts(movieId).Row().IdtName);
    movieDescText->SetTerm(MovieFacts(movieId).Row().IdtDesc);
    RefreshLeftPanel();
    RefreshRightPanel();
    RefreshBottomPanel();
    RefreshValue();
}

void PellixMovieInfoPage::OnCloseClick() {
    PellixUIBasePage::OnCloseClick();
    // The rows behind this page may show a level or progress that an upgrade has since changed.
    if (const auto list = PellixUIManager::GetPage<PellixMovieListPage>(UIConfig::Instance()->MovieListPage))
        list->RefreshActiveCellViews();
}

void PellixMovieInfoPage::RefreshLeftPanel() const {
    const MovieRecordData& record = MovieFacts(movieId).Record();
    poster->Show(movieId);
    movieLevelStars->Show(record.Level);
    upgradePanel->SetActive(!Movies().IsMaxLevelMovie(movieId));
    // At the highest level there is no next upgrade to measure, so the progress, which divides by
    // the number required, is left alone.
    if (!upgradePanel->IsActiveSelf()) return;

    const int need = Movies().GetUpgradeRequiredDebrisCount(movieId);
    movieUpProgressText->SetText(Format("{0}/{1}", record.DebrisCount, need));
    // Divided as floats, since 3 of 10 would come out as 0 in whole numbers instead of 0.3.
    movieUpProgressImage->SetFillAmount(static_cast<float>(record.DebrisCount) / static_cast<float>(need));
    PellixUIManager::ChangeGreenButtonTextColorInteractable(movieUpgradeBtn, record.CanUpgrade());
    movieUpgradeTip->SetActive(record.CanUpgrade());
    // Buying is offered exactly when the upgrade can't be made, so the player sees one way forward
    // at a time.
    movieBuyFragmentation->SetActive(!record.CanUpgrade());
}

// Also called by the page that compares rooms, when it closes.
void PellixMovieInfoPage::RefreshRightPanel() const {
    const MovieFacts movie(movieId);
    movieQualityImage->SetSprite(movie.Quality().LetterIcon);
    movieTicketPriceText->SetText(PercentText(movie.Quality().InitBuff));
    movieMasteryImage->SetSprite(movie.Mastery().PreviewIcon);
    masteryNameText->SetTerm(movie.Mastery().IdtTypeName);
    movieQualityText->SetText(PercentText(Movies().GetEliteRoomBuff(movieId)));
    movieQualityBuffText->SetText(PercentText(Movies().starBuff(movieId)));

    const int roomPrice = Movies().GetBaseMovieTicketPrice(movieId);
    noEliteBuffText->SetActive(roomPrice <= 0);
    movieEliteBuffText->SetActive(roomPrice > 0);
    // Shows only what the room adds to the base: a price of 50 appears as 15. When the price is 0
    // or less this text is hidden, and the one without a bonus stands in for it.
    movieEliteBuffText->SetText(Icon("Cash") + PellixUIManager::GetMoneyStr(roomPrice - kBaseTicketPrice));
    // A movie that earns nothing per day gets an estimate in place of its real price: its total
    // bonus times the base, so 1.2 gives 42.
    const int ticket = Movies().GetMovieIncomePerDay(movieId) > 0
                           ? Movies().GetMovieTicketPrice(movieId)
                           : RoundToInt(Movies().GetMovieTotalBuff(movieId) * kBaseTicketPrice);
    movieDailyProfitText->SetText(Icon("Cash") + PellixUIManager::GetMoneyStr(ticket));
}

void PellixMovieInfoPage::RefreshBottomPanel() const {
    const GameLevelData& show = MovieFacts(movieId).Show();
    const bool hasRoom = show.ScreeningRoomIndex >= 1;
    scheduled->SetActive(hasRoom);
    notScheduledText->SetActive(!hasRoom);
    // Must come before the lookup below, as rooms are counted from 1 and a movie without a show
    // has no room to find.
    if (!hasRoom) return;
    const auto& room = PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(show.ScreeningRoomIndex);
    screeningRoomNameText->SetTerm(room.ScreeningRoomController->TbFacilityData->IDTName);
    clockText->SetText(Format("{0}{1}:00", Icon("Time"), show.Clock));
}

void PellixMovieInfoPage::RefreshValue() const {
    FragmentationS->SetText(SaveRecord().sGeneralDebrisCount);
    FragmentationA->SetText(SaveRecord().aGeneralDebrisCount);
    FragmentationB->SetText(SaveRecord().bGeneralDebrisCount);
    FragmentationC->SetText(SaveRecord().cGeneralDebrisCount);
}

void PellixMovieInfoPage::OnUpgradeClick() {
    AudioManager::PlaySound(AudioConfig::Instance()->UpgradeMovie);
    const MovieRecordData& record = MovieFacts(movieId).Record();
    // Upgrades at once if the movie's own fragments are enough. Otherwise the player first
    // confirms how many general ones will be used.
    if (record.CanUpgradeWithoutGeneralFragmentation()) return Upgrade();
    PageLinks::Confirm(
        Loc::GetModelText("Movie_Text_UniversalFragmentsConfirm", record.GetNeedGeneralFragmentationNum()),
        {this, &PellixMovieInfoPage::Upgrade});
}

void PellixMovieInfoPage::Upgrade() {
    // Checked here because the call may come from the confirmation, some time after the button was
    // tapped, and because the button's handler doesn't check it.
    if (!Movies().IsMovieCanUpgrade(movieId)) return;
    Movies().UpgradeMovie(movieId);
    PellixRecordManager::Instance()->Save();
    RefreshLeftPanel();
    RefreshRightPanel();
    levelUpAnimation->Play("level_up");
    // Read after the upgrade, so Level is already the new one and the effect lands on the star
    // just gained. The left panel has been redrawn by then and shows that star.
    const Ref<GameObject> newStar = movieLevelStars->StarOf(MovieFacts(movieId).Record().Level);
    psLevelUp->GetRect().SetWorldPosition(newStar->GetComponent<RectTransform>()->WorldPosition());
    psLevelUp->Play();
}

// Closes this page and the movie list behind it before going to the exchange, so neither is left
// open over it.
void PellixMovieInfoPage::OnBuyFragmentation() {
    PlayClickSound();
    OnClose();
    PellixUIManager::Close(UIConfig::Instance()->MovieListPage);
    PageLinks::OpenFragmentExchange();
}

}  // namespace Pellix
