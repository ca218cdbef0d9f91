/*
 * Lists the fields of the maths types, so that code which knows a value only by its address can
 * read and write it. Types marked Tuple can stand in content as bare lists without names, so the
 * order of their Field calls is part of the format: swapping two of them would misread existing
 * data. Bounds, Curve and Gradient are not tuples and keep their field names.
 */
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/gradient.h"
#include "engine/math/quat.h"
#include "engine/reflect/description.h"

namespace engine {

void Describe(Description<Vec2>& type) {
    type.Tuple().Field("x", &Vec2::x).Field("y", &Vec2::y);
}

void Describe(Description<Vec3>& type) {
    type.Tuple().Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
}

void Describe(Description<Vec4>& type) {
    type.Tuple().Field("x", &Vec4::x).Field("y", &Vec4::y).Field("z", &Vec4::z).Field("w", &Vec4::w);
}

void Describe(Description<Quat>& type) {
    type.Tuple().Field("x", &Quat::x).Field("y", &Quat::y).Field("z", &Quat::z).Field("w", &Quat::w);
}

// Each Range belongs to the field before it. Both ends are allowed, so 0 and 1 pass and 1.5 does
// not.
void Describe(Description<Color>& type) {
    type.Tuple()
        .Field("r", &Color::r)
        .Range(0, 1)
        .Field("g", &Color::g)
        .Range(0, 1)
        .Field("b", &Color::b)
        .Range(0, 1)
        .Field("a", &Color::a)
        .Range(0, 1);
}

void Describe(Description<Bounds>& type) {
    type.Field("Center", &Bounds::Center).Field("Extents", &Bounds::Extents);
}

void Describe(Description<Rect>& type) {
    type.Tuple().Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

void Describe(Description<CurveKey>& type) {
    type.Tuple()
        .Field("Time", &CurveKey::Time)
        .Field("Value", &CurveKey::Value)
        .Field("InSlope", &CurveKey::InSlope)
        .Field("OutSlope", &CurveKey::OutSlope);
}

void Describe(Description<Curve>& type) {
    type.Field("Keys", &Curve::Keys).Field("Wrap", &Curve::Wrap);
}

void Describe(Description<GradientKey>& type) {
    type.Tuple().Field("Time", &GradientKey::Time).Field("Color", &GradientKey::Color);
}

void Describe(Description<Gradient>& type) {
    type.Field("Keys", &Gradient::Keys);
}

}  // namespace engine
