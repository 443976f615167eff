// A silhouette that fills with its true colours from the bottom.
#include "common.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _UnlockPercent;

void main() {
    vec4 graphic = Graphic();
    float filled = clamp((_UnlockPercent - v_local.y) * 200.0 + 0.5, 0.0, 1.0);
    o_color = mix(vec4(_Color.rgb, 1.0) * _Color.a * graphic.a, graphic, filled);
}
#endif
