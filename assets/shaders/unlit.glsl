// A surface that shows its colour as it is, without light or haze.
#include "include/base_color.glsl"

#ifdef FRAGMENT
void main() {
    fragmentColor = BaseColor();
}
#endif
