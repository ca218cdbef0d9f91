/*
 * Checks the scene editing tools: copying poses and scales between hierarchies, stripping and
 * deleting objects, placing templates, processing meshes and drawing collider outlines. The
 * helpers build small parents with evenly spaced parts and named box colliders, so that expected
 * positions can be worked out by hand. References that turn false once their object is destroyed
 * show what a tool deleted and what it kept.
 */
#include "engine/base/error.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "game/tools/scene/collider_gizmos.h"
#include "game/tools/scene/copy_position_object.h"
#include "game/tools/scene/mesh_utility.h"
#include "game/tools/scene/prefabs_setuper.h"
#include "game/tools/scene/remove.h"
#include "game/tools/scene/transform_tweaker.h"
#include "game/world/respawn/object_respawner.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;
using engine::BoxCollider;
using testing::ElementsAre;
using testing::HasSubstr;

// Positions pass through transforms and may pick up rounding errors, so they are compared by
// distance and not exactly.
MATCHER_P(IsNear, place, "") {
    return Distance(arg, place) < 1e-4f;
}

class SceneTools : public test::EngineTest {
protected:
    SceneTools() { Restart(/*editMode=*/true); }

    static Object& Parent(const std::string& name, int children, Vec3 step) {
        Object& parent = Object::Create(name);
        for (int index = 0; index < children; ++index) {
            // Counting from index + 1 keeps every part off the parent's origin: with a step of {1,
            // 0, 0}, Part0 stands at x = 1 and Part1 at x = 2.
            parent.CreateChild(fmt::format("Part{}", index), step * float(index + 1));
        }
        return parent;
    }

    // The position is relative to the parent, and the centre is an offset inside the collider's
    // own object.
    static BoxCollider& Box(Object& parent, std::string name, Vec3 position, Vec3 size, Vec3 centre) {
        auto& box = parent.CreateChild(std::move(name), position).Add<BoxCollider>();
        box.SetSize(size);
        box.SetCenter(centre);
        return box;
    }
};

TEST_F(SceneTools, PosesOfTheLeadingChildrenAndTheCollidersAreCopiedPairByPair) {
    // One side is laid out along x and the other along z, so a copied pose cannot be mistaken for
    // the old one.
    Object& from = Parent("From", 5, {1, 0, 0});
    Object& to = Parent("To", 5, {0, 0, 1});
    Box(from, "CarCollider", {7, 0, 0}, {2, 1, 4}, {0, 0.5f, 0});
    Box(from, "PedestrianCollider", {8, 0, 0}, {3, 3, 3}, {0, 1, 0});
    BoxCollider& car = Box(to, "CarCollider", {}, Vec3::One(), {});
    BoxCollider& walker = Box(to, "PedestrianCollider", {}, Vec3::One(), {});
    auto& tool = Make<CopyPositionObject>();
    tool.baseObject = from;
    tool.newOBject = to;

    tool.TranformObject_3();
    const std::vector<Ref<Object>> parts = to.Children();
    EXPECT_THAT(parts[0]->Position(), IsNear(Vec3{1, 0, 0}));
    EXPECT_THAT(parts[1]->Position(), IsNear(Vec3{2, 0, 0}));
    // Only the first two parts are copied here, so the third keeps its place at z = 3.
    EXPECT_THAT(parts[2]->Position(), IsNear(Vec3{0, 0, 3}));
    // The colliders are paired by their names, and position, size and centre all carry over.
    EXPECT_THAT(car.Host().Position(), IsNear(Vec3{7, 0, 0}));
    EXPECT_EQ(car.Size(), (Vec3{2, 1, 4}));
    EXPECT_EQ(car.Center(), (Vec3{0, 0.5f, 0}));
    EXPECT_EQ(walker.Size(), (Vec3{3, 3, 3}));
    EXPECT_THAT(walker.Host().Position(), IsNear(Vec3{8, 0, 0}));
}

TEST_F(SceneTools, TheTweakerCountsEveryTransformWhoseChildrenItVisitsOverTheWholeRun) {
    // Root > A > B > C on both sides, and the scale copied whatever the space.
    const auto chain = [](const std::string& name, float scale) {
        Object& root = Object::Create(name);
        Object* at = &root;
        for (const char* part : {"A", "B", "C"}) {
            at = &at->CreateChild(part);
            at->SetLocalScale(Vec3::One() * scale);
        }
        root.SetLocalScale(Vec3::One() * scale);
        return Ref<Object>(root);
    };
    // Each chain has four objects. Depth 0 changes the root and A, depth 1 also B, and depth 5
    // stops at the end of the chain with all 4.
    for (const auto& [depth, changed] : {std::pair{0, 2}, std::pair{1, 3}, std::pair{5, 4}}) {
        SCOPED_TRACE(depth);
        auto& tool = Make<TransformTweaker>();
        // New chains for each depth, since the earlier ones have already been scaled.
        tool.TargetTransform = chain("Target", 2);
        tool.ChangeableTransform = chain("Changeable", 1);
        tool.recursive = true;
        tool.howDeep = depth;
        tool.copyScale = true;
        tool.Tweak();
        int scaled = 0;
        // Follows the first child down to the leaf. Local scale is read because world scale would
        // multiply from level to level.
        for (Ref<Object> at = tool.ChangeableTransform; at; at = at->ChildCount() ? at->Children()[0] : nullptr) {
            scaled += at->LocalScale().x == 2;
        }
        EXPECT_EQ(scaled, changed);
    }

    auto& idle = Make<TransformTweaker>();
    // Nothing is set, so this call reports the absent transforms. The next one has both, but no
    // option for what to copy.
    idle.Tweak();
    idle.TargetTransform = idle.ChangeableTransform = idle.Host();
    idle.Tweak();
    EXPECT_TRUE(log_.Contains("Not set target transform or changable transform"));
    EXPECT_TRUE(log_.Contains("At least one option should be selected in 'what to copy'"));
}

TEST_F(SceneTools, StrippingLeavesTheBareObjectAndDeletingGoesByName) {
    auto& remove = Make<Remove>("Lamp");
    // Taken before stripping, because RemoveComponet also removes the Remove component itself and
    // the reference to it must not be used afterwards.
    Object& lamp = remove.Host();
    lamp.Add<engine::MeshRenderer>();
    lamp.Add<BoxCollider>();
    lamp.CreateChild("Bulb").Add<BoxCollider>();
    remove.SetPositions();
    EXPECT_EQ(remove.rotations.size(), 4u);
    remove.RemoveComponet();
    EXPECT_TRUE(lamp.OwnedComponents().empty());
    EXPECT_TRUE(log_.Contains("Cleared components from object successfully: Lamp"));
    // Only the object's components go, and its child stays.
    EXPECT_EQ(lamp.ChildCount(), 1);

    auto& deleter = Make<DeleteObject>("Yard");
    const Ref<Object> junk = deleter.Host().CreateChild("Junk");
    // Has the same name as its parent and goes together with it, so the deletion has to cope with
    // a match inside a match.
    const Ref<Object> nested = junk->CreateChild("Junk");
    const Ref<Object> kept = deleter.Host().CreateChild("Keep");
    deleter.ID = "Junk";
    deleter.deleteObject();
    EXPECT_FALSE(junk || nested);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTools, TemplatesArePlacedUnderHoldersAndTreesOnPlaceholders) {
    Object& prefab = Object::Create("Bench");
    Object& other = Object::Create("Statue");
    auto& setuper = Make<PrefabsSetuper>("Square");
    setuper.Prefab = prefab;
    setuper.Host().CreateChild("North", {0, 0, 10});
    // A holder with a respawner gets that respawner's own template instead of the common one, so a
    // Statue is expected here.
    setuper.Host().CreateChild("South", {0, 0, -10}).Add<ObjectRespawner>().ObjectPrefab = other;
    // Collects the children as holders, which has to happen before anything is placed.
    setuper.ReloadHolders();
    setuper.SetMeUp();
    // Copied before the second run, which replaces lastCreated with its own objects.
    const std::vector<Ref<Object>> first = setuper.lastCreated;
    setuper.SetMeUp();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_THAT(first[1]->Name(), testing::StartsWith("Statue"));
    EXPECT_THAT(first[0]->Position(), IsNear(Vec3{0, 0, 10}));
    EXPECT_EQ(setuper.Holders[0]->ChildCount(), 2);
    EXPECT_NE(setuper.lastCreated, first);
    // Removes only the second run's objects, so each holder goes from 2 back to 1.
    // DeleteAllCreatedPrefabs below also reaches the first run's.
    setuper.DeleteLastCreated();
    EXPECT_TRUE(first[0]);
    EXPECT_EQ(setuper.Holders[0]->ChildCount(), 1);
    setuper.DeleteAllCreatedPrefabs();
    EXPECT_FALSE(first[0]);
    // Each call flips the holders between on and off.
    setuper.ActivateHolder();
    EXPECT_TRUE(setuper.holdersEnabled && setuper.Holders[1]->IsSwitchedOn());
    setuper.ActivateHolder();
    EXPECT_FALSE(setuper.Holders[0]->IsSwitchedOn());

    auto& trees = Make<CreativeTree>("Park");
    trees.Host().CreateChild("Spot", {3, 0, 0}).SetLocalScale({2, 2, 2});
    trees.nameobj = "Spot";
    // With one template in the list there is no doubt which tree is placed.
    trees.Tree = {prefab};
    trees.Parent = Object::Create("Trees");
    trees.GetTranformTree();
    // Gathering again adds the same spot a second time, so two trees are placed on it, each with
    // the spot's position and scale.
    trees.GetTranformTree();
    trees.InstanceTree();
    ASSERT_EQ(trees.listNewTree.size(), 2u);
    EXPECT_EQ(trees.Parent->ChildCount(), 2);
    EXPECT_EQ(trees.listNewTree[1]->Tag(), "Tree");
    EXPECT_EQ(trees.listNewTree[1]->LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_THAT(trees.listNewTree[1]->Position(), IsNear(Vec3{3, 0, 0}));
}

TEST_F(SceneTools, MeshesAreClonedShiftedCombinedAndARealSubmeshIsAskedFor) {
    engine::MeshData mesh;
    for (const Vec3 corner : {Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 0, 0}}) {
        mesh.Vertices.push_back(
            {.Position = corner, .Normal = {0, 0, -1}, .Uv = {0.25f, 0.5f}, .Color = {9, 9, 9, 255}});
    }
    mesh.Indices = {0, 1, 2};

    const engine::MeshData shifted = MeshUtility::UVShift(mesh, {2, 2}, {0.5f, 0});
    // The scale is applied before the offset: 0.25 * 2 + 0.5 = 1 and 0.5 * 2 + 0 = 1. The source
    // mesh keeps its own coordinates.
    EXPECT_EQ(shifted.Vertices[0].Uv, (Vec2{1, 1}));
    EXPECT_EQ(mesh.Vertices[0].Uv, (Vec2{0.25f, 0.5f}));
    // The shifted copy does not carry the vertex colours over. CloneMesh keeps them when asked to.
    EXPECT_NE(shifted.Vertices[0].Color.R, 9);
    EXPECT_EQ(MeshUtility::CloneMesh(mesh, {.cloneUv = false, .cloneColor = true}).Vertices[0].Color.R, 9);

    const engine::Mat4 moved = engine::Mat4::Compose({0, 0, 5});
    const std::vector<engine::MeshData> both = {mesh, mesh};
    const engine::MeshData combined = MeshUtility::CombineMeshes(both, moved);
    // The second mesh's indices move up by the first one's 3 vertices, so 0, 1, 2 become 3, 4, 5.
    EXPECT_THAT(combined.Indices, ElementsAre(0, 1, 2, 3, 4, 5));
    // Vertex 4 is the second mesh's vertex 1, moved from {0, 1, 0} by 5 along z.
    EXPECT_THAT(combined.Vertices[4].Position, IsNear(Vec3{0, 1, 5}));
    EXPECT_EQ(MeshUtility::SplitSubMeshes(mesh, moved).size(), 1u);
    // The mesh has one submesh, at index 0, so index 1 is refused. So is combining an empty list.
    EXPECT_THROW(MeshUtility::DetachSubMesh(mesh, 1, moved), engine::Error);
    EXPECT_THROW(MeshUtility::CombineMeshes({}, moved), engine::Error);
}

TEST_F(SceneTools, GizmosListTheShapesThatTheyDraw) {
    auto& all = Make<DrawAllBoxColliders>("Yard");
    Object& shed = all.Host().CreateChild("Shed", {4, 0, 0});
    shed.SetLocalScale({2, 2, 2});
    Box(shed, "Wall", {}, {1, 2, 3}, {0, 1, 0});
    // Nothing is listed until drawing is switched on.
    EXPECT_TRUE(all.DrawList().empty());
    all.m_Draw = true;
    ASSERT_EQ(all.DrawList().size(), 1u);
    // The shed's scale applies to the centre offset and the size: {4, 0, 0} + 2 * {0, 1, 0} = {4,
    // 2, 0}, and {1, 2, 3} * 2 = {2, 4, 6}.
    EXPECT_THAT(all.DrawList()[0].Centre, IsNear(Vec3{4, 2, 0}));
    EXPECT_EQ(all.DrawList()[0].Size, (Vec3{2, 4, 6}));
    all.DrawGizmos();
    EXPECT_TRUE(log_.Contains("cube at (4, 2, 0)"));

    auto& one = Make<ColliderValueGizmo>();
    // Without a collider on its object the list is empty and no error is raised.
    EXPECT_TRUE(one.DrawList().empty());
}

}  // namespace
