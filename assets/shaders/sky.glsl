// A gradient from _SkyBottom through _SkyHorizon to _SkyTop. Drawn on a cube around the camera, behind all else.
#include "mesh.glsl"

VARYING vec3 direction;

#ifdef VERTEX
void main() {
    direction = position;
    gl_Position = _ViewProjection * vec4(position, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;
}
#else
void main() { result = vec4(SkyColor(normalize(direction).y), 1.0); }
#endif
