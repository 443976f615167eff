// Vertex colours under the sun and the sky, in fog. Faces are flat, so light is worked out at the vertices.
// A vertex's alpha says how much _Color tints it.
//   UNLIT: glows.  TEXTURED: times _MainTex.  BAKED: posed by _AnimMap.
//   Below a _Dissolve of 1 the surface chars to _BurntColor and crumbles away.
//   A _HitTime of 1 flashes it red.
#include "mesh.glsl"

VARYING vec3 shade;
VARYING vec3 fromCamera;
#ifdef BLENDED
flat VARYING float opacity;
#endif
#ifdef TEXTURED
VARYING vec2 texel;
#endif
#ifdef DISSOLVING
VARYING vec4 grainAndRest;
#endif

#ifdef VERTEX
uniform vec3 _ToSun;
uniform vec3 _SunColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientGround;
uniform vec3 _Emission;
uniform float _Rim;
uniform float _HitTime;
uniform vec4 _MainTex_ST;

void main() {
    vec3 worldPosition, n;
    Place(worldPosition, n);
    fromCamera = worldPosition - _CameraPosition;
    shade = color.rgb * mix(vec3(1.0), instanceColor.rgb, color.a);
#ifndef UNLIT
    n = normalize(n);
    // The sun wraps a little around shapes, which keeps the faces of the shaded side apart.
    float sun = max(dot(n, _ToSun) * 0.8 + 0.2, 0.0);
    shade *= mix(_AmbientGround, _AmbientSky, n.y * 0.5 + 0.5) + _SunColor * sun;
    float edge = 1.0 - abs(dot(n, normalize(fromCamera)));
    shade += _Emission + _Rim * edge * edge * edge;
    shade = mix(shade, vec3(1.0, 0.45, 0.4), _HitTime);
#endif
#ifdef BLENDED
    opacity = instanceColor.a;
#endif
#ifdef TEXTURED
    texel = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef DISSOLVING
    grainAndRest = vec4(position * 14.0, _Dissolve);
#endif
}
#else
uniform sampler2D _MainTex;
uniform vec3 _BurntColor;
uniform vec3 _EmberColor;

void main() {
    vec4 surface = vec4(shade, 1.0);
#ifdef TEXTURED
    surface *= texture(_MainTex, texel);
#endif
#ifdef DISSOLVING
    vec3 waves = abs(fract(grainAndRest.xyz * 0.31 + grainAndRest.yzx * 0.17) - 0.5);
    float left = grainAndRest.w * 1.1 - (waves.x + waves.y + waves.z) / 1.5;
    if (left < 0.0) discard;
    float charred = min((1.0 - grainAndRest.w) * 5.0, 1.0);
    surface.rgb = left < 0.07 ? _EmberColor : mix(surface.rgb, _BurntColor * (0.5 + left), charred);
#endif
    vec4 fog = FogAt(fromCamera);
    result = vec4(mix(fog.rgb * surface.a, surface.rgb, fog.a), surface.a);
#ifdef BLENDED
    result *= opacity;
#endif
}
#endif
