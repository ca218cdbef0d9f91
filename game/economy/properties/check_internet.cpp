/*
 * Switches the property panel between its content and its offline notice from one connectivity
 * query, and returns the result so that callers can stop when the device is offline.
 */
#include "game/economy/properties/check_internet.h"

#include "engine/reflect/description.h"
#include "engine/services/device.h"

namespace game {

ENGINE_TYPE(CheckInternet);

void CheckInternet::Describe(Description<CheckInternet>& type) {
    type.Field("Another", &CheckInternet::Another)
        .Field("Propertys", &CheckInternet::Propertys)
        .Field("InternetConnectionPanel", &CheckInternet::InternetConnectionPanel)
        .Method("ConnectInternet", &CheckInternet::ConnectInternet);
}

bool CheckInternet::CheckInternetConnection() {
    return !engine::Device::IsOnline();
}

bool CheckInternet::ConnectInternet() {
    // The check answers true when offline, hence the negation.
    const bool online = !CheckInternetConnection();
    if (Another) Another->SetActive(!online);
    if (Propertys) Propertys->SetActive(online);
    // This line only ever opens the connection panel.
    if (!online && InternetConnectionPanel) InternetConnectionPanel->SetActive(true);
    return online;
}

}  // namespace game
