#pragma once

#include <vector>

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixScreeningRoomClockCellItem;
struct PellixScreeningRoomInfo;

// One screening room's day: its name, its prices and its 24 hours.
class PellixMovieScheduleClockPanel : public CellView {
public:
    void SetData(int roomIndex);
    void RefreshCellView() override;

protected:
    const PellixScreeningRoomInfo& Room() const;

private:
    Ref<Text> screeningRoomNameText, screeningRoomTicketPriceText, screeningRoomDailyIncomeText;
    FIELDS(screeningRoomNameText, screeningRoomTicketPriceText, screeningRoomDailyIncomeText);

    int screeningRoomIndex = 0;
    std::vector<Ref<PellixScreeningRoomClockCellItem>> clockCells;
};

// Room panels side by side, one in view, with a numbered tab for each room and an arrow on either side.
// Tabs, arrows and swipes only ask for a room; its page decides.
class RoomStrip : public Component, public ListSource, public DragHandler {
public:
    // The rooms that have a panel. The cinema's others get a locked tab.
    void Load(std::vector<int> roomIndices);
    void Show(int roomIndex, bool glides = true);
    void RefreshPanels() const { list->RefreshActiveCellViews(); }
    void SetRedDot(int roomIndex, bool on) const;

    int GetNumberOfCells(RecyclingList&) override { return Count(rooms); }
    float GetCellViewSize(RecyclingList&, int) override { return list->ViewportSize(); }
    Ref<CellView> GetCellView(RecyclingList&, int position) override;

    void OnBeginDrag(const PointerEvent&) override { isSwiping = !list->IsTweening(); }
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

    Signal<int> onRoomChosen;

private:
    struct TabLook {
        Sprite sprite;
        Vec2 size;
        float fontSize = 0;
        Color color;
        FIELDS(sprite, size, fontSize, color);
    };

    void OnCreate() override;
    void Step(int positions) const;
    void RefreshScreeningRoomNavigation() const;

    Ref<RecyclingList> list;
    Template panelTemplate;
    std::vector<Ref<Button>> tagBtns;
    Ref<Button> lastRoomBtn, nextRoomBtn;
    TabLook selectedTab, otherTab;
    Easing snapTweenType = Easing::OutQuad;
    float snapTweenTime = 0.2f;
    FIELDS(list, panelTemplate, tagBtns, lastRoomBtn, nextRoomBtn, selectedTab, otherTab, snapTweenType, snapTweenTime);

    std::vector<int> rooms;
    int selectBtnIndex = 0;
    bool isSwiping = false;
};

}  // namespace Pellix
