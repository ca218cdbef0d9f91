/*
 * Round-trips meshes through GLB bytes and pictures through PNG bytes, then feeds the readers
 * input that is cut, foreign or altered. Triangle() is the shared sample, and WithJson() swaps
 * text inside its JSON chunk while keeping the lengths around it right, so that a refusal comes
 * from the content. The contract checked is that a reader returns usable data or throws
 * InputError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/bytes.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/render/mesh_data.h"

namespace engine {
namespace {

MeshData Triangle() {
    MeshData mesh{{{.Position = {-1, 0, 2}}, {.Position = {0, 3, 2}}, {.Position = {4, 0, 2}}}, {0, 1, 2}};
    // One corner has a distinct value in each field, so a field that is lost or swapped with
    // another shows up in the comparison.
    mesh.Vertices[2] = {{4, 0, 2}, Vec3::Left(), {0.25f, 0.75f}, {10, 20, 30, 40}, 7, 0, 128, 255};
    return mesh;
}

TEST(RenderFiles, AMeshComesBackAsItWasWritten) {
    const MeshData mesh = MeshData::FromGlb(Triangle().ToGlb());
    EXPECT_EQ(mesh.Indices, Triangle().Indices);
    const Vertex& corner = mesh.Vertices.at(2);
    EXPECT_EQ(corner.Position, (Vec3{4, 0, 2}));
    EXPECT_EQ(corner.Normal, Vec3::Left());
    EXPECT_EQ(corner.Uv, (Vec2{0.25f, 0.75f}));
    EXPECT_EQ(corner.Color, (Pixel{10, 20, 30, 40}));
    EXPECT_EQ(std::tuple(corner.Bone, corner.Tintable, corner.Glow, corner.Gloss), std::tuple(7, 0, 128, 255));
    EXPECT_TRUE(MeshData::FromGlb(MeshData().ToGlb()).Vertices.empty());
}

TEST(RenderFiles, APictureComesBackTheRightWayUp) {
    Bitmap picture(3, 2);
    // Only the top row is marked. A reader that flipped the rows would put this pixel at (2, 1),
    // where the alpha is expected to stay 0.
    picture.Set(2, 0, {1, 2, 3, 4});
    const Bitmap read = Bitmap::FromPng(picture.ToPng());
    EXPECT_EQ(read.Width(), 3);
    EXPECT_EQ(read.At(2, 0), (Pixel{1, 2, 3, 4}));
    EXPECT_EQ(read.At(2, 1).A, 0);
}

TEST(RenderFiles, CutOrForeignFilesAreRefused) {
    const std::string glb = Triangle().ToGlb();
    const std::string png = Bitmap(8, 8).ToPng();
    // Empty input, the other format, half a file, and a file that lacks just its last four bytes.
    for (const std::string& bytes :
         {std::string(), png, glb.substr(0, glb.size() / 2), glb.substr(0, glb.size() - 4)}) {
        EXPECT_THROW(MeshData::FromGlb(bytes), InputError);
    }
    for (const std::string& bytes : {std::string(), glb, png.substr(0, png.size() / 2)}) {
        EXPECT_THROW(Bitmap::FromPng(bytes), InputError);
    }
}

/// The file with its JSON changed. That chunk follows the header, and is padded with spaces.
std::string WithJson(const std::string& glb, std::string_view from, std::string_view to) {
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    const auto jsonSize = LoadBytes<std::uint32_t>(&glb[kHeader]);
    std::string json = Replace(glb.substr(kHeader + kChunkHeader, jsonSize), from, to);
    // Rounds up to a multiple of four, so 97 bytes become 100 and 100 stay 100.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string rest = glb.substr(kHeader + kChunkHeader + jsonSize);

    std::string bytes = glb.substr(0, 8);
    // Both lengths are rebuilt after the edit, first that of the whole file and then that of the
    // JSON chunk. The chunk's four type bytes are copied from the original.
    AppendBytes(bytes, static_cast<std::uint32_t>(kHeader + kChunkHeader + json.size() + rest.size()));
    AppendBytes(bytes, static_cast<std::uint32_t>(json.size()));
    return bytes + glb.substr(kHeader + 4, 4) + json + rest;
}

TEST(RenderFiles, AMeshWhoseJsonMakesNoSenseIsRefused) {
    const std::string glb = Triangle().ToGlb();
    std::string older = glb;
    // Byte 4 is the low byte of the little-endian version number, which follows the four magic
    // bytes.
    older[4] = 1;
    // Each edit leaves well-formed JSON, so the refusal must come from its meaning. The nodes
    // cover a node that is its own child, a loop of two, and a child listed twice.
    const struct {
        std::string Bytes;
        const char* Fault;
    } cases[] = {
        {older, "version 1"},
        {WithJson(glb, R"("meshes":[)", R"("meshes":[],"unused":[)"), "no mesh"},
        {WithJson(glb, R"("nodes":[{)", R"("nodes":[{"children":[0],)"), "inside itself"},
        {WithJson(glb, R"("nodes":[{"mesh":0}])", R"("nodes":[{"children":[1],"mesh":0},{"children":[0]}])"),
         "inside itself"},
        {WithJson(glb, R"("nodes":[{"mesh":0}])", R"("nodes":[{"children":[1,1],"mesh":0},{}])"), "two parents"},
        {WithJson(glb, R"("VEC2")", R"("MAT4")"), "wrong shape"},
        {WithJson(glb, R"("byteOffset":12)", R"("byteOffset":-12)"), "byteOffset of -12"},
    };
    for (const auto& [bytes, fault] : cases) {
        EXPECT_THAT([&] { MeshData::FromGlb(bytes); }, testing::ThrowsMessage<InputError>(testing::HasSubstr(fault)))
            << fault;
    }
}

TEST(RenderFiles, AMeshWithAnyByteChangedIsUsableOrRefused) {
    const std::string good = Triangle().ToGlb();
    for (std::size_t i = 0; i < good.size(); ++i) {
        // '9' can turn one digit of the JSON into another valid number, while 0xFF is never valid
        // in UTF-8 text.
        for (const char wrong : {'9', '\xFF'}) {
            std::string bytes = good;
            bytes[i] = wrong;
            try {
                const MeshData mesh = MeshData::FromGlb(bytes);
                // A changed byte may go unnoticed, but an index past the vertices may not get
                // through. An exception other than InputError also fails the test.
                for (const std::uint32_t index : mesh.Indices) ASSERT_LT(index, mesh.Vertices.size()) << "byte " << i;
            } catch (const InputError&) {
            }
        }
    }
}

}  // namespace
}  // namespace engine
