#include "game/camera_input/touch/gestures.h"

#include "engine/reflect/description.h"
#include "engine/ui/gui.h"

namespace game::touch {

using engine::DynamicValue;

namespace {

constexpr int kGesturePriority = 2;
constexpr float kSmoothingRate = 10;
constexpr float kZoomPerPixel = 0.01f;
constexpr float kRotationPerRadian = 20;

constexpr int kSureOperations = 4;
constexpr int kMostOperations = 20;
constexpr float kOperationDecaySeconds = 0.1f;
constexpr float kSameWayCosine = 0.8f;
constexpr float kOpposedSeconds = 1;

}  // namespace

ENGINE_TYPE(Zoom);
ENGINE_TYPE(Rotate);
ENGINE_TYPE(Pan);

Gesture::Gesture() {
    Side = ControlSide::Arbitrary;
    Priority = kGesturePriority;
}

void Gesture::Describe(Description<Gesture>& type) {
    type.Extends<BaseControl>().Field("Sensitivity", &Gesture::Sensitivity);
}

std::optional<Vec2> Gesture::Span(const TouchProcessor& fingers) const {
    std::optional<Vec2> first;
    for (const SimTouch& finger : fingers.GetTouches()) {
        if (!finger.IsActive() || !Contains(finger.StartPosition)) continue;
        if (first) return finger.Position - *first;
        first = finger.Position;
    }
    return std::nullopt;
}

void Gesture::DrawArea(std::string_view label) const {
    engine::Gui::Box(Area(), label);
}

DynamicValue::Map Gesture::SerializeJSON() const {
    DynamicValue::Map control = BaseControl::SerializeJSON();
    control.emplace_back("Sensitivity", Sensitivity);
    return control;
}

void Gesture::DeserializeJSON(const DynamicValue& control) {
    BaseControl::DeserializeJSON(control);
    Sensitivity = control.At("Sensitivity").AsFloat();
}

void Zoom::Describe(Description<Zoom>& type) {
    type.Extends<Gesture>().Field("ReverseZoom", &Zoom::ReverseZoom);
}

void Zoom::GameUpdate(const TouchProcessor& fingers) {
    const auto span = Span(fingers);
    if (!span) {
        lastDistance_.reset();
        zoomDelta_ = 0;
        return;
    }
    const float before = lastDistance_.value_or(span->Length());
    lastDistance_ = engine::Lerp(before, span->Length(), kSmoothingRate * Time::Delta());
    zoomDelta_ = (before - *lastDistance_) * kZoomPerPixel * (ReverseZoom ? -Sensitivity : Sensitivity);
}

DynamicValue::Map Zoom::SerializeJSON() const {
    DynamicValue::Map control = Gesture::SerializeJSON();
    control.emplace_back("ReverseZoom", ReverseZoom);
    return control;
}

void Zoom::DeserializeJSON(const DynamicValue& control) {
    Gesture::DeserializeJSON(control);
    ReverseZoom = control.At("ReverseZoom").AsBool();
}

void Rotate::GameUpdate(const TouchProcessor& fingers) {
    const auto span = Span(fingers);
    const float radians = span && lastSpan_ ? engine::ToRadians(SignedAngle(*lastSpan_, *span)) : 0;
    rotateAngle_ = radians * kRotationPerRadian * Sensitivity;
    lastSpan_ = span;
}

void Pan::Describe(Description<Pan>& type) {
    type.Extends<Gesture>().Field("DoublePan", &Pan::DoublePan);
}

std::optional<Vec2> Pan::PanPosition() const {
    return IsActive() && operations_ >= kSureOperations ? std::optional(panPosition_) : std::nullopt;
}

void Pan::GameUpdate(const TouchProcessor& fingers) {
    UpdateConfidence();
    const SimTouch& first = fingers.GetTouch(0);
    const SimTouch& second = fingers.GetTouch(1);
    TakeAndDropFingers(first, second);
    if (!IsActive()) return;

    const Vec2 point = touchIndex_ != kNoFinger ? first.Position : second.Position + offset_;
    operating_ = point != panPosition_;
    panPosition_ = point;
    if (touchIndex_ == kNoFinger || touchIndexAux_ == kNoFinger) {
        operations_ = kSureOperations;
    } else if (DoublePan) {
        CompareFingers(first, second);
    } else {
        operations_ = 0;
    }
}

void Pan::UpdateConfidence() {
    if (!IsActive()) {
        operationTimer_ = 0;
        operations_ = 0;
        return;
    }
    if (operating_) operations_ = std::min(operations_ + 1, kMostOperations);
    operationTimer_ += Time::Delta();
    if (operationTimer_ > kOperationDecaySeconds) {
        operationTimer_ = 0;
        operations_ = std::max(operations_ - 1, 0);
    }
    negTimeout_ -= Time::Delta();
    if (negTimeout_ > 0) operations_ = 0;
}

void Pan::TakeAndDropFingers(const SimTouch& first, const SimTouch& second) {
    const auto isLifted = [](const SimTouch& finger) {
        return finger.Status == TouchStatus::End || !finger.IsActive();
    };
    if (isLifted(first) && touchIndex_ != kNoFinger) {
        touchIndex_ = kNoFinger;
        offset_ = first.Position - second.Position;
    }
    if (isLifted(second)) touchIndexAux_ = kNoFinger;

    if (!Contains(first.StartPosition)) return;
    if (first.Status == TouchStatus::Start) touchIndex_ = 0;
    if (second.Status == TouchStatus::Start) touchIndexAux_ = 1;
    if (first.Status == TouchStatus::Start || second.Status == TouchStatus::Start) RestartFrom(first, second);
}

void Pan::CompareFingers(const SimTouch& first, const SimTouch& second) {
    const float catchUp = negTimeout_ > 0 ? 1 : kSmoothingRate * Time::Delta();
    start0_ = Lerp(start0_, first.Position, catchUp);
    start1_ = Lerp(start1_, second.Position, catchUp);

    const float agreement = Dot((first.Position - start0_).Normalized(), (second.Position - start1_).Normalized());
    if (agreement < kSameWayCosine) operating_ = false;
    if (agreement < 0) negTimeout_ = kOpposedSeconds;
    if (operations_ == 0) RestartFrom(first, second);
}

void Pan::RestartFrom(const SimTouch& first, const SimTouch& second) {
    start0_ = first.Position;
    start1_ = second.Position;
    offset_ = {};
}

DynamicValue::Map Pan::SerializeJSON() const {
    DynamicValue::Map control = Gesture::SerializeJSON();
    control.emplace_back("DoublePan", DoublePan);
    return control;
}

void Pan::DeserializeJSON(const DynamicValue& control) {
    Gesture::DeserializeJSON(control);
    DoublePan = control.At("DoublePan").AsBool();
}

}  // namespace game::touch
