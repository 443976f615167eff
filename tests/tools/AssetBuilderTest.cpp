/*
 * Tests the asset builder at three depths: whole builds over a pair of temporary folders, single
 * models and sounds made in memory from JSON text, and the models that a build has left on disk.
 * Geometry is judged by the signed volume that its triangles enclose. Finished models are taken
 * apart by two helpers: one splits a .glb into its JSON and its binary chunk, and the other uses
 * both to turn an accessor into rows of numbers.
 */
#include <cstdlib>
#include <cstring>

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "tools/asset_builder/AssetBuilder.h"
#include "tools/asset_builder/ModelFiles.h"
#include "tools/asset_builder/ModelSource.h"
#include "tools/asset_builder/Synthesiser.h"

namespace kavrel::builder {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class AssetBuilderTest : public testing::Test {
protected:
    AssetBuilderTest() {
        std::string pattern = fs::temp_directory_path() / "kavrel-assets-XXXXXX";
        // mkdtemp writes the unique name over the X's in place, so it needs a string that may be
        // changed.
        m_root = mkdtemp(pattern.data());
    }
    ~AssetBuilderTest() override { fs::remove_all(m_root); }

    /// Each write is later than the one before, however coarse the file system's clock.
    void Write(const std::string& name, std::string_view text) {
        WriteFile(m_root / "in" / name, text);
        fs::last_write_time(m_root / "in" / name, m_clock += std::chrono::seconds(2));
    }
    BuildReport Build() const { return BuildAssets({m_root / "in", m_root / "out"}); }
    std::string Product(const std::string& name) const { return ReadFile(m_root / "out" / name); }

    Path m_root;
    fs::file_time_type m_clock = fs::file_time_type::clock::now();
};

// The scope is empty, so the text itself must define the names that it uses.
Model ModelOf(const std::string& text) { return BuildModel(Json::Parse(text), Scope()); }

/// Negative for a solid that is inside out.
float Volume(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    float volume = 0;
    // With the origin, a triangle spans a tetrahedron whose signed volume is a sixth of this
    // product. Over a closed surface the parts outside the solid cancel, so the sum doesn't depend
    // on where the solid stands.
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST_F(AssetBuilderTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("note.txt", "one");
    Write("colors.parts.json", R"({"paint": "#f00"})");
    Write("m/box.model.json", R"({"variants": {"_{w}": {"with": {"w": [1, 2]}}},
                                  "parts": [{"box": "$w", "color": "paint"}]})");
    // The note and the two variants of the box are products; the .parts.json file makes none of
    // its own.
    EXPECT_EQ(Build().written, 3);
    EXPECT_EQ(Build().written, 0);

    const std::string red = Product("m/box_2.glb");
    Write("colors.parts.json", R"({"paint": "#00f"})");
    // The model's own text is unchanged, but both variants take their paint from the changed file.
    // They are redone and the note is left alone.
    EXPECT_EQ(Build().written, 2);
    EXPECT_NE(Product("m/box_2.glb"), red);

    // A ready file now stands at the path of a variant's product and takes its place. That product
    // still has a source, so the note's is the one removal.
    Write("m/box_2.glb", "ready");
    fs::remove(m_root / "in/note.txt");
    EXPECT_EQ(Build().removed, 1);
    EXPECT_EQ(Product("m/box_2.glb"), "ready");
}

TEST_F(AssetBuilderTest, AFaultNamesItsFileAndPlaceOnEveryRun) {
    // Places are counted from 0 within lists, but characters of an expression from 1: "=2 * (1"
    // has seven, so the missing bracket is reported at character 8, just past the end.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"parts": [{"box": 1}, {"parts": [{"bocks": 1}]}]})",
         "parts[1]: parts[0]: unknown key \"bocks\""},
        {R"({"parts": [{"box": "=2 * $wide"}]})", "nothing is named \"wide\""},
        {R"({"parts": [{"box": "=1 / 0"}]})", "no finite result"},
        {R"({"parts": [{"at": [0, "=2 * (1", 0], "box": 1}]})",
         "parts[0]: at: \"=2 * (1\": expected \")\" at character 8"},
        {R"({"parts": [{"box": [1, "=1 +", 1]}]})", "parts[0]: box: \"=1 +\": expected a number"},
        {R"({"parts": [{"repeat": "=2 $", "box": 1}]})", "parts[0]: repeat: \"=2 $\": unexpected text"},
        {R"~({"parameters": {"w": "=hypot(1)"}, "parts": [{"box": "$w"}]})~",
         "w: \"=hypot(1)\": no function hypot of 1 arguments"},
        {R"({"parts": [{"box": 1}], "clips": {"Go": {"length": "=wave(", "Leg": 1}}})",
         "clips: Go: length: \"=wave(\": expected a number"},
        {R"({"parts": [{"node": "A"}, {"node": "A"}]})", "two nodes are named \"A\""},
        {R"({"parameters": {"p": [{"parts": "$p"}]}, "parts": "$p"})", "nested too deeply"},
        {R"({"parts": [{"box": 1}], "clips": {"Go": {"length": 1, "Leg": 1}}})",
         "clips: Go: Leg: no such node"}};
    for (const auto& [source, message] : faults) {
        Write("bad.model.json", source);
        // The first build's result is ignored. The second must report the same fault again, so a
        // source that failed may not pass for one that is up to date. Every fault overwrites the
        // same file, which leaves exactly one error to expect.
        Build();
        EXPECT_THAT(Build().errors, ElementsAre(AllOf(HasSubstr("bad.model.json"), HasSubstr(message))));
    }
}

TEST(ModelSourceTest, ShapesAreClosedAndFaceOutwards) {
    // Few sides make round shapes into solids with exact volumes. Four corners at radius 1 enclose
    // an area of 2, so the cylinder of length 2 holds 4 and the cone of height 3 holds 2. A bevel
    // of 1 on a box of 2 leaves an octahedron, 4/3. The flipped box must still give a positive 1,
    // so its triangles have to be turned as well.
    const std::pair<std::string, float> solids[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "bevel": 1)", 4.0f / 3},
        {R"("box": 1, "flip": "x")", 1},
        {R"("wedge": [1, 2, 3])", 3},
        {R"("cylinder": [1, 2], "sides": 4, "axis": "x")", 4},
        {R"("cone": [1, 3], "sides": 4)", 2},
        {R"("sphere": 1, "sides": 4, "rings": 2)", 4.0f / 3},
        {R"("torus": [2, 1], "sides": 4, "rings": 4)", 16},
        {R"("prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "width": 2)", 6},
        {R"("loft": [[0, 2, 2, 0], [3, 2, 2, 1]], "round": 1)", 6}};
    for (const auto& [shape, volume] : solids) {
        // Away from the origin, a hole would change the volume.
        const Model model = ModelOf(R"({"parts": [{"at": [3, 4, 5], )" + shape + "}]}");
        EXPECT_NEAR(Volume(model.nodes[0].mesh), volume, 1e-3) << shape;
    }
}

// One arm is written and its twin comes from the mirror. The clip's "*Arm" covers both, and
// `$side` sends them in opposite directions.
constexpr const char* kArms = R"({"skin": "Body",
    "parts": [{"node": "Root", "parts": [{"node": "RightArm", "mirror": "x", "at": [2, 0, 0], "box": 1}]}],
    "clips": {"Lift": {"length": 0.6, "*Arm.move": ["=$side * 4 * $t", 0, 0]}}})";

TEST(ModelSourceTest, TheFileIsMirroredIntoRightHandedSpace) {
    const std::string file = EncodeGlb(ModelOf(kArms));
    // Three words of file header come first, the third being the size of the whole file. Then come
    // the length and the type of the JSON chunk, so its text starts at byte 20.
    uint32_t header[4];
    std::memcpy(header, file.data(), sizeof header);
    EXPECT_EQ(header[2], file.size());
    const Json::Array nodes = Json::Parse(file.substr(20, header[3])).At("nodes").AsArray();
    EXPECT_EQ(nodes[1].At("name"), "RightArm");
    // The source puts this arm at x = 2. Mirroring the whole file along x makes that -2, and the
    // twin lands on the positive side.
    EXPECT_EQ(nodes[1].At("translation"), Json::Parse("[-2, 0, 0]"));
    EXPECT_EQ(nodes[2].At("name"), "LeftArm");
    EXPECT_EQ(nodes[2].At("translation"), Json::Parse("[2, 0, 0]"));
}

/// The JSON and the binary chunk of a .glb.
std::pair<Json, std::string> Chunks(const std::string& file) {
    uint32_t header[5];
    if (file.size() < sizeof header) throw DataError("too short");
    std::memcpy(header, file.data(), sizeof header);
    // This is where the second chunk's own 8 bytes of header begin. The sum is made in size_t
    // because a damaged length near the top of 32 bits would wrap round and slip past the bounds
    // check.
    const size_t binary = 20 + size_t{header[3]};
    if (header[0] != 0x46546c67 || header[2] != file.size() || binary + 8 > file.size())
        throw DataError("not a glb");
    return {Json::Parse(file.substr(20, header[3])), file.substr(binary + 8)};
}

/// An accessor's components, each item's in a row.
std::vector<std::vector<double>> Items(const Json& root, const std::string& binary, int64_t index) {
    const Json& accessor = root.At("accessors").AsArray().at(index);
    const Json& view = root.At("bufferViews").AsArray().at(accessor.At("bufferView").AsInteger());
    const std::map<std::string, size_t> widths{
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    const size_t width = widths.at(accessor.At("type").AsString());
    const int64_t component = accessor.At("componentType").AsInteger();
    const size_t bytes = component == 5123 ? 2 : 4;
    const auto count = static_cast<size_t>(accessor.At("count").AsInteger());
    const auto offset = static_cast<size_t>(view.At("byteOffset").AsInteger());
    // Items are taken as packed tightly from the start of their view. Ten VEC3 items of floats,
    // for example, need 10 * 3 * 4 = 120 bytes, which must fit into both the view and the chunk
    // before anything is read.
    if (count * width * bytes > static_cast<size_t>(view.At("byteLength").AsInteger()) ||
        offset + count * width * bytes > binary.size())
        throw DataError("an accessor overruns its view");
    std::vector<std::vector<double>> items(count, std::vector<double>(width));
    for (size_t i = 0; i < count * width; ++i) {
        // The argument serves to pick the number's type and as the place to copy into. memcpy is
        // used since the bytes needn't be aligned for that type.
        const auto read = [&]<class T>(T number) {
            std::memcpy(&number, binary.data() + offset + i * bytes, sizeof number);
            return static_cast<double>(number);
        };
        // Number 7 of a VEC3 accessor goes to item 2, place 1. Component types other than the two
        // named here are read as floats.
        items[i / width][i % width] = component == 5123   ? read(uint16_t{})
                                      : component == 5125 ? read(uint32_t{})
                                                          : read(float{});
    }
    return items;
}

// Every model the build produced: bounds that hold their data exactly (as the data's floats), colours that
// are fractions, and buffer views that say which hold vertices and which indices.
TEST(ModelFilesTest, EveryProducedModelKeepsToTheFormat) {
    size_t models = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Assets::BuiltFolder())) {
        if (entry.path().extension() != ".glb") continue;
        ++models;
        const std::string name = entry.path().lexically_relative(Assets::BuiltFolder()).string();
        const auto [root, binary] = Chunks(ReadFile(entry.path()));
        const Json::Array& accessors = root.At("accessors").AsArray();
        for (size_t a = 0; a < accessors.size(); ++a) {
            // Bounds are compared for those accessors that declare them; the others are passed
            // over.
            if (!accessors[a].Find("min")) continue;
            const auto items = Items(root, binary, static_cast<int64_t>(a));
            for (size_t k = 0; k < items.at(0).size(); ++k) {
                double low = items[0][k], high = low;
                for (const auto& item : items) low = std::min(low, item[k]), high = std::max(high, item[k]);
                EXPECT_EQ(accessors[a].At("min").AsArray().at(k).AsFloat(), static_cast<float>(low))
                    << name << " accessor " << a;
                EXPECT_EQ(accessors[a].At("max").AsArray().at(k).AsFloat(), static_cast<float>(high))
                    << name << " accessor " << a;
            }
        }
        // A view without a target yields 0, which matches neither of the expected numbers, so a
        // missing target fails like a wrong one.
        const auto target = [&](const Json& accessor) {
            const Json& view = root.At("bufferViews")
                                   .AsArray()
                                   .at(accessors.at(accessor.AsInteger()).At("bufferView").AsInteger());
            return view.Find("target") ? view.At("target").AsInteger() : 0;
        };
        const Json* meshes = root.Find("meshes");
        for (const Json& mesh : meshes ? meshes->AsArray() : Json::Array()) {
            for (const Json& primitive : mesh.At("primitives").AsArray()) {
                EXPECT_EQ(target(primitive.At("indices")), 34963) << name;
                for (const auto& [attribute, accessor] : primitive.At("attributes").AsObject())
                    EXPECT_EQ(target(accessor), 34962) << name << " " << attribute;
                for (const auto& color :
                     Items(root, binary, primitive.At("attributes").At("COLOR_0").AsInteger())) {
                    for (const double value : color) {
                        // ASSERT ends the test at the first bad value, where EXPECT would add a
                        // failure for every vertex of a broken model.
                        ASSERT_TRUE(value >= 0 && value <= 1)
                            << name << " " << mesh.At("name").AsString() << " has a colour of " << value;
                    }
                }
            }
        }
    }
    // Without a lower limit, a build folder with no models in it would pass, as the loop would
    // check nothing.
    EXPECT_GT(models, 200u);
}

TEST(ModelSourceTest, ABakedClipHoldsEachBonesMatrixInAPowerOfTwoRows) {
    struct Texture {
        uint32_t width, height;
        Vector4 texels[16][9];
    } texture;
    const Model model = ModelOf(kArms);
    const std::string file = EncodeAnimationTexture(model, model.clips[0]);
    // This must hold before the copy below, which takes the struct's full size from the file. It
    // also settles that there are sixteen rows, since the height isn't compared separately.
    ASSERT_EQ(file.size(), sizeof texture);
    std::memcpy(&texture, file.data(), sizeof texture);
    EXPECT_EQ(texture.width, 9u);
    EXPECT_EQ(texture.texels[0][3], Vector4(1, 0, 0, 0));
    // A row has three vectors for each of Root, RightArm and LeftArm, so the arms start at texels
    // 3 and 6, and w is the shift along x. Row 8 of 16 is half of the clip, where 4 * $t is 2. The
    // arms have moved by that much in opposite directions, the right one towards negative x as in
    // the mirrored model.
    EXPECT_NEAR(texture.texels[8][3].w, -2, 1e-4);
    EXPECT_NEAR(texture.texels[8][6].w, 2, 1e-4);
}

TEST(SynthesiserTest, NotesHaveTheirPitchAndALoopCarriesItsTail) {
    // The dot is a rest, so the note starts at 0.75 s and would end at 1.25 s. The loop is 1 s
    // long, so the last quarter second wraps round to its start, and the time from 0.25 to 0.75 s
    // stays silent.
    const std::vector<float> samples = Synthesise(Json::Parse(R"({"length": 1, "loop": true, "peak": 0.5,
        "step": 0.75, "voices": [{"notes": ". A#4", "length": 0.5}]})"));
    ASSERT_EQ(std::ssize(samples), kSampleRate);
    EXPECT_NEAR(std::ranges::max(samples), 0.5f, 1e-3);
    EXPECT_EQ(samples[kSampleRate / 2], 0);
    int cycles = 0;
    // A step from below zero to zero or above happens once in a cycle. The wrapped tail fills this
    // quarter second, so about 466.16 / 4 = 116.5 cycles are due.
    for (int i = 1; i < kSampleRate / 4; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 466.16 / 4, 1);
}

}  // namespace
}  // namespace kavrel::builder
