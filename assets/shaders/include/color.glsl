// Textures, properties and targets hold sRGB; only lighting is linear. These fits stay within a step of eight bits.

vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}

vec3 ToSrgb(vec3 c) {
    vec3 root2 = sqrt(c);
    vec3 root4 = sqrt(root2);
    return max(0.662003 * root2 + 0.684122 * root4 - 0.323584 * sqrt(root4) - 0.022541 * c, 0.0);
}

float Luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

// An even scatter over [0, 1) that is fixed to the screen.
float Scatter(vec2 pixel) {
    return fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715))));
}
