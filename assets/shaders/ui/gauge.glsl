// Half a ring in five slots, coloured from left to right by a strip.
#include "common.glsl"

#ifdef FRAGMENT
uniform sampler2D _Colors;

const float kSlots = 5.0;

void main() {
    vec2 fromHub = vec2(v_local.x * 2.0 - 1.0, v_local.y);
    float along = 1.0 - atan(fromHub.y, fromHub.x) / 3.14159265;
    float depth = 0.21 - abs(length(fromHub) - 0.78);
    float toDivider = (0.5 - abs(fract(along * kSlots) - 0.5)) * 0.5;
    vec3 slot = texture(_Colors, vec2((floor(along * kSlots) + 0.5) / kSlots, 0.5)).rgb;
    vec3 color = mix(vec3(0.11, 0.17, 0.33), slot, smoothstep(0.015, 0.025, min(depth, toDivider + 0.01)));
    o_color = vec4(color, 1.0) * smoothstep(0.0, 0.01, depth) * Graphic().a;
}
#endif
