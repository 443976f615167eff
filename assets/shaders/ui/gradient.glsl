// Tints a graphic from top to bottom.
#include "common.glsl"

#ifdef FRAGMENT
uniform vec4 _TopColor;
uniform vec4 _BottomColor;

void main() {
    vec4 tint = mix(_BottomColor, _TopColor, v_local.y);
    o_color = Graphic() * vec4(tint.rgb * tint.a, tint.a);
}
#endif
