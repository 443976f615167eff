// Keeps a graphic's shape, in one flat colour.
#include "common.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;

void main() { o_color = vec4(_Color.rgb, 1.0) * _Color.a * Graphic().a; }
#endif
