/*
 * Turns the day's remaining showings into one long line of rich text and slides it leftwards in a
 * loop. The "OnMovieInfoFresh" message drives it: FreshData clears the old text, WriteNews picks
 * the new text and its colour, and Scroll starts the slide, which starts itself again on
 * completion. The helpers above the class build the text and repeat it, so that a short schedule
 * still fills the strip.
 */
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/widgets/slide.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/movies/movies_manager.h"

namespace Pellix {
namespace {

std::string Icon(std::string_view name) { return UIConfig::Instance()->GetRichTextIconByName(name, false); }

// Counts characters rather than bytes: in UTF-8 each byte after the first of a character has the
// form 10xxxxxx and is skipped, so a three-byte character counts as one.
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Both texts repeat themselves until they are about this long, tags included.
constexpr int kFullLength = 1000;

// The number of copies is fixed beforehand from the notice's own length: 40 characters give 1000 /
// 40 = 25 copies. An empty notice gives none, which also avoids dividing by zero.
std::string NoMovieText() {
    const std::string& notice = Loc::GetText("ScrollBar_Movie_NoContent");
    std::string text;
    for (int left = notice.empty() ? 0 : kFullLength / CharacterCount(notice); left > 0; --left)
        text += " " + Icon("MovieRed") + notice + std::string(10, ' ');
    return text;
}

std::string Showing(int movieId, const std::string& label) {
    const auto& slot = PellixMoviesManager::GetMovieRecordData(movieId)->GetCurrentGameLevelData();
    // The clock is padded to two digits, so a showing at 9 reads "09:00".
    return Format(" {0}<#53ce43>{1}</color> {2:D2}:00  {3}{4}  {5}", Icon("MovieGreen"), label, slot.Clock,
                  Icon("Movie"), Loc::GetText(TableManager::TbMovies().GetById(movieId).IdtName),
                  Icon(Format("ScreeningRoom{0}", slot.ScreeningRoomIndex))) +
           std::string(20, ' ');
}

// The list must not be empty: nothing would then lengthen the text, and the outer loop would not
// end. WriteNews skips hours without showings for this reason.
std::string ShowingsText(const std::vector<int>& movieIds, const std::string& label) {
    constexpr int kLongestRound = 600;
    std::string text;
    while (CharacterCount(text) < kFullLength) {
        for (const int id : movieIds) {
            text += Showing(id, label);
            if (CharacterCount(text) > kLongestRound) break;
        }
    }
    return text;
}

}  // namespace

// The info bar's ticker: scrolls the next showings by, anew at every hour and whenever the schedule changes.
class PellixMovieScheduleInfoBar : public UiComponent {
private:
    void OnCreate() override {
        Messenger<>::AddListener("OnMovieInfoFresh", this, &PellixMovieScheduleInfoBar::FreshData);
    }
    void OnEnable() override { PlaceAtX(GetRect(), initAnchoredX); }

    void FreshData() {
        // Cleared first, because WriteNews may write nothing. Scroll then finds an empty text, and
        // the strip stays at its start instead of showing old news.
        infoText->SetText("");
        if (!PellixGameTimeManager::Pause) WriteNews();
        Scroll();
    }

    // Runs the news past at one pace, and once its end has left the strip, from the start again, so that it keeps
    // going while the clock stands still.
    void Scroll() {
        constexpr float kScrollSeconds = 60;
        // The old slide has to stop before the jump back, or it would go on moving the strip
        // alongside the new one.
        scroll.Kill();
        PlaceAtX(GetRect(), initAnchoredX);
        if (infoText->GetText().empty()) return;
        const float end = -infoText->PreferredWidth();
        const float speed = (initAnchoredX - endAnchoredX) / kScrollSeconds;
        // The time grows with the distance, so long and short texts move equally fast. With the
        // default positions the speed is (600 + 7400) / 60, about 133 units a second; a text 5000
        // wide travels 5600 units in 42 seconds.
        scroll = SlideToX(&GetRect(), end, (initAnchoredX - end) / speed).SetEase(Easing::Linear);
        scroll.OnComplete([this] { Scroll(); });
    }

    void WriteNews() {
        const PellixMoviesManager& movies = *PellixMoviesManager::Instance();
        if (!movies.HasNotPlayedMovieToday()) return Write(NoMovieText(), redColor);
        const int nextHour = SaveRecord().GameHour + 1;
        // Only the first hour that has showings is announced. At 9 o'clock, showings at 10 appear
        // as opening, in green, and if there are none, those at 11 or later as being prepared, in
        // purple. In the day's last hour the loop does not run, and the text stays empty.
        for (int hour = nextHour; hour < PellixGameTimeManager::kHoursPerDay; ++hour) {
            const std::vector<int> ids = movies.GetMovieIdAtClock(hour);
            if (ids.empty()) continue;
            const bool isNext = hour == nextHour;
            return Write(
                ShowingsText(ids, Loc::GetText(isNext ? "ScrollBar_Movie_Opening" : "ScrollBar_Movie_Prepare")),
                isNext ? greenColor : purpleColor);
        }
    }

    void Write(const std::string& text, Color color) {
        infoText->SetText(text);
        infoText->SetColor(color);
    }

    Color greenColor{0, 1, 0, 1}, purpleColor{1, 0, 1, 1}, redColor{1, 0, 0, 1};
    Ref<Text> infoText;
    float initAnchoredX = 600, endAnchoredX = -7400;
    FIELDS(greenColor, purpleColor, redColor, infoText, initAnchoredX, endAnchoredX);
    Tween scroll;
};

REGISTER_COMPONENT(PellixMovieScheduleInfoBar);

}  // namespace Pellix
