#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"

namespace kavrel {

struct AssetFile;

/// A picture for the UI. An SVG is drawn at the size it is shown at; `data-border="left top right bottom"` on
/// its root marks the rim that does not stretch.
class Sprite final : public Asset {
public:
    static void Import(Sprite& sprite, const AssetFile& file);

    std::string file;
    Vector2 size{};
    Vector2 borderMin{};  ///< Left and bottom.
    Vector2 borderMax{};

    bool IsSliced() const { return borderMin + borderMax != Vector2(0); }
    bool IsScalable() const { return file.ends_with(".svg"); }
};

}  // namespace kavrel
