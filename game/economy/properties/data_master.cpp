/*
 * Records the server time from which each property's current income period runs. A stamp begins as
 * a request to the time service; a routine waits for the reply, converts it to local time, then
 * commits the payment, the stamp and the list of names together. That list lives both in memory
 * and in the profile, and the two copies must agree, because deletion finds the stamps through it.
 */
#include "game/economy/properties/data_master.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/description.h"
#include "engine/scene/time.h"
#include "engine/services/server_time.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/economy/properties/date_master.h"
#include "game/economy/properties/request_prototype.h"

namespace game {

// The constant exists only to make this call during static initialisation, before there is any
// component.
[[maybe_unused]] static const bool kProgressKept = BaseProfile::KeepsProgress(&DataMaster::DeleteAllPropertys);

ENGINE_TYPE(DataMaster);

void DataMaster::Describe(Description<DataMaster>&) {}

void DataMaster::OnCreate() {
    RegisterIfFirst();
    _listOfProperty = BaseProfile::ResolveArray<std::string>(kSavedPropertyArray);
}

engine::DateTime DataMaster::UnixTimeStampToDateTime(double unixTimeStamp) {
    // Dividing the rounded double keeps the fraction of a second: 1500 ms becomes 1.5 s.
    const engine::DateTime utc = engine::ServerTime::Epoch().PlusSeconds(std::round(unixTimeStamp) / 1000);
    return engine::Calendar::ToLocal(utc);
}

void DataMaster::Stamp(std::string propertyName, engine::Callback<> payment) {
    _propertyName = std::move(propertyName);
    StartRoutine(Save(engine::ServerTime::Request(), std::move(payment)));
}

Routine DataMaster::Save(std::shared_ptr<const engine::WebRequest> req, engine::Callback<> payment) {
    while (!req->IsDone()) co_await engine::NextFrame();
    const std::optional<RequestPrototype> reply =
        req->Succeeded() ? RequestPrototype::Parse(req->Text()) : std::nullopt;
    if (!reply || _propertyName.empty()) co_return;

    const engine::DateTime when = UnixTimeStampToDateTime(static_cast<double>(reply->message));
    // Opened after the last wait, so the transaction is never held across frames, and it stays
    // open until the routine ends.
    const ProfileTransaction stamped;
    payment();
    BaseProfile::StoreValue(std::to_string(DateMaster::ToBinary(when)), _propertyName);
    // Each new stamp overwrites the old one under the same name, so a name is listed just once.
    if (std::ranges::find(_listOfProperty, _propertyName) == _listOfProperty.end()) {
        _listOfProperty.push_back(_propertyName);
        BaseProfile::StoreArray(_listOfProperty, kSavedPropertyArray);
    }
}

void DataMaster::DeleteAllPropertys() {
    for (const std::string& name : BaseProfile::ResolveArray<std::string>(kSavedPropertyArray)) {
        BaseProfile::ClearValue(name);
    }
    BaseProfile::ClearArray(kSavedPropertyArray);
    // The copy in memory must go too, or the next new name would write the deleted ones back to
    // the profile.
    if (const Ref<DataMaster> master = instance) master->_listOfProperty.clear();
}

}  // namespace game
