// Cuts a round hole with a bright rim. Its centre and radius are in canvas units.
#include "common.glsl"

#ifdef FRAGMENT
uniform vec4 _Center;
uniform float _Slider;

void main() {
    float outside = distance(v_position, _Center.xy) - _Slider;
    vec4 shade = mix(vec4(1.0), Graphic(), smoothstep(3.5, 5.0, outside));
    o_color = shade * smoothstep(-1.0, 0.5, outside);
}
#endif
