/*
 * Draws one slot of a task and reports clicks on it. The frame and stars show what the slot asks
 * for, while the picture and quality icon show the chosen movie once there is one.
 */
#include "ui/management/tasks/movie_task_slot_cell_item.h"

#include "data/config/table_manager.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_base_page.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieTaskSlotCellItem);

std::string QualityFrame(MovieQualityType quality) {
    constexpr std::array kFrames{"quality_common", "quality_rare", "quality_epic", "quality_legend", "quality_liucai"};
    // Counts from quality C: C itself gives "quality_common" and two steps above it
    // "quality_epic". Values outside the range take the nearest end, so the index stays valid.
    return kFrames[std::clamp(ToInt(quality) - ToInt(MovieQualityType::C), 0, Count(kFrames) - 1)];
}

void PellixMovieTaskSlotCellItem::OnCreate() {
    // The callback is looked up at the click, so the page may set it after this runs.
    btnSlot->OnClick(this, [this] {
        PellixUIBasePage::PlayClickSound();
        onSlotSelected();
    });
}

void PellixMovieTaskSlotCellItem::SetData(const MovieTaskSlotInfo& slot) {
    const std::string frame = QualityFrame(slot.movieQualityType);
    quality_legend->SetSprite(frame);
    quality_legend02->SetSprite(frame + "02");
    quality_legend_add->SetSprite(frame + "_add");
    stars->Show(slot.movieLevel);

    // An empty slot and a movie unknown to the table are treated alike: the "_add" picture takes
    // the place of the movie's.
    const MovieData* movie = TableManager::TbMovies().GetOrDefault(slot.movieId);
    Image_icon->SetActive(movie != nullptr);
    quality_legend_add->SetActive(movie == nullptr);
    if (movie) Image_icon->SetSprite(movie->PreviewIconName);
    // A slot that asks for quality 2 but holds a movie of quality 4 shows the icon of 4, while its
    // frame stays that of 2.
    const int qualityId = movie ? movie->QualityId : ToInt(slot.movieQualityType);
    if (const MovieQualityData* quality = TableManager::TbMovieQualities().GetOrDefault(qualityId))
        quality_icon->SetSprite(quality->LetterIcon);
}

}  // namespace Pellix
