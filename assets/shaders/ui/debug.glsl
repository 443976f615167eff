// The immediate-mode GUI. Its one texture holds coverage.
VARYING vec2 v_uv;
VARYING vec4 v_color;

#ifdef VERTEX
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_screenToClip;

void main() {
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    gl_Position = u_screenToClip * vec4(a_position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D u_coverage;
out vec4 o_color;

void main() { o_color = v_color * texture(u_coverage, v_uv, -0.5).r; }
#endif
