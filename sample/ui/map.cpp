/*
 * Builds the map: a camera looks straight down on a flat picture of the city and draws into one
 * texture, which the small map on the HUD and the full map's page both show. AddMap makes the
 * camera first, then the MiniMap, and hands it the plane, the marks, the player and both views,
 * since later steps read what earlier ones set. The marks are objects in the world, while the
 * legend, the aim and the buttons are widgets on the page. MarkPlaces finds the marks' parent by
 * its path, Map/Marks, so those two names must stay.
 */
#include "sample/ui/map.h"

#include "engine/animation/animator.h"
#include "engine/input/key_bindings.h"
#include "engine/reflect/enum.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/texture_view.h"
#include "game/camera_input/widgets/touch_pad.h"
#include "game/marks/map/map_legend_manager.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/marks/map/mark_mini_map_config.h"
#include "game/marks/map/mini_map.h"
#include "game/marks/map/touch_pad_for_user_mark.h"
#include "game/marks/map/world_space_for_mini_map.h"
#include "game/marks/map/zoom_pinch.h"
#include "game/player/player.h"
#include "sample/city/places.h"
#include "sample/kit/clip_builder.h"
#include "sample/kit/layers.h"
#include "sample/kit/machine_builder.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/map_marks.h"
#include "sample/ui/map_picture.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr int kViewPixels = 512;  ///< of the picture that the map camera draws, on each side
constexpr float kCameraFarClip = 300;
// The map camera's background, seen wherever its view passes the edge of the city's picture.
constexpr Color kUnmapped = Color::Hex(0x1D3B2A);

constexpr float kHudMapTop = 200;
constexpr float kHudMapSide = 240;
constexpr float kHudMapLeft = 36;
constexpr float kHudMapRim = 6;
constexpr float kPlayerIconSide = 38;

constexpr float kFullMapSide = 1000;
constexpr Vec2 kFullMapOffset{-240, 0};
/// The full map's drag pad follows the finger: the pad counts the screen's long side, the map its own width.
constexpr float kFullMapDrag = 1920 / kFullMapSide;
constexpr float kWheelZoom = 12;  ///< of the zoom axis for a notch

constexpr float kIconMetres = 40;
constexpr float kArrowMetres = 22;
constexpr float kPlayerMarkMetres = 34;
constexpr float kUserMarkMetres = 36;
constexpr float kPlayerMarkLift = 3;  ///< metres above the other icons
constexpr float kUserMarkLift = 4;

constexpr int kSignPixels = 128;
constexpr Vec2 kMiddle{50, 50};

/// The city's landmarks, which the map marks with an arrow at the small map's rim while they lie beyond it.
struct Landmark {
    Vec3 Place;
    MapPlace Kind;
};

const Landmark kLandmarks[] = {
    {places::kGarage.Position, MapPlace::Garage},
    {places::kTowerCentre, MapPlace::Tower},
    {places::kHelipad.Position, MapPlace::Helipad},
};

/// The legend's lines run down two columns.
constexpr int kLegendColumns = 2;
constexpr Vec2 kLegendRow{320, 52};
constexpr float kLegendTitle = 80;
constexpr float kLegendMargin = 16;
constexpr float kLegendSign = 40;

// An arrowhead with its tip at the top, (50, 94), and a notch cut into its base up to (50, 30).
// The player's icon and the rim's arrow share it, so a change here alters both.
Shape Pointer() {
    return Shape::Polygon({{50, 94}, {84, 10}, {50, 30}, {16, 10}});
}

// The ink shape, grown by 5, goes down first and shows round the inner one as an outline; in the
// other order it would cover it. The inner shape is given no colour here: the small map and the
// player's mark both tint it with the accent.
Sprite& PlayerSprite() {
    return PaintedSprite("MapPlayer", kSignPixels, kSignPixels,
                         [](Painter& painter) { painter.Fill(Pointer().Grown(5), kInk).Fill(Pointer()); });
}

/// A soft wedge from the middle, opening upwards, for the part of the map that the camera sees.
Sprite& ViewConeSprite() {
    return PaintedSprite("MapViewCone", kSignPixels, kSignPixels, [](Painter& painter) {
        // The wedge opens 45 to each side at a height of 50, about 84 degrees in all, and the disc
        // rounds its far edge at 46 from the middle, just inside the square.
        const Shape wedge = Shape::Polygon({{50, 50}, {5, 100}, {95, 100}}) & Shape::Disc(kMiddle, 46);
        painter.Fill(wedge, Color::White(), 6);
    });
}

}  // namespace

// Takes its texture from the map camera, so MiniMapCamera and that camera's Target must be set
// before the call. One surface carries all the input: the drag pad feeds the two scroll axes that
// MiniMap names, the second pad takes the taps, and ZoomPinch takes the pinches.
Object& AddMapView(Object& page, MiniMap& map) {
    auto& picture =
        AddWidget(page, "View", Centred(kCentre, kFullMapOffset, Vec2::One() * kFullMapSide)).Add<TextureView>();
    picture.Texture = map.MiniMapCamera->Target;
    picture.StopsPointers = true;
    Object& surface = picture.Host();
    auto& drag = surface.Add<TouchPad>();
    drag.ControlType = ControlStyle::Look;
    drag.Sensitivity = kFullMapDrag;
    drag.HorizontalAxisName = MiniMap::HorizontalScrollAxis;
    drag.VerticalAxisName = MiniMap::VerticalScrollAxis;
    auto& taps = surface.Add<TouchPadForUserMark>();
    taps.MainRect = surface.Get<Widget>();
    taps.miniMap = map;
    surface.Add<ZoomPinch>();
    return surface;
}

// Nothing is connected here: the caller gets the button to connect and the caption to hand on, as
// AddFullMap does. Both are references to widgets on the page, so they must not be used once the
// page is gone.
PointButton AddSetPointButton(Object& page, Area area) {
    Button& button = AddButton(page, "SetPoint", area, {}, {}, kAccent);
    Object& face = button.Face->Host();
    AddIcon(face, Centred(kLeft, {64, 0}, {72, 72}), Icon::Pin, kInk);
    Label& caption = AddLabel(face, "Caption", Inset(116, 0, 24, 0), std::string(MiniMap::kSetAPoint),
                              {.Size = 40, .Tint = kInk, .Alignment = kLeft});
    return {button, caption};
}

namespace {

Sprite& RimArrowSprite() {
    return PaintedSprite("MapArrow", kSignPixels, kSignPixels, [](Painter& painter) {
        painter.Fill(Pointer().Grown(6), kDimText.Shaded(0.4f)).Fill(Pointer());
    });
}

// Unlike the two arrows, the pin has its colour painted in, as AddUserMark sets no tint on the
// renderer.
Sprite& PinSprite() {
    return PaintedSprite("MapPin", kSignPixels, kSignPixels, [](Painter& painter) {
        painter.Fill(IconShape(Icon::Pin).Grown(5), kInk).Fill(IconShape(Icon::Pin), kAccent);
    });
}

// Appends an entry to the shared bindings on every run, so a second run would leave two for the
// wheel. The filler is empty and the entry is added after the lookup, so it lands in the list
// whether the asset was there before or is new.
void BindZoomToWheel() {
    auto& bindings = SharedAsset<KeyBindings>(std::string(KeyBindings::kPath), [](KeyBindings&) {});
    // The wheel turned away zooms in, as fingers moving apart do.
    bindings.Axes.push_back(
        {.Axis = std::string(MiniMap::ZoomAxis), .Motion = MouseMotion::Wheel, .Scale = -kWheelZoom});
}

Object& AddWorldSpace(Object& map) {
    Object& area = map.CreateChild("WorldSpace");
    // Placed after the widget comes, which puts a widget outside any canvas at its offset.
    Widget& rectangle = area.Add<Widget>();
    // The turn of 90 degrees about X lays the widget flat on the ground, facing the camera that
    // looks down on it.
    area.SetLocalPose(MiniMap::kMapPlanePosition, Quat::Euler(90, 0, 0));
    rectangle.SetSize(Vec2::One() * MiniMap::kMapPlaneSide * MiniMap::kMapPlaneScale);
    // The offset repeats the pose's own X and Y, so that placing the widget by its offset leaves
    // it where it is.
    rectangle.SetOffset(area.LocalPosition().XY());
    area.Add<WorldSpaceForMiniMap>();
    return area;
}

// With light and fog off, the picture shows its own colours, whatever the scene's lighting and the
// camera's distance.
Material& PlaneMaterial(const Object& city) {
    return SharedAsset<Material>("Map/Plane", [&](Material& material) {
        material.Lit = material.Fogged = false;
        material.Values.Slot().Texture = CityMapPicture(city);
    });
}

// The lift and the turn belong to the pin, a child, so the mark itself can be moved to a point and
// switched on without touching them. It starts switched off, as no point is set yet.
Object& AddUserMark(Object& map) {
    Object& mark = map.CreateChild("UserMark");
    Object& pin = mark.CreateChild("Pin", {0, kUserMarkLift, 0}, Quat::Euler(90, 0, 0));
    pin.SetLocalScale(Vec3::One() * kUserMarkMetres);
    // The map camera draws this layer alone, so on another one the pin would not appear on the
    // map.
    pin.SetLayer(layers::kMiniMap);
    auto& sprite = pin.Add<SpriteRenderer>();
    sprite.Sprite = PinSprite();
    sprite.Shadow = ShadowCasting::None;
    mark.SetActive(false);
    return mark;
}

MarkForMiniMap& AddPlayerMark(Object& map) {
    auto& mark = map.CreateChild("PlayerMark").Add<MarkForMiniMap>();
    mark.IconImage = PlayerSprite();
    mark.Color = kAccent;
    mark.IconScale = kPlayerMarkMetres;
    // The 3 metres lie between the 2.5 that MarkPlaces gives the places' marks and the 4 of the
    // user's pin.
    mark.SortLayer = kPlayerMarkLift;
    return mark;
}

/// The settings of a landmark's mark, which its line in the legend shares.
MarkMiniMapConfig& LandmarkPreset(const Landmark& landmark) {
    const MapPlaceLook& look = LookOf(landmark.Kind);
    return SharedAsset<MarkMiniMapConfig>(std::string("Map/Marks/") + look.Name, [&](MarkMiniMapConfig& preset) {
        // The sign has to come from SignOf: the search for places that are marked already compares
        // a mark's image with that very sprite.
        preset.icon = SignOf(landmark.Kind);
        preset.arrowIcon = RimArrowSprite();
        preset.iconColor = look.Colour;
        preset.iconScale = kIconMetres;
        preset.arrowScale = kArrowMetres;
    });
}

// Copies the settings through the preset's accessors, including those that LandmarkPreset does not
// set, such as the arrow's turning, which keep the config's own defaults. The parent is created
// without an offset, so a landmark's place in the world serves as its local one.
void AddLandmarks(Object& map) {
    Object& marks = map.CreateChild("Marks");
    for (const Landmark& landmark : kLandmarks) {
        const MarkMiniMapConfig& preset = LandmarkPreset(landmark);
        auto& mark = marks.CreateChild(LookOf(landmark.Kind).Name, landmark.Place).Add<MarkForMiniMap>();
        mark.IconImage = preset.Icon();
        mark.ArrowImage = preset.ArrowIcon();
        mark.RotateArrow = preset.RotateArrow();
        mark.FullMapArrow = preset.FullMapArrow();
        mark.NotFullMapVisibleRange = preset.NotFullMapVisibleRange();
        mark.Color = preset.IconColor();
        mark.IconScale = preset.IconScale();
        mark.ArrowScale = preset.ArrowScale();
        mark.SortLayer = preset.SortLayer();
    }
}

/// What each kind of mark on the map stands for, beside the map: a line for every kind, with its sign.
void AddLegend(Object& page) {
    // Rounds up, so that an odd kind still gets a row: 19 kinds in two columns make (19 + 1) / 2 =
    // 10 rows, and a panel 672 wide and 616 high.
    const int rows = (engine::Count(MapPlaces()) + kLegendColumns - 1) / kLegendColumns;
    const Vec2 size{kLegendRow.x * kLegendColumns + 2 * kLegendMargin,
                    kLegendTitle + kLegendRow.y * static_cast<float>(rows) + kLegendMargin};
    Object& legend = AddPanel(page, "Legend", Pinned(kRight, {-24, 90}, size), kGlass);
    legend.Add<MapLegendManager>();
    AddText(legend, "Title", Pinned(kTop, {0, -14}, {size.x - 40, 56}), "ON THE MAP", {36, kAccent});
    for (int i = 0; i < engine::Count(MapPlaces()); ++i) {
        const MapPlaceLook& look = engine::At(MapPlaces(), i);
        // One column fills before the next begins: with 10 rows, item 12 goes to column 1, row 2,
        // at (336, -184). The division must be done in whole numbers, before the cast, or the
        // lines would drift sideways down the column.
        const Vec2 place{kLegendMargin + kLegendRow.x * static_cast<float>(i / rows),
                         -kLegendTitle - kLegendRow.y * static_cast<float>(i % rows)};
        Object& row = AddWidget(legend, look.Name, Pinned(kTopLeft, place, kLegendRow));
        AddImage(row, "Sign", Centred(kLeft, {kLegendSign / 2 + 4, 0}, Vec2::One() * kLegendSign), SignOf(look.Kind),
                 look.Colour);
        AddText(row, "Caption", Inset(kLegendSign + 18, 0, 8, 0), look.Caption, {.Size = 27, .Alignment = kLeft});
    }
}

// Shows the same texture as the full map's view, so one camera serves both. The rim of 6 leaves a
// picture 228 wide in the frame of 240, and the cone and the player's icon are children of that
// picture, so they stay centred on it.
void AddHudMap(MiniMap& map, Texture& view) {
    Object& frame = AddPanel(Sheet(HudSheet::Displays), "MiniMap",
                             Pinned(kTopLeft, {kHudMapLeft, -kHudMapTop}, Vec2::One() * kHudMapSide), kGlass);
    auto& picture = AddWidget(frame, "View", Filling(kHudMapRim)).Add<TextureView>();
    picture.Texture = view;
    map.VisibleAreaImage = AddImage(picture.Host(), "VisibleArea", Filling(), ViewConeSprite(), kArmor.WithAlpha(0.4f));
    map.PlayerIcon = AddImage(picture.Host(), "Player", Centred(kCentre, {}, Vec2::One() * kPlayerIconSide),
                              PlayerSprite(), kAccent);
}

// Swells the aim to 1.3 times its size and back once a second in the state Target; the state Still
// has no clip. Real time keeps the pulse going while the game's own clock is stopped.
Animator& AddAimPulse(Object& aim) {
    auto& pulse = SharedAsset<AnimationClip>("UI/Animation/MapTarget", [](AnimationClip& clip) {
        ClipBuilder(clip, 1).Looping().Scale("", {{0, Vec3::One()}, {0.5f, Vec3::One() * 1.3f}, {1, Vec3::One()}});
    });
    auto& animator = aim.Add<Animator>();
    animator.Clock = AnimatorClock::RealTime;
    animator.SetMachine(SharedAsset<StateMachine>("UI/Animation/MapAim", [&](StateMachine& machine) {
        MachineBuilder(machine).State("Still").State("Target", pulse);
    }));
    return animator;
}

void AddFullMap(MiniMap& map) {
    Image& page = AddImage(GameCanvas(), "FullMap", Filling(), nullptr, kVeil);
    // The veil fills the whole canvas, so a touch beside the map stops here and does not reach the
    // HUD beneath.
    page.StopsPointers = true;

    Object& surface = AddMapView(page.Host(), map);
    // Turns metres into units of the page. An orthographic size is half the view's height, so
    // twice that size spans the 1000 units of the map: with a size of 200, an offset of 20 would
    // give 20 / 400 * 1000 = 50.
    const float aimLift = MiniMap::kAimMarkOffset.z / (2 * MiniMap::FullMapOrthographicSize) * kFullMapSide;
    Image& aim = AddIcon(surface, Centred(kCentre, {0, aimLift}, {64, 64}), Icon::Crosshair, kAccent);
    aim.Host().SetName("Aim");
    map.TargetPoint = aim.Host();
    map.TargetAnimation = AddAimPulse(aim.Host());

    AddLegend(page.Host());
    const PointButton setPoint = AddSetPointButton(page.Host(), Pinned(kBottomRight, {-60, 60}, {620, 120}));
    map.currentStateCheckingMapTxt = setPoint.caption;
    setPoint.button.Clicked.Connect(map, &MiniMap::OnClickSetAPoint);

    Button& close = AddButton(page.Host(), "Close", Pinned(kTopRight, {-48, -44}, {130, 110}), Icon::Close);
    // Closing needs both connections: this one tells the map of the change, while the next only
    // switches the page off.
    close.Clicked.Connect(map, &MiniMap::ChangeMapSize, false);
    close.Clicked.Connect(page.Host(), &Object::SetActive, false);
    page.Host().SetActive(false);
}

}  // namespace

void AddMap(const Object& city) {
    BindZoomToWheel();
    Texture& view =
        SharedAsset<Texture>("Map/View", [](Texture& texture) { texture.Resize(kViewPixels, kViewPixels); });
    Object& root = Object::Create("Map");

    Object& rig = root.CreateChild("MiniMap");
    auto& camera = rig.CreateChild("Camera", {}, Quat::Euler(90, 0, 0)).Add<Camera>();
    camera.Orthographic = true;
    camera.FarClip = kCameraFarClip;
    camera.Target = view;
    camera.Clear = ClearMode::SolidColor;
    camera.Background = kUnmapped;
    camera.Layers = LayerMask::Of({layers::kMiniMap});

    auto& map = rig.Add<MiniMap>();
    // Must be set before AddFullMap, whose view reads its texture through MiniMapCamera.
    map.MiniMapCamera = camera;
    map.WorldSpace = AddWorldSpace(root).Get<Widget>();
    map.minimapMat = PlaneMaterial(city);
    map.MapTexture = CityMapPicture(city);
    map.Target = FindInScenes<Player>()->Host();
    map.GameCamera = Camera::Main()->Host();
    map.UserMark = AddUserMark(root);
    map.PlayerMark = AddPlayerMark(root);
    AddLandmarks(root);
    AddHudMap(map, view);
    AddFullMap(map);
}

}  // namespace sample::ui
