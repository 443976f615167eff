// A beam made of particles that lie end to end along their z. Each is drawn as a ribbon _Width wide that faces
// the camera, whatever its own thickness. The beam stops at _EndPoint, and thins away as _Dissolve goes to 5.
#include "mesh.glsl"

VARYING vec4 tint;
VARYING vec3 acrossAlongLeft;

#ifdef VERTEX
uniform vec3 _StartPoint;
uniform vec3 _EndPoint;
uniform float _Width;

void main() {
    vec3 axis = vec4(0.0, 0.0, 1.0, 0.0) * model;
    vec3 center = vec4(0.0, 0.0, uv.x, 1.0) * model;
    float across = uv.y * 2.0 - 1.0;
    float along = distance(center, _StartPoint);
    float rest = clamp(1.0 - _Dissolve / 5.0, 0.0, 1.0);
    rest *= rest;
    // Narrow at the muzzle, where it is close to the eye.
    float width = _Width * rest * mix(0.25, 1.0, min(along / 4.0, 1.0));
    vec3 side = normalize(cross(axis, center - _CameraPosition));
    gl_Position = _ViewProjection * vec4(center + side * across * width * 0.5, 1.0);
    tint = vec4(instanceColor.rgb, instanceColor.a * rest);
    acrossAlongLeft = vec3(across, along, distance(_StartPoint, _EndPoint) - along);
}
#else
uniform vec3 _CoreColor;

void main() {
    float pulse = abs(fract(acrossAlongLeft.y * 0.4 - _Time * 6.0) - 0.5);
    float heat = (1.0 - abs(acrossAlongLeft.x)) * (0.85 + pulse * 0.5);
    float cover = tint.a * smoothstep(0.0, 0.5, heat) * clamp(acrossAlongLeft.z * 4.0, 0.0, 1.0);
    result = vec4(mix(tint.rgb, _CoreColor, smoothstep(0.6, 0.85, heat)), 1.0) * cover;
}
#endif
