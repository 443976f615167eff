#pragma once

#include <vector>

#include "tools/asset_builder/Scope.h"

namespace kavrel::builder {

/// A convex outline. The cross product of consecutive edges points out of the solid.
using Face = std::vector<Vector3>;

struct Shape {
    std::vector<Face> faces;
    /// Faces that meet at less than this angle are shaded as one curved surface.
    float smoothAngle = 0;
};

/// The shape that a part of a model describes, in the part's own space; without faces when it names none.
Shape MakeShape(const Json& part, const Scope& scope);

/// Twice the face's area, along its normal.
Vector3 AreaNormal(const Face& face);

}  // namespace kavrel::builder
