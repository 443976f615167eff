// Sprites, textures and letters.
#include "common.glsl"

#ifdef FRAGMENT
void main() { o_color = Graphic(); }
#endif
