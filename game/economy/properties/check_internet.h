#pragma once

#include "game/prelude.h"

namespace game {

/// Shows the property panel's content while there is a network, and its connection notice while there is none.
class CheckInternet : public Component {
public:
    Ref<Object> Another;  ///< what shows instead of the properties without a network
    Ref<Object> Propertys;
    Ref<Object> InternetConnectionPanel;

    /// True when the device has no network.
    static bool CheckInternetConnection();
    /// The retry button. Tells whether there is a network.
    bool ConnectInternet();

    static void Describe(Description<CheckInternet>& type);
};

}  // namespace game
