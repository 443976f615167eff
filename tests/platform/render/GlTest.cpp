/*
 * Clears a render target in two colours, copies it to a second target and checks its pixels after
 * a round trip through a PNG file.
 */
#include <gtest/gtest.h>

#include "platform/render/gl/Objects.h"

namespace kavrel {
namespace {

TEST(GlTest, AResolvedTargetSurvivesAPngTheRightWayUp) {
    const gl::Target target(8, 8, true, 4);
    target.Bind();
    gl::ClearColor({0, 0, 1});
    // The second clear reaches rows 0 and 1 only, so row 7 stays blue.
    gl::SetScissor({0, 0, 8, 2});
    gl::ClearColor({1, 0, 0, 0.4f});
    const gl::Target resolved(8, 8, false, 1);
    target.CopyTo(resolved);

    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / fmt::format("gl-{}.png", getpid());
    resolved.Read().SavePng(file);
    const Bitmap loaded = Bitmap::Load(file);
    std::filesystem::remove(file);
    // Colours are held multiplied by their alpha: 0.4 * 255 = 102 in both red and alpha. Row 0 is
    // the bottom one.
    EXPECT_EQ(loaded.At(3, 0), (Color32{102, 0, 0, 102}));
    EXPECT_EQ(loaded.At(3, 7), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace kavrel
