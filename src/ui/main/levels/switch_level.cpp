#include <algorithm>

#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "framework/ui/ui_base_page.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/game_level_manager.h"
#include "ui/main/levels/cinema_standing.h"
#include "ui/main/levels/switch_level_item.h"

namespace Pellix {

// The map of all cinemas: each is followed by a stretch of road, and the last road by what is still to come.
class PellixSwitchLevel : public PellixUIBasePage, public ListSource {
public:
    void OnOpen() override {
        PellixUIBasePage::OnOpen();
        // The rewards fly to the bar, so it comes to the front.
        PellixUIManager::Open(UIConfig::Instance()->MainInfoBarPage);
        LoadData();
    }

private:
    struct PellixSwitchItemData {
        const Template& cell;
        const LevelData* levelData = nullptr;
    };

    void OnCreate() override {
        CloseWith(btn_close);
        list->SetSource(this);
    }

    void LoadData() {
        datas.clear();
        for (const LevelData& level : TableManager::TbLevels().DataList()) {
            datas.push_back({item_Unlock, &level});
            datas.push_back({itemLine});
        }
        datas.push_back({itemNull});
        list->ReloadData();
        // How to open the next cinema, while there is one to open.
        textHowToOpen->SetActive(std::ranges::any_of(TableManager::TbLevels().DataList(), [](const LevelData& level) {
            return !CinemaStanding{level}.IsOpen();
        }));
    }

    void OnLevelItemClick(int levelID) {
        PlayClickSound();
        PellixGameLevelManager::Instance()->SwitchToLevel(levelID);
    }

    int GetNumberOfCells(RecyclingList&) override { return Count(datas); }
    float GetCellViewSize(RecyclingList&, int index) override { return list->MeasureCell(datas[index].cell); }
    Ref<CellView> GetCellView(RecyclingList&, int index) override {
        const Ref<CellView> view = list->GetCellView<CellView>(datas[index].cell);
        if (const LevelData* level = datas[index].levelData)
            view.As<PellixSwitchLevelItem>()->SetData(*level, {this, &PellixSwitchLevel::OnLevelItemClick});
        return view;
    }

    Ref<Button> btn_close;
    Ref<RecyclingList> list;
    Ref<GameObject> textHowToOpen;
    Template item_Unlock, itemLine, itemNull;
    FIELDS(btn_close, list, textHowToOpen, item_Unlock, itemLine, itemNull);
    std::vector<PellixSwitchItemData> datas;
};

REGISTER_COMPONENT(PellixSwitchLevel);

}  // namespace Pellix
