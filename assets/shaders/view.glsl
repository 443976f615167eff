// What every camera tells the shaders that it draws with, and the air between it and the world.

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform float _Time;  // Seconds of game time.

uniform vec3 _SkyTop;
uniform vec3 _SkyHorizon;
uniform vec3 _SkyBottom;
// x: density. The fog is thickest below where y * (height over the camera) + z reaches 0, and ends at 1.
uniform vec3 _Fog;

// `up` is the height of a direction of length 1. Fog takes the same colour, so far things melt into the sky.
vec3 SkyColor(float up) {
    float far = 1.0 - min(abs(up) * 1.5, 1.0);
    return mix(up > 0.0 ? _SkyTop : _SkyBottom, _SkyHorizon, far * far * far);
}

// The colour of the fog in front of a point, and in alpha how much of the point still shows.
vec4 FogAt(vec3 fromCamera) {
    float squared = dot(fromCamera, fromCamera);
    float above = clamp(fromCamera.y * _Fog.y + _Fog.z, 0.0, 1.0);
    float clear = above * above * (3.0 - 2.0 * above) * exp2(-squared * _Fog.x * _Fog.x);
    return vec4(SkyColor(fromCamera.y * inversesqrt(squared)), clear);
}
