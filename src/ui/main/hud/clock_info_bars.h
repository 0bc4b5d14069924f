#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

struct PellixScreeningRoomInfo;

// A pooled line of the hour's takings, which slides in, slides out again and switches itself off.
class ClockInfoBar : public Component {
public:
    // From the start of its slide in to the end of its slide out; it stays on a while after, out of sight.
    bool IsInView() const { return isInView; }

protected:
    void Show(const std::string& line);

private:
    void Slide(float speed, float from);

    bool isInView = false;
};

class PellixClockInfoBar_Tip : public ClockInfoBar {
public:
    void Init();
};

class PellixClockInfoBar_CinemaProfit : public ClockInfoBar {
public:
    void Init(const PellixScreeningRoomInfo& room);
};

}  // namespace Pellix
