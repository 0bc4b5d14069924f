#pragma once

#include <vector>

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixMovieListScrollerController;

// The player's movies as a wall of posters, by quality.
class PellixMovieListPage : public PellixUIBasePage {
public:
    static constexpr int kAllQualities = -1;

    void OnOpen() override;
    void OnClose() override;
    void OnCloseClick() override;
    void RefreshSelect(int qualityId);
    void RefreshActiveCellViews() const;

    // The movie that the detail pages show; set before they open.
    static inline int SelectMovieId = 0;

private:
    void OnCreate() override;
    void OnGetMovieClick();

    Ref<Button> closeBtn, getMovieBtn, movieInfoBtn;
    // All qualities, then one tab for each from the lowest.
    std::vector<Ref<Button>> qualityTabs;
    Ref<Text> totalMovieCountText;
    Ref<PellixMovieListScrollerController> pellixMovieListScrollerController;
    FIELDS(closeBtn, getMovieBtn, movieInfoBtn, qualityTabs, totalMovieCountText, pellixMovieListScrollerController);
};

}  // namespace Pellix
