// A line with a hot core, along which _MainTex and _Noise stream at the two speeds of _Scroll.
#include "mesh.glsl"

VARYING vec4 tint;
VARYING vec3 texels;

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec4 _Noise_ST;
uniform vec2 _Scroll;

void main() {
    vec3 worldPosition, n;
    Place(worldPosition, n);
    tint = color * instanceColor;
    texels = vec3(uv.x * vec2(_MainTex_ST.x, _Noise_ST.x) - fract(_Scroll * _Time), uv.y);
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _Noise;
uniform vec3 _CoreColor;

void main() {
    float inward = 1.0 - abs(texels.z * 2.0 - 1.0);
    float flow = texture(_MainTex, texels.xz).a * 0.6 + texture(_Noise, texels.yz).a * 0.4;
    float heat = inward * (0.55 + flow * 0.75);
    result = vec4(mix(tint.rgb, _CoreColor, smoothstep(0.55, 0.85, heat)), 1.0) * tint.a * smoothstep(0.05, 0.45, heat);
}
#endif
