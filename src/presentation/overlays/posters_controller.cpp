#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/core/random.h"
#include "engine/render/world_text.h"
#include "engine/scene/registry.h"
#include "simulation/movies/movies_manager.h"

namespace Pellix {

// Hangs posters of movies that the player owns in the pictures below it. With none, they stay as authored.
class PellixPostersController : public Component {
    void OnStart() override {
        const std::vector<int>& owned = PellixMoviesManager::Instance()->UnlockedMovieIds;
        if (owned.empty()) return;
        for (const Ref<SpriteRenderer>& poster : Object().GetComponentsInChildren<SpriteRenderer>()) {
            const auto& movie = TableManager::TbMovies().GetById(owned[Random::Effects().Range(0, Count(owned))]);
            poster->SetSprite(UIConfig::Instance()->GetSpriteByName(movie.PreviewIconName));
        }
    }
};

REGISTER_COMPONENT(PellixPostersController);

}  // namespace Pellix
