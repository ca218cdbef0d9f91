/*
 * Runs the mini map on a hand-built scene: a target to follow, a flat world rectangle, an
 * orthographic camera and marks that draw an icon or an arrow. The fixture wires the map while its
 * object is inactive and then lets it start. Tests move the target, the input axes or the map
 * itself, run frames so that the map and its marks react, and compare positions and sizes. Taps
 * are passed as world points to the map, which finds the mark lying there. The last test follows
 * such a tap through to the property panel.
 */
#include "engine/animation/animator.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/services/service_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/widget.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/properties/check_internet.h"
#include "game/economy/properties/interactive_panel_container.h"
#include "game/economy/properties/mark_for_property.h"
#include "game/marks/map/mark_button.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/marks/map/mini_map.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Object;

constexpr float kWorldWidth = 1000;
// Height of the world rectangle. Icons and arrows are expected one unit above it, at -229.
constexpr float kMapHeight = -230;

// Positions come out of rotations and float sums, so they are compared within a hundredth of a
// unit instead of exactly.
bool Near(Vec3 a, Vec3 b) {
    return Distance(a, b) < 0.01f;
}
bool Near(Vec2 a, Vec2 b) {
    return Distance(a, b) < 0.01f;
}

/// A mark that can be tapped, as the station and property marks are.
class TappableMark : public MarkForMiniMap {
public:
    int taps = 0;

    // The base call comes first because it makes the icon. The guard covers the case of no icon
    // and a repeated call, which would otherwise add a second collider and button to the same
    // icon.
    void DrawIcon() override {
        MarkForMiniMap::DrawIcon();
        if (!DrawnIcon() || DrawnIcon()->Find<MarkButton>()) return;
        DrawnIcon()->Add<engine::BoxCollider>().SetSize({2, 2, 0.01f});
        DrawnIcon()->Add<MarkButton>().Init(*this);
    }
    void MarckOnClick() override { ++taps; }
};

class MapTest : public test::EngineTest {
protected:
    MapTest() {
        std::vector<std::string> names(engine::Layers::kCount);
        // The mark layer has to carry the map's layer name before the map becomes active, so the
        // names are set ahead of everything else.
        names[MarkForMiniMap::MMLayer] = std::string(MiniMap::MiniMapLayerName);
        engine::Layers::SetNames(names);

        target_ = Object::Create("Target");
        Object& area = Object::Create("WorldSpace");
        auto& rectangle = area.Add<engine::Widget>();
        // Turned 90 degrees about x, the rectangle lies flat: its width runs along world x and its
        // height along world z. At 1000 a side around the origin, it reaches 500 each way.
        area.SetLocalPose({0, kMapHeight, 0}, Quat::Euler(90, 0, 0));
        rectangle.SetSize({kWorldWidth, kWorldWidth});
        rectangle.SetOffset(area.LocalPosition().XY());

        Object& rig = Object::Create("Map");
        // Kept inactive until every reference below is set, so that the map does not start half
        // wired. The camera looks straight down.
        rig.SetActive(false);
        auto& camera = rig.CreateChild("Camera", {}, Quat::Euler(90, 0, 0)).Add<engine::Camera>();
        camera.Orthographic = true;
        camera.FarClip = 300;
        Object& aim = Object::Create("Aim");
        aim.Add<engine::Animator>();
        map_ = &rig.Add<MiniMap>();
        map_->MiniMapCamera = camera;
        map_->WorldSpace = rectangle;
        map_->Target = target_;
        map_->UserMark = Object::Create("UserMark");
        map_->TargetAnimation = aim.Get<engine::Animator>();
        map_->currentStateCheckingMapTxt = Object::Create("Caption").Add<engine::Label>();
        rig.SetActive(true);
        RunFrames(1);
    }

    // The mark stays inactive until its images and arrow settings are in place, since it draws
    // from them once active. The template parameter lets a test add its own kind of mark in the
    // same way.
    template <class Mark = MarkForMiniMap>
    Mark& AddMark(Vec3 position, bool fullMapArrow = true, float notFullMapVisibleRange = 0) {
        Object& object = Object::Create("Mark");
        object.SetActive(false);
        object.SetPosition(position);
        auto& mark = object.Add<Mark>();
        mark.IconImage = Asset::Create<engine::Sprite>();
        mark.ArrowImage = Asset::Create<engine::Sprite>();
        mark.FullMapArrow = fullMapArrow;
        mark.NotFullMapVisibleRange = notFullMapVisibleRange;
        object.SetActive(true);
        return mark;
    }

    static bool ShowsArrow(const MarkForMiniMap& mark) { return mark.DrawnArrow() && mark.DrawnArrow()->IsActive(); }
    // Expects an icon to have been drawn, so frames must have run first. The arrow check above
    // also accepts a mark that has no arrow yet.
    static bool ShowsIcon(const MarkForMiniMap& mark) { return mark.DrawnIcon()->IsActive(); }
    Vec2 Rig() const { return map_->Host().Position().XZ(); }
    float Size() const { return map_->MiniMapCamera->OrthographicSize; }

    Ref<Object> target_;
    MiniMap* map_ = nullptr;
};

TEST_F(MapTest, AFarMarkShowsAnArrowAtTheSmallMapsRimUnlessItsRangeSaysOtherwise) {
    struct Case {
        float distance;
        bool fullMapArrow;
        float notFullMapVisibleRange;
        bool arrow;
    };
    // With fullMapArrow the distance alone decides: 200 is off the small map and gets an arrow,
    // 100 is on it and gets its icon. Without it the range decides: at a range of 150 a mark 200
    // away has no arrow, and one 140 away has.
    const Case cases[] = {
        {200, true, 0, true}, {100, true, 0, false}, {200, false, 150, false}, {140, false, 150, true}};
    for (const Case& each : cases) {
        MarkForMiniMap& mark = AddMark({0, 0, each.distance}, each.fullMapArrow, each.notFullMapVisibleRange);
        RunFrames(2);
        SCOPED_TRACE(each.distance);
        EXPECT_EQ(ShowsArrow(mark), each.arrow);
        EXPECT_EQ(ShowsIcon(mark), !each.arrow);
        if (each.arrow) {
            // The arrow keeps the mark's direction but is held 107 from the target, which stands
            // at the origin. An icon keeps the mark's own x and z.
            EXPECT_TRUE(Near(mark.DrawnArrow()->Position(), {0, kMapHeight + 1, 107}));
            EXPECT_TRUE(Near(mark.DrawnArrow()->Forward(), Vec3::Down()));
        } else {
            EXPECT_TRUE(Near(mark.DrawnIcon()->Position(), {0, kMapHeight + 1, each.distance}));
        }
        // Removed before the next case, so that each mark is alone on the map.
        mark.Host().Destroy();
    }
}

TEST_F(MapTest, TheFullMapShowsEveryIconAndThePlayersMarkTurnedAsTheTarget) {
    // At 200 this mark is beyond the small map, which makes it start with an arrow; the full map
    // then has to swap the arrow for the icon.
    MarkForMiniMap& far = AddMark({200, 0, 0});
    map_->PlayerMark = AddMark({});
    // A turn of 90 degrees about y makes the target face along positive x, which is why the icon's
    // top is compared with Vec3::Right below.
    target_->SetPose({30, 0, 40}, Quat::Euler(0, 90, 0));
    RunFrames(2);
    EXPECT_TRUE(ShowsArrow(far));

    map_->ChangeMapSize(true);
    RunFrames(2);
    EXPECT_EQ(Size(), MiniMap::FullMapOrthographicSize);
    EXPECT_FALSE(ShowsArrow(far));
    EXPECT_TRUE(ShowsIcon(far));
    EXPECT_TRUE(map_->PlayerMark->Host().IsActive());
    EXPECT_TRUE(Near(map_->PlayerMark->Host().Position(), {30, 0, 40}));
    // The icon's top points the way the target faces.
    EXPECT_TRUE(Near(map_->PlayerMark->DrawnIcon()->Up(), Vec3::Right()));

    // No frame is run here: the size and the player's mark have to change within the call itself.
    map_->ChangeMapSize(false);
    EXPECT_EQ(Size(), MiniMap::MiniMapOrthographicSize);
    EXPECT_FALSE(map_->PlayerMark->Host().IsActive());
}

TEST_F(MapTest, ZoomStaysWithinItsLimitsAndAPanPastTheBorderIsRefused) {
    engine::VirtualAxis zoom = engine::VirtualAxis::Create(std::string(MiniMap::ZoomAxis));
    map_->ChangeMapSize(true);
    // Half the world's width plus the extra border, 500 and the constant, is the widest view
    // allowed.
    const float largest = kWorldWidth / 2 + MiniMap::AdditionalBorderSize;

    // Both axis values are far larger than a single step needs, so one frame runs into the limit
    // and has to be clamped there.
    zoom.SetValue(-40);
    RunFrames(1);
    EXPECT_EQ(Size(), MiniMap::MinOrthographicSize);
    zoom.SetValue(200);
    RunFrames(1);
    EXPECT_EQ(Size(), largest);

    // Out at the border, zooming out draws the view back toward the middle; without zooming it stays.
    map_->MiniMapCamera->OrthographicSize = 550;
    map_->Host().SetPosition({1000, 0, 0});
    zoom.SetValue(0);
    engine::VirtualAxis pan = engine::VirtualAxis::Create(std::string(MiniMap::HorizontalScrollAxis));
    // A drag of -0.01 would move the view 0.01 * 2 * 550 = 11 to the right, further out from x =
    // 1000, so it is refused and x stays.
    pan.SetValue(-0.01f);
    RunFrames(1);
    EXPECT_NEAR(Rig().x, 1000, 0.001f);
    // One unit of zoom adds 10 to the size, from 550 to 560, and the view moves 10 inward, from
    // 1000 to 990. The refused drag still adds nothing.
    zoom.SetValue(1);
    RunFrames(1);
    EXPECT_NEAR(Rig().x, 990, 0.001f);
    EXPECT_EQ(Size(), 560);

    // Within the border the view follows the drag, by twice its size for a whole axis.
    map_->Host().SetPosition({});
    // The zoom must be back at 0, or the size would go on growing in the next frame. At 560 the
    // expected shift is 0.01 * 2 * 560 = 11.2.
    zoom.SetValue(0);
    RunFrames(1);
    EXPECT_NEAR(Rig().x, 0.01f * 2 * 560, 0.001f);
    pan.Remove();
    zoom.Remove();
}

TEST_F(MapTest, AShopButtonGoesThroughTheShopsOfItsKindAndTheMapTravelsThere) {
    for (int slot = 0; slot < 12; ++slot) map_->destinationOnMap.push_back(Object::Create("Shop"));
    // Slot n stands at x = 100n, so a destination's x tells which slot was chosen.
    for (int slot = 0; slot < 12; ++slot) map_->destinationOnMap[slot]->SetPosition({100.0f * slot, 0, 0});
    map_->ChangeMapSize(true);

    // Kind 1 begins at slot 4 and kind 2 at slot 8. Pressing the same button again goes on to the
    // next slot, 5, while coming back from another kind starts over at 4. Kind 3 has no slots in
    // this list of twelve and leaves the destination as it was.
    map_->ChooseShopOnClick(1);
    EXPECT_TRUE(Near(map_->targetDestination, {400, 0, 0}));
    map_->ChooseShopOnClick(1);
    EXPECT_TRUE(Near(map_->targetDestination, {500, 0, 0}));
    map_->ChooseShopOnClick(2);
    EXPECT_TRUE(Near(map_->targetDestination, {800, 0, 0}));
    map_->ChooseShopOnClick(1);
    EXPECT_TRUE(Near(map_->targetDestination, {400, 0, 0}));
    map_->ChooseShopOnClick(3);
    EXPECT_TRUE(Near(map_->targetDestination, {400, 0, 0}));

    // The speed is the distance covered in one frame, so the first frame takes the view from 0 to
    // 50. The journey ends within 10 of the destination, not necessarily on it.
    map_->speedMiniMap = 50;
    RunFrames(1);
    EXPECT_NEAR(Rig().x, 50, 0.001f);
    EXPECT_TRUE(RunUntil([&] { return !map_->isMoving; }, 1));
    EXPECT_LE(std::abs(Rig().x - 400), 10);
}

TEST_F(MapTest, ATapPutsTheUserMarkOnTheMapAndOpensTheMarkUnderIt) {
    // Only x and z come from the tapped point; the height is that of the map plane.
    map_->LocateUserMark({10, 0, 20});
    EXPECT_TRUE(map_->UserMark->IsActive());
    EXPECT_TRUE(Near(map_->UserMark->Position(), {10, MiniMap::kMapPlanePosition.y, 20}));

    TappableMark& mark = AddMark<TappableMark>({-40, 0, 0});
    RunFrames(1);
    // The tap is half a unit off in both directions and still hits, as the collider is 2 across.
    // The second tap, on the other side of the map, finds no mark and must not count.
    map_->MarkOnClick({-40.5f, 0, 0.5f});
    EXPECT_EQ(mark.taps, 1);
    map_->MarkOnClick({40, 0, 0});
    EXPECT_EQ(mark.taps, 1);
}

TEST_F(MapTest, TheSetPointButtonSetsAPointUnderTheAimAndRemovesIt) {
    // One button works as a toggle, and its caption names what the next press will do. The aim's
    // animation runs only while the point is set.
    map_->OnClickSetAPoint();
    EXPECT_TRUE(map_->isCheckingMap);
    EXPECT_EQ(map_->currentStateCheckingMapTxt->Text, "REMOVE CURRENT POINT");
    EXPECT_TRUE(Near(map_->UserMark->Position().XZ(), MiniMap::kAimMarkOffset.XZ()));
    EXPECT_TRUE(map_->TargetAnimation->IsEnabled());

    map_->OnClickSetAPoint();
    EXPECT_FALSE(map_->isCheckingMap);
    EXPECT_EQ(map_->currentStateCheckingMapTxt->Text, "SET A POINT");
    EXPECT_FALSE(map_->TargetAnimation->IsEnabled());
}

TEST_F(MapTest, APropertysMarkOpensItsPanelOnlyWithANetwork) {
    auto& check = Make<CheckInternet>("PropertyPanel");
    check.Host().Add<engine::Animator>();
    check.Another = Object::Create("Another");
    check.Propertys = Object::Create("Propertys");
    check.InternetConnectionPanel = Object::Create("Connection");
    check.InternetConnectionPanel->SetActive(false);

    Object& panel = Object::Create("InteractivePanel");
    panel.SetActive(false);
    auto& container = panel.Add<InteractivePanelContainer>();
    // Pointers to the container's own fields are listed, so the loop fills those fields and not
    // copies of them.
    for (Ref<engine::Label>* text : {&container.Income, &container.Price, &container.Period, &container.Description,
                                     &container.NameProperty, &container.Remaining}) {
        *text = panel.CreateChild("Text").Add<engine::Label>();
    }
    container.PricePanel = panel.CreateChild("PricePanel");
    container.WaitingPanel = panel.CreateChild("Waiting");

    auto& item = Make<GameItemProperty>("Loft");
    item.ShopVariables.Name = "Loft";
    item.ShopVariables.price = 500;
    item.Income = 40;
    item.Period = "12:00:00";

    Object& place = Object::Create("Property");
    place.SetActive(false);
    place.SetPosition({-40, 0, 0});
    auto& mark = place.Add<MarkForProperty>();
    mark.IconImage = Asset::Create<engine::Sprite>();
    mark.GameItemProperty = item;
    mark.PropertyPanel = check.Host();
    mark.InteracitvePanel = panel;
    place.SetActive(true);
    RunFrames(1);

    // The same tap is made twice, first offline and then online. The second has to undo the
    // offline view as well as open the panel, since nothing is reset in between.
    engine::ServiceSettings::Current().Online = false;
    map_->MarkOnClick({-40, 0, 0});
    EXPECT_TRUE(check.InternetConnectionPanel->IsActive());
    EXPECT_TRUE(check.Another->IsActive());
    EXPECT_FALSE(check.Propertys->IsActive());
    EXPECT_FALSE(panel.IsActive());

    engine::ServiceSettings::Current().Online = true;
    map_->MarkOnClick({-40, 0, 0});
    EXPECT_TRUE(panel.IsActive());
    EXPECT_TRUE(check.Propertys->IsActive());
    EXPECT_EQ(container.CurrentProperty, Ref<MarkForProperty>(mark));
    EXPECT_EQ(container.Price->Text, "500");
    EXPECT_EQ(container.Income->Text, "40");
    EXPECT_EQ(container.Period->Text, "12:00:00");
    EXPECT_TRUE(container.PricePanel->IsActive());
    EXPECT_TRUE(container.WaitingPanel->IsActive());
}

}  // namespace
}  // namespace game
