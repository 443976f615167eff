// Sweeps a slanted highlight across a graphic while _ShineUI is 1.
#include "common.glsl"

#ifdef FRAGMENT
uniform float _ShineUI;
uniform float u_realTime;

void main() {
    vec4 graphic = Graphic();
    float sweep = fract(u_realTime * 0.5) * 3.0 - 0.5;
    float band = 1.0 - smoothstep(0.06, 0.1, abs(v_local.x - 0.2 * v_local.y - sweep));
    o_color = vec4(mix(graphic.rgb, vec3(graphic.a), 0.45 * band * _ShineUI), graphic.a);
}
#endif
