#pragma once

#include <memory>

#include "framework/ui/ui_base_page.h"

namespace PellixQuenby {
class RecordData;
}

namespace Pellix {

// At start-up, when the cloud's save is further ahead than this device's: asks which one to go on with.
class PellixCloudSaveChoosePage : public PellixUIBasePage {
public:
    void OnOpen() override;

private:
    void OnCreate() override;
    void OnLocalClick();
    void OnCloudClick();
    void Confirm(std::string_view question, void (PellixCloudSaveChoosePage::*choice)());
    void KeepLocal();
    void TakeCloud();
    void Close();

    Ref<Button> btnLocal, btnCloud;
    Ref<Text> txtMapTask, txtMapName, txtMoney, txtGem, txtMovie;
    Ref<Image> iamgeProgress;
    FIELDS(btnLocal, btnCloud, txtMapTask, txtMapName, txtMoney, txtGem, txtMovie, iamgeProgress);

    std::shared_ptr<RecordData> cloudData;
};

}  // namespace Pellix
