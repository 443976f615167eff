// The vertex stage's inputs for meshes. Like draws are merged, so what differs between them comes per instance.
#include "view.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 joints;  // Two joints, and the second's weight out of 255.

layout(location = 5) in mat3x4 model;  // Its columns are the rows of the object's matrix.
layout(location = 8) in vec4 instanceColor;
layout(location = 9) in vec4 instanceValues;
#define _Dissolve instanceValues.x
#define _TimeOffset instanceValues.y
#define _AnimSpeed instanceValues.z
#define _LoopNum instanceValues.w

// A pose is a run of texels in a row of a texture, three for each joint.
mat3x4 JointIn(sampler2D poses, float joint, ivec2 start) {
    ivec2 at = start + ivec2(int(joint) * 3, 0);
    return mat3x4(texelFetch(poses, at, 0), texelFetch(poses, at + ivec2(1, 0), 0),
                  texelFetch(poses, at + ivec2(2, 0), 0));
}

mat3x4 SkinIn(sampler2D poses, ivec2 start) {
#ifdef TWO_JOINTS
    float weight = joints.z / 255.0;
    return JointIn(poses, joints.x, start) * (1.0 - weight) + JointIn(poses, joints.y, start) * weight;
#else
    return JointIn(poses, joints.x, start);
#endif
}

#ifdef SKINNED
uniform sampler2D _Poses;
#elif defined(BAKED)
uniform sampler2D _AnimMap;

mat3x4 BakedSkin() {
    int frames = textureSize(_AnimMap, 0).y;
    float passes = max(_Time - _TimeOffset, 0.0) / max(_AnimSpeed, 1e-4);
    int frame = passes < _LoopNum ? int(fract(passes) * float(frames)) : frames - 1;
    return frames > 1 ? SkinIn(_AnimMap, ivec2(0, frame)) : mat3x4(1.0);
}
#endif

// Also sets gl_Position. The normal is not of length 1.
void Place(out vec3 worldPosition, out vec3 worldNormal) {
    vec4 p = vec4(position, 1.0);
    vec4 n = vec4(normal, 0.0);
#ifdef SKINNED
    // A pose is in world space already, so the matrix has room for where it starts.
    mat3x4 skin = SkinIn(_Poses, ivec2(model[0].xy));
    worldPosition = p * skin;
    worldNormal = n * skin;
#else
#ifdef BAKED
    mat3x4 skin = BakedSkin();
    p.xyz = p * skin;
    n.xyz = n * skin;
#endif
    vec4 squaredScale = model[0] * model[0] + model[1] * model[1] + model[2] * model[2];
    worldPosition = p * model;
    worldNormal = vec4(n.xyz / max(squaredScale.xyz, 1e-8), 0.0) * model;
#endif
    gl_Position = _ViewProjection * vec4(worldPosition, 1.0);
}
#else
out vec4 result;
#endif
