// What every material of a UI graphic shares. Its fragment stage writes o_color, premultiplied.
VARYING vec2 v_position;  // In canvas units, from the middle of the canvas.
VARYING vec2 v_uv;
VARYING vec2 v_local;     // 0 to 1 across the graphic.
VARYING vec4 v_color;
VARYING float v_edge;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec4 a_color;
layout(location = 4) in float a_edge;
uniform mat4 u_canvasToClip;

void main() {
    v_position = a_position.xy;
    v_uv = a_uv;
    v_local = a_local;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_edge = a_edge;
    gl_Position = u_canvasToClip * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
out vec4 o_color;

// The graphic as it looks without a material. A letter's edge is one pixel soft at any size.
vec4 Graphic() {
    vec4 texel = texture(_MainTex, v_uv);
    // A distance field falls from 1 to 0 over 20 texels.
    vec2 texels = v_uv * vec2(textureSize(_MainTex, 0));
    float pixel = max(sqrt(length(dFdx(texels)) * length(dFdy(texels))) / 20.0, 0.001);
    float ink = clamp((texel.a - v_edge) / pixel + 0.5, 0.0, 1.0);
    return v_color * (v_edge > 0.0 ? vec4(ink) : texel);
}
#endif
