// Stands in for every material without holes when only depth is drawn.
#include "include/mesh.glsl"

#ifdef FRAGMENT
void main() {}
#endif
