// A soft disc on a quad.
#include "mesh.glsl"

flat VARYING vec4 tint;
VARYING vec2 fromCenter;

#ifdef VERTEX
void main() {
    vec3 worldPosition, n;
    Place(worldPosition, n);
    tint = vec4(instanceColor.rgb, 1.0) * instanceColor.a * FogAt(worldPosition - _CameraPosition).a;
    fromCenter = uv * 2.0 - 1.0;
}
#else
void main() { result = tint * (1.0 - smoothstep(0.0, 1.0, dot(fromCenter, fromCenter))); }
#endif
