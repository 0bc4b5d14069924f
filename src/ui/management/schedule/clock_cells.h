#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Engine {
class Animator;
}

namespace Pellix {

class MoviePoster;
class PellixMovieSchedulePage;

// One hour of a room's time table. It follows the game clock.
class PellixScreeningRoomClockCellItem : public Component {
public:
    void SetData(int roomIndex, int hour);

protected:
    virtual void OnShown(bool /*isNewlyFilled*/) {}

    int clock = 0, movieId = -1;

private:
    void OnUpdate() override;
    void FollowClock(int hour, int minute) const;

    Ref<MoviePoster> poster;
    Ref<GameObject> emptyHour, playedIcon;
    Ref<Image> playedMask;
    Ref<RectTransform> timePointer;
    Ref<Text> clockText;
    FIELDS(poster, emptyHour, playedIcon, playedMask, timePointer, clockText);

    int shownHour = -1, shownMinute = -1;
};

// The same in the editor, where a tap fills or empties it.
class PellixPellixMovieScheduleClockCellItem : public PellixScreeningRoomClockCellItem {
    void OnCreate() override;
    void OnShown(bool isNewlyFilled) override;

    Ref<GameObject> addHint, removeHint;
    Ref<Image> masteryIcon;
    Ref<Animator> setEffect;
    FIELDS(addHint, removeHint, masteryIcon, setEffect);

    Ref<PellixMovieSchedulePage> page;
};

}  // namespace Pellix
