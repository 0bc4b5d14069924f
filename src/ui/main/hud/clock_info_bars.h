#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

struct PellixScreeningRoomInfo;

// A pooled line of the hour's takings, which slides in, slides out again and switches itself off.
class ClockInfoBar : public Component {
protected:
    void Show(const std::string& line);

private:
    void Slide(float speed, float from);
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
