#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/bases/found_instance.h"

namespace engine {
class WebRequest;
}

namespace game {

/// Stamps a bought property with the server's time, from which its income's period runs, and keeps the names of
/// the stamps so that a new game can remove them.
class DataMaster : public Component, public FoundInstance<DataMaster> {
public:
    static constexpr std::string_view kSavedPropertyArray = "SavedPropertyArray";

    std::vector<std::string> _listOfProperty;
    /// The name under which the next stamp is stored: the property's shop name.
    std::string _propertyName;

    /// Local: the service's epoch, the start of 2022 in UTC, plus that many milliseconds.
    static engine::DateTime UnixTimeStampToDateTime(double unixTimeStamp);
    /// Waits for the reply and stores its time under `_propertyName`, making `payment` in the same commit. A failed
    /// or unreadable reply stores nothing and pays nothing.
    Routine Save(std::shared_ptr<const engine::WebRequest> req, engine::Callback<> payment = {});
    /// Asks the time service and stamps the property of that name, with the payment that the stamp records if any:
    /// income collected lands with the stamp that starts its next period, so that a kill can neither lose it nor let
    /// it be collected twice.
    void Stamp(std::string propertyName, engine::Callback<> payment = {});
    static void DeleteAllPropertys();

    static void Describe(Description<DataMaster>& type);

private:
    void OnCreate() override;
};

}  // namespace game
