// An upright pill that turns to the camera, filled to _Percent. The object's scale is its size.
#include "mesh.glsl"

VARYING vec4 placeAndHalfSize;
flat VARYING vec3 fill;

#ifdef VERTEX
void main() {
    vec3 center = vec4(0.0, 0.0, 0.0, 1.0) * model;
    vec2 size = vec2(model[0].x, model[1].y);
    vec3 ahead = normalize(center - _CameraPosition);
    vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), ahead));
    vec2 corner = position.xy * size;
    gl_Position = _ViewProjection * vec4(center + right * corner.x + cross(ahead, right) * corner.y, 1.0);
    placeAndHalfSize = vec4(position.xy * abs(size), abs(size) * 0.5);
    fill = instanceColor.rgb;
}
#else
uniform float _Percent;
uniform vec3 _EmptyColor;
uniform vec3 _RimColor;

void main() {
    vec2 place = placeAndHalfSize.xy;
    vec2 extent = placeAndHalfSize.zw;
    float outward = length(vec2(max(abs(place.x) - extent.x + extent.y, 0.0), place.y)) / extent.y;
    float along = place.x / (extent.x - extent.y * 0.3) * 0.5 + 0.5;
    vec3 inside = along <= _Percent ? fill : _EmptyColor;
    result = vec4(mix(inside, _RimColor, smoothstep(0.6, 0.72, outward)), 1.0) * (1.0 - smoothstep(0.9, 1.0, outward));
}
#endif
