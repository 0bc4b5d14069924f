#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// Calls back at a fixed interval of real time, for as long as it is shown.
class UIRefresh : public Component {
public:
    void SetRefreshTime(float seconds) { duration = seconds; }
    void SetCallback(Callback<> value) { callback = std::move(value); }
    void SetRefreshing(bool value) { refreshing = value; }

private:
    void OnEnable() override { timer = 0; }
    void OnUpdate() override;

    float duration = 3.5f;
    bool refreshing = true;
    FIELDS(duration, refreshing);

    Callback<> callback;
    float timer = 0;
};

}  // namespace PellixQuenby
