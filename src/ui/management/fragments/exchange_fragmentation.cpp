/*
 * Fills a shop pane from the fragment table and carries out its purchases. SetData gives each
 * row's button its quality and price, and BuyMovieFragment takes that price from the general count
 * and adds one fragment of the quality. A player who can't pay is offered the page that dismantles
 * fragments instead.
 */
#include "ui/management/fragments/exchange_fragmentation.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "ui/main/tips/tips_pop_manager.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieTaskExchangeFragmentation);
REGISTER_COMPONENT(PellixMovieTaskDescription);

namespace {

// From quality C on.
constexpr std::array kFragmentIcons{"mf_sp_c", "mf_sp_b", "mf_sp_a", "mf_sp_s"};

}  // namespace

void PellixMovieTaskExchangeFragmentation::OnCreate() {
    const auto link = [this](const Ref<Button>& button, const Template& page) {
        // The handler keeps only a reference to the page's template, so that has to outlive the
        // button; the ones passed below belong to UIConfig.
        button->OnClick(this, [&page] {
            PellixUIBasePage::PlayClickSound();
            PellixUIManager::Open(page);
        });
    };
    link(btn_jump, UIConfig::Instance()->MovieTaskResolveFragmentation);
    link(btn_help, UIConfig::Instance()->PellixMovieTaskDescription);
    link(btn_jumpToMovielist, UIConfig::Instance()->MovieListPage);
}

void PellixMovieTaskExchangeFragmentation::SetData() {
    int index = 0;
    for (const MovieFragmentsData& row : TableManager::TbMovieFragments().DataList()) {
        const Ref<RectTransform> item = items.at(index++);
        item->Find<Text>("num")->SetText(row.Exchange);
        item->Find<Button>("btn")->SetOnClick(
            this, [this, &row] { BuyMovieFragment(static_cast<MovieQualityType>(row.Rarity), row.Exchange); });
    }
}

void PellixMovieTaskExchangeFragmentation::RefreshPage() {
    textFragmentation->SetText(SaveRecord().generalDebrisCount);
}

void PellixMovieTaskExchangeFragmentation::BuyMovieFragment(MovieQualityType movieQualityType, int costNum) {
    PellixUIBasePage::PlayClickSound();
    if (SaveRecord().generalDebrisCount < costNum) {
        PageLinks::Confirm(Loc::GetText("FragmentStore_Text_InsufficientFilm"),
                           {this, [] { PellixUIManager::Open(UIConfig::Instance()->MovieTaskResolveFragmentation); }});
        return;
    }
    // Counts up from C, so C is 0 and S is 3, matching kFragmentIcons. The check comes before the
    // payment, so a quality without an icon costs nothing.
    const int rank = ToInt(movieQualityType) - ToInt(MovieQualityType::C);
    if (rank < 0 || rank >= Count(kFragmentIcons)) return;
    // The overload without a quality changes the film fragments that pay; the one with a quality
    // adds the fragment bought. Saving waits until both are done.
    SaveRecord().AddGeneralDebrisCount(-costNum);
    SaveRecord().AddGeneralDebrisCount(movieQualityType, 1);
    PellixTipsPopManager::Instance()->PopIconText(Sprite::Find(kFragmentIcons[rank]), "+1");
    PellixRecordManager::Instance()->Save();
}

}  // namespace Pellix
