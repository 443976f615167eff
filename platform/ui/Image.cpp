/*
 * Reads the size and borders of sprites and builds the quads that show them. An image picks a
 * picture from the atlas at a level that suits its size on screen, lays it out whole or in nine
 * slices, and cuts the result down to its fill. The fill comes last, so layout works on the full
 * area whatever the amount. A raw image skips all this and shows its own texture.
 */
#include "platform/ui/Image.h"

#include "platform/base/Text.h"
#include "platform/render/Texture.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/detail/Atlas.h"

namespace kavrel {
namespace {

constexpr float kLargestPicture = 1024;
/// A picture that lies between pixels needs some texels to spare to stay sharp.
constexpr float kSpareTexels = 1.3f;

std::vector<float> SvgNumbers(std::string_view svg, std::string_view attribute) {
    // Only the opening svg tag is searched, so attributes of the shapes inside do not count. The
    // space put before the name keeps "width" from matching the end of "stroke-width".
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format(" {}=\"", attribute);
    if (svg.find(opening) == svg.npos) return {};
    svg.remove_prefix(svg.find(opening) + opening.size());
    std::vector<float> numbers;
    for (std::string_view word : Split(svg.substr(0, svg.find('"')), ' '))
        numbers.push_back(ParseNumber<float>(word).value_or(0));
    return numbers;
}

int LevelFor(const Sprite& sprite, float pixelsPerTexel) {
    if (!sprite.IsScalable()) return 0;
    const int highest = FloorToInt(std::log2(kLargestPicture / std::max(sprite.size.x, sprite.size.y)));
    // Each level doubles the size. At 2 pixels a texel, 2 * 1.3 = 2.6 rounds up to level 2, and a
    // sprite 100 wide may go up to level 3, which is 800. The upper limit is applied last, so it
    // wins over the -1 for very large sprites.
    return std::min(std::max(CeilToInt(std::log2(pixelsPerTexel * kSpareTexels)), -1), highest);
}

Rect FitInto(Rect area, Vector2 shape) {
    // The smaller ratio decides, so the shape fits both ways: 50 x 50 in 200 x 100 becomes 100 x
    // 100, with 50 to spare on each side.
    const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vector2 corner = area.Center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

/// The side of the line through `centre` that lies clockwise of that hour hand, or the other side.
Vector3 SideOfHand(Vector2 centre, float turns, float side, float handedness) {
    // The result is a line equation that is zero on the hand and positive on the wanted side.
    // Clockwise at 0 turns the normal is (1, 0), right of twelve o'clock; at a quarter turn it is
    // (0, -1), below three o'clock.
    const Vector2 normal = Vector2(std::cos(turns * 2 * kPi) * handedness, -std::sin(turns * 2 * kPi)) * side;
    return {normal, -glm::dot(normal, centre)};
}

}  // namespace

void Sprite::Import(Sprite& sprite, const AssetFile& file) {
    sprite.file = file.onDisk;
    const std::string svg = sprite.IsScalable() ? file.ReadAll() : "";
    const std::vector<float> width = SvgNumbers(svg, "width");
    const std::vector<float> height = SvgNumbers(svg, "height");
    if (!width.empty() && !height.empty()) sprite.size = {width[0], height[0]};
    if (sprite.size.x <= 0 || sprite.size.y <= 0) {
        const Bitmap bitmap = Bitmap::Load(file.onDisk);
        sprite.size = {bitmap.width, bitmap.height};
    }
    const std::vector<float> border = SvgNumbers(svg, "data-border");
    if (border.empty()) return;
    if (border.size() != 4) throw DataError("data-border takes four numbers");
    // The attribute lists left, top, right, bottom, and y points up: "4 8 6 2" gives a minimum of
    // (4, 2) and a maximum of (6, 8).
    sprite.borderMin = {border[0], border[3]};
    sprite.borderMax = {border[2], border[1]};
}

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::m_sprite)
        .Field("keepAspect", &Image::m_keepAspect)
        .Field("borderScale", &Image::m_borderScale)
        .Field("fill", &Image::m_fill)
        .Field("fillAmount", &Image::m_fillAmount)
        .Method("SetSprite", &Image::SetSprite)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

Rect Image::FilledPart() const {
    Rect part = GetRectTransform().GetRect();
    // At an amount of 0.25, a width of 200 lacks 150: FromRight moves x by 150 and keeps 50.
    // Clockwise fills and their mirror keep the full rectangle here, and so does a mask that asks
    // for it.
    const Vector2 missing = part.Size() * (1 - m_fillAmount);
    if (m_fill == ImageFill::FromRight) part.x += missing.x;
    if (m_fill == ImageFill::FromTop) part.y += missing.y;
    if (m_fill == ImageFill::FromLeft || m_fill == ImageFill::FromRight) part.width -= missing.x;
    if (m_fill == ImageFill::FromBottom || m_fill == ImageFill::FromTop) part.height -= missing.y;
    return part;
}

void Image::Build(UiMesh& mesh, detail::Atlas& atlas, float pixelsPerUnit) {
    Rect area = GetRectTransform().GetRect();
    // An empty area must stop here, as the sizes are divided by further down.
    if (area.width <= 0 || area.height <= 0) return;
    if (!m_sprite) {
        mesh.AddQuad(area, atlas.White(), GetColor());
    } else if (m_sprite->IsSliced()) {
        const float scale = BorderScale(area.Size());
        AddSlices(mesh, area, atlas.Picture(m_sprite->file, LevelFor(*m_sprite, scale * pixelsPerUnit)),
                  scale);
    } else {
        if (m_keepAspect) area = FitInto(area, m_sprite->size);
        const Vector2 stretch = area.Size() / m_sprite->size;
        const int level = LevelFor(*m_sprite, std::max(stretch.x, stretch.y) * pixelsPerUnit);
        mesh.AddQuad(area, atlas.Picture(m_sprite->file, level), GetColor());
    }
    // Set before the cut, so that 0 to 1 spans the whole drawn area and not just the filled part.
    for (UiVertex& vertex : mesh.vertices)
        vertex.local = (Vector2(vertex.position) - area.Min()) / area.Size();
    CutToFill(mesh);
}

// The rim keeps its proportions: it shrinks as a whole where it does not fit, and follows a side that has
// none.
float Image::BorderScale(Vector2 size) const {
    const Vector2 rim = m_sprite->borderMin + m_sprite->borderMax;
    const Vector2 stretch = size / m_sprite->size;
    float scale = rim.y == 0 ? stretch.y : rim.x == 0 ? stretch.x : m_borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        // Opposite borders must not overlap: a rim of 20 in a width of 10 brings the scale down to
        // 0.5.
        if (rim[axis] > 0) scale = std::min(scale, size[axis] / rim[axis]);
    }
    return scale;
}

void Image::AddSlices(UiMesh& mesh, Rect area, Rect uv, float borderScale) const {
    const auto cuts = [&](Rect whole, Vector2 scale) {
        return std::array{whole.Min(), whole.Min() + m_sprite->borderMin * scale,
                          whole.Max() - m_sprite->borderMax * scale, whole.Max()};
    };
    const auto cell = [](const std::array<Vector2, 4>& at, int x, int y) {
        return Rect{at[x].x, at[y].y, at[x + 1].x - at[x].x, at[y + 1].y - at[y].y};
    };
    const auto places = cuts(area, Vector2(borderScale));
    // The same cuts in texture space, where the border scale plays no part: a border of 10 on a
    // sprite 100 wide takes a tenth of its place in the atlas.
    const auto texels = cuts(uv, uv.Size() / m_sprite->size);
    for (int i = 0; i < 9; ++i) {
        const Rect place = cell(places, i % 3, i / 3);
        // Slices without an extent are left out, such as the rows of a side that has no border.
        if (place.width > 0 && place.height > 0) mesh.AddQuad(place, cell(texels, i % 3, i / 3), GetColor());
    }
}

void Image::CutToFill(UiMesh& mesh) const {
    if (m_fill == ImageFill::Whole || m_fillAmount >= 1) return;
    // This relies on the straight fills being declared before Clockwise in the enum.
    if (m_fill < ImageFill::Clockwise) return mesh.CutTo(FilledPart());

    const Vector2 centre = GetRectTransform().GetRect().Center();
    const float handedness = m_fill == ImageFill::Clockwise ? 1 : -1;
    const size_t count = mesh.vertices.size();
    // Only a wedge of up to half a turn lies between two cuts, so a larger one is made of two.
    for (float from = 0; from < m_fillAmount; from += 0.5f) {
        // Each wedge is cut from a fresh copy of the uncut mesh: 0.75 gives one from 0 to 0.5 and
        // one from 0.5 to 0.75. Cuts start at the new copy, so earlier wedges stay as they are.
        const size_t first = mesh.vertices.size();
        for (size_t i = 0; i < count; ++i) mesh.vertices.push_back(mesh.vertices[i]);
        mesh.Cut(SideOfHand(centre, from, 1, handedness), first);
        mesh.Cut(SideOfHand(centre, std::min(from + 0.5f, m_fillAmount), -1, handedness), first);
    }
    // Drops the uncut mesh the copies were made from. At an amount of 0 there are no wedges, so
    // nothing is left.
    mesh.vertices.erase(mesh.vertices.begin(), mesh.vertices.begin() + count);
}

void RawImage::Describe(Type<RawImage>& type) { type.Base<Graphic>().Field("texture", &RawImage::m_texture); }

const gl::Texture* RawImage::OwnTexture() const { return m_texture ? &m_texture->Gpu() : nullptr; }

void RawImage::Build(UiMesh& mesh, detail::Atlas&, float) {
    // Without a texture there must be no quad, since a null OwnTexture would have it drawn from
    // the atlas.
    if (m_texture) mesh.AddQuad(GetRectTransform().GetRect(), {0, 0, 1, 1}, GetColor());
}

}  // namespace kavrel
