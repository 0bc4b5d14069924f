#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/forward.h"
#include "framework/core/singleton.h"
#include "framework/debug/debug_log.h"

namespace PellixQuenby {

// The debug build's console: a frame-rate label, and a window of commands, errors and facts about the device.
class GMManager : public Singleton<GMManager>, public DragHandler {
public:
    NESTED_ENUM(DebugType, Instruct, Console, System, Screen, Quality, Environment);

    // Does nothing unless this is a debug build.
    static void Init();

    // Each draws its own rows of the Instruct tab, with DebugGui.
    static inline Signal<> OnDrawInstruct;

    const DebugLog& GetLog() const { return log; }

    bool WantsDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGMClick();
    void UpdateFpsLabel();
    void ExpansionGUIWindow();
    void DrawTabButton(DebugType type);
    void DrawInstruct();

    Ref<Text> fps;
    Ref<Button> gmButton;
    Ref<RectTransform> window, titleStrip;
    Ref<GameObject> windowBody;
    FIELDS(fps, gmButton, window, titleStrip, windowBody);

    DebugType debugType = DebugType::Console;
    DebugLog log;
    Ref<CanvasGroup> bgCanvas;
    double lastDisplayFPSTime = 0;
};

}  // namespace PellixQuenby
