#pragma once

#include "data/save/movie_task_record_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

class MovieStars;

// One place for a movie in a task: what it asks for, and the movie chosen.
class PellixMovieTaskSlotCellItem : public Component {
public:
    void SetData(const MovieTaskSlotInfo& slot);
    // The cover of a resting task's slots, and the highlight of the slot being filled.
    void ShowMask(bool shown) const { Mask->SetActive(shown); }
    void PlayShake() const { animShake->SetTrigger("shake"); }

    Callback<> onSlotSelected;

private:
    void OnCreate() override;

    Ref<Button> btnSlot;
    Ref<Image> quality_legend, quality_legend02, quality_legend_add, Image_icon, quality_icon;
    Ref<MovieStars> stars;
    Ref<GameObject> Mask;
    Ref<Animator> animShake;
    FIELDS(btnSlot, quality_legend, quality_legend02, quality_legend_add, Image_icon, quality_icon, stars, Mask,
           animShake);
};

// "quality_common" to "quality_liucai": the frame of a movie of that quality.
std::string QualityFrame(MovieQualityType quality);

}  // namespace Pellix
