/*
 * Draws small scenes into a 64 by 64 picture and checks single pixels, draw call counts and the
 * order of render callbacks. The fixture sets up a camera at the origin that looks along +z and an
 * unlit red material, and most tests add one-sided quads in front of it. A screenshot really
 * draws, while running frames goes through the same callbacks without a draw call. Later tests
 * compare baked animation with skinned animation, draw a crowd of pawns, and check which
 * properties a material finds in its shader's text.
 */
#include "platform/animation/AnimationInstancing.h"
#include "platform/assets/Scenes.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/render/Texture.h"
#include "tests/support/WorldTest.h"

namespace kavrel {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBackground{0, 0, 0, 255};

class RenderingTest : public WorldTest {
protected:
    RenderingTest() {
        Screen::SetShape({64, 64});
        // The quads below refer to this asset as "@red", so it has to be written before the first
        // of them is spawned.
        WriteAsset("red.json", R"({"base": "materials/unlit", "properties": {"_Color": "#ff0000"}})");
        camera = Spawn(R"({"components": {"Camera": {}}})")->GetComponent<Camera>();
    }

    /// A quad, which is seen from one side only.
    Ref<Renderer> AddQuad(Vector3 position) {
        const auto quad =
            Spawn(R"({"components": {"MeshRenderer": {"mesh": "@meshes/quad", "material": "@red"}}})");
        quad->SetPosition(position);
        return quad->GetComponent<Renderer>();
    }

    // Finds the pixel through the camera's own projection, so it follows a mirrored camera as
    // well.
    Color32 PixelOf(const Bitmap& picture, Vector3 point) const {
        const Vector3 pixel = camera->WorldToScreen(point);
        return picture.At(ToInt(pixel.x), ToInt(pixel.y));
    }

    Rendering& rendering = World::Get<Rendering>();
    Ref<Camera> camera;
};

// Flipping x also turns the winding of each triangle around, so culling has to be inverted with
// it, or front faces would be dropped and back faces shown.
void Mirror(Camera& camera) {
    camera.SetProjection(camera.Projection() * ScaleMatrix({-1, 1, 1}));
    World::Get<Rendering>().invertCulling = true;
}

TEST_F(RenderingTest, AMirroredCameraFlipsThePictureAndItsRaysAlike) {
    const Vector3 upperRight(1.5f, 1, 5);
    AddQuad(upperRight);
    EXPECT_EQ(rendering.Screenshot().At(48, 43), kRed);

    Mirror(*camera);
    const Bitmap mirrored = rendering.Screenshot();
    EXPECT_EQ(mirrored.At(48, 43), kBackground);
    // Column 48 of 64 becomes 63 - 48 = 15, and the row stays the same.
    EXPECT_EQ(mirrored.At(15, 43), kRed);
    EXPECT_EQ(PixelOf(mirrored, upperRight), kRed);
    // Projecting the point and casting a ray back through its pixel must cancel out. The camera is
    // at the origin, so the ray's direction is that of the point itself.
    const Ray ray = camera->ScreenToRay(camera->WorldToScreen(upperRight));
    EXPECT_LT(Distance(ray.direction, Normalized(upperRight)), 1e-4f);

    // The projection is still mirrored, so with normal culling the quad counts as seen from behind
    // and vanishes.
    rendering.invertCulling = false;
    EXPECT_EQ(rendering.Screenshot().At(15, 43), kBackground);
}

TEST_F(RenderingTest, ATextureKeepsThePictureOfAModelThatIsGoneByTheTimeItIsShown) {
    const Ref<RenderTexture> texture = Assets::Create<RenderTexture>("Preview");
    // The camera is disabled, so its picture comes from the one call to Render below, and its
    // background is fully transparent.
    const auto preview =
        Spawn(R"({"components": {"Camera": {"enabled": false, "background": "#00000000"}}})");
    const Ref<Renderer> model = AddQuad({0, 0.6f, 2});
    preview->GetComponent<Camera>()->targetTexture = texture;
    preview->GetComponent<Camera>()->Render();
    model->Owner().SetActive(false);
    // Frames pass with the model gone, and they must not clear or redraw the texture.
    RunFrames(3);

    // At 0.9 in front of the camera a quad of size 1 nearly fills the view, so the pixels read
    // below come from the texture it shows.
    const Ref<Renderer> panel = AddQuad({0, 0, 0.9f});
    panel->material = Assets::Load<Material>("materials/sprite");
    panel->OwnMaterial().SetTexture("_MainTex", texture);
    const Bitmap picture = rendering.Screenshot();
    // The model was 0.6 above the middle, so it is in the upper half. In the lower half the
    // texture is transparent and the main camera's background shows through, which also proves
    // that the texture isn't upside down.
    EXPECT_EQ(picture.At(32, 48), kRed);
    EXPECT_EQ(picture.At(32, 16), kBackground);
    EXPECT_EQ(texture->Read().At(5, 5).a, 0);
}

// There are three ways to get a colour here: the shared material, an own copy of it, and a
// property block. None of them may split the quads into separate draw calls.
TEST_F(RenderingTest, OwnMaterialsAndBlocksShareADrawCallAndKeepTheirColours) {
    const Vector3 places[] = {{-1.5f, 0, 5}, {0, 0, 5}, {1.5f, 0, 5}};
    AddQuad(places[0]);
    AddQuad(places[1])->OwnMaterial().SetColor({0, 1, 0});
    AddQuad(places[2])->block.SetColor("_Color", {0, 0, 1});

    // The counter runs on over all drawing, so only the difference around the screenshot says
    // anything.
    const int64_t before = gl::DrawCallCount();
    const Bitmap picture = rendering.Screenshot();
    EXPECT_EQ(gl::DrawCallCount() - before, 1);
    EXPECT_EQ(PixelOf(picture, places[0]), kRed);
    EXPECT_EQ(PixelOf(picture, places[1]), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelOf(picture, places[2]), (Color32{0, 0, 255, 255}));
}

TEST_F(RenderingTest, CallbacksRunInFramesThatDrawNothing) {
    const Ref<Renderer> quad = AddQuad({0, 0, 5});
    std::string heard;
    quad->Watch().OnVisibilityChanged.Add([&](bool visible) { heard += visible ? "seen " : "lost "; });
    quad->Watch().OnWillRender.Add([&] { heard += "before "; });
    quad->Watch().OnRendered.Add([&] { heard += "after "; });
    // Even a direct draw from within a callback must not reach the GPU in a frame that draws
    // nothing.
    camera->OnPostRender.Add([&] {
        heard += "post ";
        rendering.DrawNow(rendering.Quad(), *quad->material, Matrix4(1));
    });

    const int64_t before = gl::DrawCallCount();
    RunFrames();
    // This is behind the camera, so the quad is no longer rendered.
    quad->Owner().SetPosition({0, 0, -5});
    RunFrames(2);
    // Visibility is told one frame late. Frame 1 renders the quad: "before after post". Frame 2
    // first tells of that, then finds the quad gone: "seen post". Frame 3 tells of the loss: "lost
    // post".
    EXPECT_EQ(heard, "before after post seen post lost post ");
    EXPECT_EQ(gl::DrawCallCount(), before);
}

TEST_F(RenderingTest, AMeshCanBeDrawnAtOnceAfterACamera) {
    // The scene holds no object, so the red pixel can only come from the quad drawn here, 3 in
    // front of the camera.
    camera->OnPostRender.Add([&] {
        rendering.DrawNow(rendering.Quad(), *Assets::Load<Material>("red"),
                          PoseMatrix({0, 0, 3}, kNoRotation, kOne));
    });
    EXPECT_EQ(rendering.Screenshot().At(32, 32), kRed);
}

TEST_F(RenderingTest, BakedPosesMatchTheSkinnedOnes) {
    // The null takes the blob shadow out of the template, so that both pictures hold nothing but
    // the pawn's body.
    const Ref<SceneObject> pawn =
        Spawn(R"({"template": "showcase/Pawn", "position": [0, -0.6, 1.8], "rotation": [0, 130, 0],
                                            "components": {"BlobShadow": null}})");
    const auto instancing = pawn->GetComponent<AnimationInstancing>();
    instancing->Play(1);
    // Holds the skinned pose at a quarter of clip 1, which the baked pose has to meet.
    instancing->SetCurrentFrame(static_cast<float>(instancing->FrameCount(1)) / 4);
    const Bitmap skinned = rendering.Screenshot();

    // From here on the skinned pawn must not draw, or it would cover the baked one at the same
    // place.
    instancing->SetEnabled(false);
    MeshRenderer& baked = pawn->AddComponent<MeshRenderer>();
    baked.mesh = Assets::Load<Mesh>("models/pawns/default.glb:Body");
    baked.material = Assets::Load<Material>("materials/pawn_baked");
    baked.OwnMaterial().SetTexture("_AnimMap",
                                   Assets::Resource<Texture>("default/default_SurvivorRun.animMap"));
    const auto differingPixels = [&](float secondsIn) {
        // The shader counts its time from the offset, so an offset of now minus 0.26 shows the
        // pose at 0.26 seconds.
        baked.block.SetFloat("_TimeOffset", Rendering::ShaderTime() - secondsIn);
        const Bitmap picture = rendering.Screenshot();
        int count = 0;
        // Only the outlines are compared: a pixel counts when it has some red in one picture and
        // none in the other.
        for (size_t i = 0; i < picture.pixels.size(); ++i)
            count += (picture.pixels[i].r > 0) != (skinned.pixels[i].r > 0);
        return count;
    };
    EXPECT_LT(differingPixels(0.26f), 10);
    // A pose half a second further on must differ clearly, which shows that the comparison is able
    // to fail.
    EXPECT_GT(differingPixels(0.76f), 50);
}

using ShowcaseTest = WorldTest;

// Leaves its pictures in the build folder, to be looked at.
TEST_F(ShowcaseTest, FiveHundredPawnsTakeAHandfulOfDrawCalls) {
    Scenes::LoadNow("Showcase");
    const auto pawns = World::FindAll<AnimationInstancing>();
    ASSERT_EQ(pawns.size(), 500);
    for (size_t i = 0; i < pawns.size(); ++i) {
        // The first 60 pawns play clip 1 as variant 1, the other 440 clip 0 as variant 0, so
        // several groups have to be batched.
        pawns[i]->Play(i < 60);
        pawns[i]->SetVariant(i < 60);
    }
    RunSeconds(1);

    const int64_t before = gl::DrawCallCount();
    World::Get<Rendering>().Screenshot().SavePng(Assets::BuiltFolder().parent_path() / "showcase.png");
    EXPECT_LE(gl::DrawCallCount() - before, 25);
    Mirror(*Camera::Main());
    World::Get<Rendering>().Screenshot().SavePng(Assets::BuiltFolder().parent_path() /
                                                 "showcase-mirrored.png");
}

TEST_F(RenderingTest, AMaterialIsCheckedForThePropertiesThatTheCodeSetsByItsShadersText) {
    // Both a uniform of an included file and a name that is a macro count as properties.
    WriteAsset("shaders/part.glsl", "uniform vec3 _Included;\n#define _Instanced values.x\n");
    WriteAsset("shaders/probe.glsl", R"(#include "part.glsl"
#ifdef VERTEX
uniform highp vec4 _First, _Second[2];  // uniform float _InAComment;
#else
uniform sampler2D _Picture;
#endif
)");
    WriteAsset("probe.json", R"({"base": "materials/unlit", "shader": "shaders/probe.glsl"})");
    // The list covers a name from an include, a macro, two names from one declaration of which one
    // is an array, and names from both shader stages. A name that appears only in a comment must
    // not be found.
    static constexpr std::array kNeeded{ShaderProperty{"_Included"},   ShaderProperty{"_Instanced"},
                                        ShaderProperty{"_First"},      ShaderProperty{"_Second"},
                                        ShaderProperty{"_Picture"},    ShaderProperty{"_Color"},
                                        ShaderProperty{"_InAComment"}, ShaderProperty{"_Missing"}};
    const Ref<Material> probe = Assets::Load<Material>("probe");
    probe->Require(kNeeded, "Probe");
    EXPECT_THAT(
        errors.Take(),
        testing::ElementsAre("Probe: the shader shaders/probe.glsl of probe has no property \"_InAComment\"",
                             "Probe: the shader shaders/probe.glsl of probe has no property \"_Missing\""));
    // The same complaint is made once, so asking again adds nothing to the log.
    probe->Require(kNeeded, "Probe");
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavrel
