// A tinted texture without light: particles, lines and flat things in the world. Fog fades it out.
#include "mesh.glsl"

VARYING vec4 tint;
VARYING vec2 texel;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vec3 worldPosition, n;
    Place(worldPosition, n);
    tint = color * instanceColor;
    tint = vec4(tint.rgb, 1.0) * tint.a * FogAt(worldPosition - _CameraPosition).a;
    texel = uv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#else
uniform sampler2D _MainTex;

void main() { result = texture(_MainTex, texel) * tint; }
#endif
