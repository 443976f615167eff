/*
 * Offers easing curves in two ways: chosen at run time by an EasingType passed to Easing, or
 * called directly from EasingFunctions.
 */
#pragma once

namespace kavrel::inline NarvLib {

// clang-format off
enum class EasingType {
    // The numbers index the table in EaseUnclamped(), so a new curve must take the same place in
    // both. CUBIC_OUT, for one, is 5 and finds Cubic::Out there.
    LINEAR,
    QUAD_IN,    QUAD_OUT,    QUAD_INOUT,
    CUBIC_IN,   CUBIC_OUT,   CUBIC_INOUT,
    QUARTIC_IN, QUARTIC_OUT, QUARTIC_INOUT,
    QUINTIC_IN, QUINTIC_OUT, QUINTIC_INOUT,
    SIN_IN,     SIN_OUT,     SIN_INOUT,
    EXP_IN,     EXP_OUT,     EXP_INOUT,
    CIRC_IN,    CIRC_OUT,    CIRC_INOUT,
    ELASTIC_IN, ELASTIC_OUT, ELASITC_INOUT,
    BACK_IN,    BACK_OUT,    BACK_INOUT,
    BOUNCE_IN,  BOUNCE_OUT,  BOUNCE_INOUT,
};
// clang-format on

namespace Easing {
/// Clamps `time` to [0, 1] first.
float Ease(EasingType type, float time);
// Past the ends the formulas simply run on: at 1.2, Linear gives 1.2, but Quadratic::Out has
// turned back to 0.96.
float EaseUnclamped(EasingType type, float time);
}  // namespace Easing

/// The curves themselves, from progress to eased progress.
namespace EasingFunctions {

float Linear(float k);

// clang-format off
struct Quadratic   { static float In(float k), Out(float k), InOut(float k); };
struct Cubic       { static float In(float k), Out(float k), InOut(float k); };
struct Quartic     { static float In(float k), Out(float k), InOut(float k); };
struct Quintic     { static float In(float k), Out(float k), InOut(float k); };
struct Sinusoidal  { static float In(float k), Out(float k), InOut(float k); };
struct Exponential { static float In(float k), Out(float k), InOut(float k); };
struct Circular    { static float In(float k), Out(float k), InOut(float k); };
// Leaves [0, 1] on the way: Out gives 1.25 at 0.2, and In gives -0.25 at 0.8.
struct Elastic     { static float In(float k), Out(float k), InOut(float k); };
// In dips to about -0.1 and Out rises to about 1.1 before they arrive.
struct Back        { static float In(float k), Out(float k), InOut(float k); };
struct Bounce      { static float In(float k), Out(float k), InOut(float k); };
// clang-format on

}  // namespace EasingFunctions
}  // namespace kavrel::inline NarvLib
