// Meshes as binary glTF. That format is right-handed with the top of a picture at v = 0, so x and v are mirrored and
// the winding is reversed on the way in and out.
#include <sstream>

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/base/bytes.h"
#include "engine/base/checked.h"
#include "engine/base/error.h"
#include "engine/render/mesh_data.h"
#include "engine/render/pixel_color.h"

namespace engine {
namespace {

// Where one attribute lies within a Vertex and how its bytes are to be read. AddMesh makes one
// accessor from each entry of the table below.
struct Attribute {
    const char* name;
    std::size_t offset;
    int type;
    int componentType;
    bool normalized;
};

/// Our own attribute: Bone, Tintable, Glow and Gloss.
constexpr const char* kTraits = "_TRAITS";

constexpr std::uint32_t kGlbVersion = 2;
// The word "glTF", the version and the file's length take four bytes each, and the first chunk
// follows them.
constexpr std::size_t kGlbHeaderSize = 12;

// POSITION must stay first, since AddMesh writes the bounds into the first accessor. The traits
// are read as four bytes in a row from Bone on, so Bone, Tintable, Glow and Gloss must stay
// adjacent and in that order in Vertex.
constexpr Attribute kAttributes[] = {
    {"POSITION", offsetof(Vertex, Position), TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, false},
    {"NORMAL", offsetof(Vertex, Normal), TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, false},
    {"TEXCOORD_0", offsetof(Vertex, Uv), TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT, false},
    {"COLOR_0", offsetof(Vertex, Color), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true},
    {kTraits, offsetof(Vertex, Bone), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, false},
};

// Undoes itself, so FromGlb and ToGlb share it. Mirroring x while the handedness changes leaves a
// triangle looking the same, with its corners still running the old way round, so the last two are
// swapped as well: 0, 1, 2 becomes 0, 2, 1.
void SwapHandedness(MeshData& mesh) {
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Position.x = -vertex.Position.x;
        vertex.Normal.x = -vertex.Normal.x;
        vertex.Uv.y = 1 - vertex.Uv.y;
    }
    // Adding 2 to i, rather than subtracting it from the size, keeps a list of fewer than three
    // indices from wrapping around zero.
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) std::swap(mesh.Indices[i + 1], mesh.Indices[i + 2]);
}

// Looks up a reference from one part of the file to another. The loader leaves an absent reference
// at -1, so a missing one is refused here along with one past the end.
template <class T>
const T& Entry(const std::vector<T>& list, int index) {
    if (!IsValidIndex(list, index)) throw InputError("the mesh lacks some data");
    return list[static_cast<std::size_t>(index)];
}

/// One array of a glTF file, checked to lie inside its buffer.
class Column {
public:
    /// `width` is the number of components that the array must have in a row.
    Column(const tinygltf::Model& model, int index, int width) : accessor_(Entry(model.accessors, index)) {
        if (accessor_.type != width) throw InputError("the mesh holds an array of the wrong shape");
        const tinygltf::BufferView& view = Entry(model.bufferViews, accessor_.bufferView);
        const std::vector<unsigned char>& data = Entry(model.buffers, view.buffer).data;
        // The type constants are not all counts (a scalar's is 65), so the number of components is
        // asked for separately.
        width_ = tinygltf::GetNumComponentsInType(accessor_.type);
        componentSize_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
        // This is the view's own stride or, when it gives none, the packed size of an element. The
        // loader's helpers answer -1 for what they don't know, which the test below catches.
        stride_ = accessor_.ByteStride(view);
        const std::size_t size = data.size();
        if (width_ <= 0 || componentSize_ <= 0 || stride_ <= 0) throw InputError("the mesh points outside its data");
        // An empty array reads nothing, so it may point anywhere.
        if (Count() == 0) return;
        // Each term is held to the buffer's size first, so that a huge count or offset cannot wrap
        // the sum around to a small one. The last row needs only its own bytes, not a whole
        // stride: three positions of 12 bytes at a stride of 40 need 2 * 40 + 12 = 92 bytes, not
        // 120.
        if (Count() > size || view.byteOffset > size || accessor_.byteOffset > size ||
            view.byteOffset + accessor_.byteOffset + (Count() - 1) * stride_ + width_ * componentSize_ > size) {
            throw InputError("the mesh points outside its data");
        }
        first_ = data.data() + view.byteOffset + accessor_.byteOffset;
    }

    std::size_t Count() const { return accessor_.count; }

    // Needs a row below Count() and a component below the width, as neither is checked here. A
    // double holds every 32-bit index exactly, which a float does not above 16777216, so indices
    // are read through this and not through Row.
    double Number(std::size_t row, int component) const {
        const unsigned char* at = first_ + row * stride_ + component * componentSize_;
        switch (accessor_.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return LoadBytes<float>(at);
            // A normalized byte is a fraction, so 255 reads as 1 and 51 as 0.2; otherwise the
            // byte's own value is returned.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *at / (accessor_.normalized ? 255.0 : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return LoadBytes<std::uint16_t>(at) / (accessor_.normalized ? 65535.0 : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return LoadBytes<std::uint32_t>(at);
            default: throw InputError("the mesh holds numbers of an unsupported kind");
        }
    }

    /// Missing components read 1.
    Vec4 Row(std::size_t row) const {
        // Most arrays hold floats, and a city's meshes have many rows: those are read without asking each component.
        if (accessor_.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            // With two components stored, such as 0.25 and 0.5, the row reads (0.25, 0.5, 1, 1).
            const unsigned char* at = first_ + row * stride_;
            const auto number = [&](int component) {
                return component < width_ ? LoadBytes<float>(at + component * sizeof(float)) : 1.0f;
            };
            return {number(0), number(1), number(2), number(3)};
        }
        const auto number = [&](int component) {
            return component < width_ ? static_cast<float>(Number(row, component)) : 1.0f;
        };
        return {number(0), number(1), number(2), number(3)};
    }

private:
    // Refers into the model, so a column must not outlive it or be kept while accessors are added.
    const tinygltf::Accessor& accessor_;
    // Stays null for an empty array, from which no row may be read.
    const unsigned char* first_ = nullptr;
    int width_ = 0;
    int componentSize_ = 0;
    int stride_ = 0;
};

// Adds one primitive's vertices and indices behind those already in the mesh. Its indices count
// from its own first vertex, so they are raised by `base`: after 24 earlier vertices, index 3
// becomes 27. Whether they name existing vertices is left to Validate.
void AppendPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, MeshData& mesh) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw InputError("the mesh is not made of triangles");
    if (!primitive.attributes.contains("POSITION")) throw InputError("the mesh has no positions");
    const std::size_t base = mesh.Vertices.size();
    // The positions set the number of vertices, which every other attribute must match. Column has
    // already held that count to the buffer's size, so a damaged one cannot ask for endless
    // memory.
    const std::size_t count = Column(model, primitive.attributes.at("POSITION"), TINYGLTF_TYPE_VEC3).Count();
    mesh.Vertices.resize(base + count);

    // An attribute that the file lacks is skipped, so the new vertices keep the defaults of
    // Vertex, such as an upward normal and a full Tintable.
    const auto read = [&](const char* name, int width, auto store) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return;
        const Column column(model, found->second, width);
        if (column.Count() != count) throw InputError("the mesh's {} has the wrong length", name);
        for (std::size_t i = 0; i < count; ++i) store(mesh.Vertices[base + i], column.Row(i));
    };
    read("POSITION", TINYGLTF_TYPE_VEC3, [](Vertex& vertex, Vec4 row) { vertex.Position = row.XYZ(); });
    read("NORMAL", TINYGLTF_TYPE_VEC3, [](Vertex& vertex, Vec4 row) { vertex.Normal = row.XYZ(); });
    read("TEXCOORD_0", TINYGLTF_TYPE_VEC2, [](Vertex& vertex, Vec4 row) { vertex.Uv = {row.x, row.y}; });
    read("COLOR_0", TINYGLTF_TYPE_VEC4, [](Vertex& vertex, Vec4 row) {
        vertex.Color = ToPixel({row.x, row.y, row.z, row.w});
    });
    // ToGlb writes the traits unnormalized, so a byte of 200 comes back as 200 and not as a
    // fraction.
    read(kTraits, TINYGLTF_TYPE_VEC4, [](Vertex& vertex, Vec4 row) {
        vertex.Bone = ToInt<std::uint8_t>(row.x);
        vertex.Tintable = ToInt<std::uint8_t>(row.y);
        vertex.Glow = ToInt<std::uint8_t>(row.z);
        vertex.Gloss = ToInt<std::uint8_t>(row.w);
    });

    // Without indices, each three vertices in a row make a triangle.
    if (primitive.indices < 0) {
        for (std::size_t i = 0; i < count; ++i) mesh.Indices.push_back(static_cast<std::uint32_t>(base + i));
        return;
    }
    const Column indices(model, primitive.indices, TINYGLTF_TYPE_SCALAR);
    for (std::size_t i = 0; i < indices.Count(); ++i) {
        // The sum is taken as a double because 32 bits would wrap: 4 + 4294967295 would come out
        // as 3, a valid-looking index.
        mesh.Indices.push_back(ToInt<std::uint32_t>(static_cast<double>(base) + indices.Number(i, 0)));
    }
}

// Must run before CheckSizes and the loader: it names a wrong version plainly.
void CheckHeader(std::string_view bytes) {
    if (bytes.size() < kGlbHeaderSize || !bytes.starts_with("glTF")) throw InputError("not a binary glTF mesh");
    const auto version = LoadBytes<std::uint32_t>(reinterpret_cast<const unsigned char*>(bytes.data()) + 4);
    if (version != kGlbVersion) throw InputError("the mesh is of glTF version {}, not {}", version, kGlbVersion);
}

/// The loader takes a negative size or place for an absent one, so the JSON is searched for those first.
void CheckSizes(std::string_view bytes) {
    // The first chunk opens with its length and its kind, four bytes each, so its JSON starts at
    // byte 20. A shorter file is left for the loader to refuse.
    constexpr std::size_t kChunkStart = kGlbHeaderSize + 2 * sizeof(std::uint32_t);
    if (bytes.size() < kChunkStart) return;
    const auto length = LoadBytes<std::uint32_t>(bytes.data() + kGlbHeaderSize);
    // A length past the end is cut to the bytes there are. Parsing is told not to throw, and
    // broken JSON yields a value that is no object.
    const auto json = nlohmann::json::parse(bytes.substr(kChunkStart, length), nullptr, false);
    if (!json.is_object()) return;  // the loader says what is wrong with it
    for (const char* list : {"accessors", "bufferViews", "buffers"}) {
        const auto entries = json.find(list);
        if (entries == json.end() || !entries->is_array()) continue;
        for (const auto& entry : *entries) {
            for (const char* size : {"byteOffset", "byteLength", "byteStride", "count"}) {
                const auto found = entry.is_object() ? entry.find(size) : entry.end();
                // The parser keeps whole numbers from zero up as unsigned, so -4, 2.5 and "4" are
                // all refused, while an absent key passes.
                if (found != entry.end() && !found->is_number_unsigned()) {
                    throw InputError("the mesh has a {} of {} in its {}", size, found->dump(), list);
                }
            }
        }
    }
}

/// Nodes form trees: each has one parent at most, and none is its own ancestor.
void CheckNodes(const tinygltf::Model& model) {
    // The parent of each node, or -1 for a root.
    std::vector<int> parents(model.nodes.size(), -1);
    for (std::size_t node = 0; node < model.nodes.size(); ++node) {
        for (const int child : model.nodes[node].children) {
            if (!IsValidIndex(parents, child)) throw InputError("the mesh lacks some data");
            // The exchange hands back the parent noted before, so a child listed twice fails even
            // when the same node lists it both times.
            if (std::exchange(parents[static_cast<std::size_t>(child)], static_cast<int>(node)) != -1) {
                throw InputError("a node of the mesh has two parents");
            }
        }
    }
    // Climbs from each node to its root. Without a loop there are fewer ancestors than nodes, so
    // taking as many steps as there are nodes proves one. Two nodes that are each other's child
    // give 1, 0, 1 from node 0, and the third is refused at step 2.
    for (std::size_t node = 0; node < parents.size(); ++node) {
        int above = parents[node];
        for (std::size_t steps = 0; above != -1; ++steps, above = parents[static_cast<std::size_t>(above)]) {
            if (steps == parents.size()) throw InputError("a node of the mesh lies inside itself");
        }
    }
}

// Appends the bytes to the first buffer, which must exist already, and returns the new view's
// index. A stride of 0 means tightly packed.
int AddView(tinygltf::Model& model, std::span<const std::byte> bytes, std::size_t stride, int target) {
    std::vector<unsigned char>& data = model.buffers.front().data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = bytes.size();
    view.byteStride = stride;
    view.target = target;
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    data.insert(data.end(), first, first + bytes.size());
    return Count(model.bufferViews) - 1;
}

int AddAccessor(tinygltf::Model& model, int view, const Attribute& layout, std::size_t count) {
    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = view;
    // The offset counts from the start of the view, so all the attributes can share one view of
    // whole vertices.
    accessor.byteOffset = layout.offset;
    accessor.type = layout.type;
    accessor.componentType = layout.componentType;
    accessor.normalized = layout.normalized;
    accessor.count = count;
    return Count(model.accessors) - 1;
}

// Expects an empty model, since the buffer, mesh and node are all referred to as number 0, and a
// mesh that is already mirrored.
void AddMesh(tinygltf::Model& model, const MeshData& mesh) {
    model.buffers.emplace_back();
    tinygltf::Primitive& primitive = model.meshes.emplace_back().primitives.emplace_back();
    primitive.mode = TINYGLTF_MODE_TRIANGLES;

    const int vertices =
        AddView(model, std::as_bytes(std::span(mesh.Vertices)), sizeof(Vertex), TINYGLTF_TARGET_ARRAY_BUFFER);
    for (const Attribute& attribute : kAttributes) {
        primitive.attributes[attribute.name] = AddAccessor(model, vertices, attribute, mesh.Vertices.size());
    }
    // The format requires the range of the positions, and it must be that of the mirrored ones
    // written here.
    const Bounds bounds = mesh.MeasureBounds();
    model.accessors.front().minValues = {bounds.Min().x, bounds.Min().y, bounds.Min().z};
    model.accessors.front().maxValues = {bounds.Max().x, bounds.Max().y, bounds.Max().z};

    const int indices = AddView(model, std::as_bytes(std::span(mesh.Indices)), 0, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    constexpr Attribute kIndex{"", 0, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, false};
    primitive.indices = AddAccessor(model, indices, kIndex, mesh.Indices.size());

    // An empty mesh still makes a file with a mesh in it, and the format has no empty buffers.
    std::vector<unsigned char>& data = model.buffers.front().data;
    if (data.empty()) data.resize(sizeof(std::uint32_t));

    // A scene with one node shows the mesh, so that other programs find something to display.
    model.nodes.emplace_back().mesh = 0;
    model.scenes.emplace_back().nodes = {0};
}

}  // namespace

// The raw bytes are checked before the loader sees them and the node tree after it. All primitives
// of all meshes are then joined into one mesh.
MeshData MeshData::FromGlb(std::string_view bytes) {
    CheckHeader(bytes);
    CheckSizes(bytes);
    tinygltf::TinyGLTF loader;
    // A mesh file must not make the game open other files or decode pictures.
    loader.SetFsCallbacks({});
    // Claims success without decoding, so that a file with pictures in it still loads.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model model;
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()), "", tinygltf::NO_REQUIRE)) {
        // The loader may report several lines, of which the first is kept.
        throw InputError("not a binary glTF mesh: {}", error.substr(0, error.find('\n')));
    }

    if (model.meshes.empty()) throw InputError("the file holds no mesh");
    CheckNodes(model);
    MeshData mesh;
    // Each mesh is read once, in its own coordinates, however many nodes show it; the nodes'
    // transforms are not applied.
    for (const tinygltf::Mesh& part : model.meshes) {
        for (const tinygltf::Primitive& primitive : part.primitives) AppendPrimitive(model, primitive, mesh);
    }
    // Runs once everything is joined, since only then are the indices final.
    mesh.Validate();
    SwapHandedness(mesh);
    return mesh;
}

std::string MeshData::ToGlb() const {
    // Works on a copy, since writing must leave this mesh as it is.
    MeshData mirrored = *this;
    SwapHandedness(mirrored);

    tinygltf::Model model;
    model.asset.version = "2.0";
    AddMesh(model, mirrored);

    std::ostringstream stream;
    // The two flags ask for no pretty printing and for the binary form.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, stream, false, true)) throw Error("cannot encode a mesh");
    return std::move(stream).str();
}

}  // namespace engine
