#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// One pane of the collection book, which is a list.
class CollectTab : public Component, public ListSource {
public:
    // Rebuilds the list and shows its top.
    virtual void OnPageOpen() = 0;

protected:
    void OnCreate() override { recyclingList->SetSource(this); }

    Ref<RecyclingList> recyclingList;

private:
    FIELDS(recyclingList);
};

// The collection book: movies, S+ movies, elite managers and collection items, a tab for each.
class PellixCollectPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnClose() override;
    void OnBtnClicked(int index);

    // Swings between 0 and 1. Every up-arrow follows it, so that they move in step.
    static inline float UpdateTipAnimPosition = 0;

private:
    static constexpr int kNoTab = -1;

    void OnCreate() override;
    void OnUpdate() override;
    void ChangeMode(int value);

    Ref<Button> btnInfo, btnClose;
    std::vector<Ref<Button>> btnTags;
    std::vector<Ref<CollectTab>> panes;
    float updateTipAnimDuration = 0.6f;
    FIELDS(btnInfo, btnClose, btnTags, panes, updateTipAnimDuration);

    int mode = kNoTab;
    float tipPhase = 0;
};

}  // namespace Pellix
