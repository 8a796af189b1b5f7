#include "include/color.glsl"
#include "include/frame.glsl"
#include "include/fullscreen.glsl"

#ifdef FRAGMENT
uniform vec3 zenith;
uniform vec4 glow;
uniform vec3 sunDirection;
uniform float stars;

float Star(vec3 direction) {
    vec3 point = direction * 140.0;
    vec3 random = fract(floor(point) * vec3(0.1031, 0.1030, 0.0973));
    random += dot(random, random.yxz + 33.33);
    random = fract((random.xxy + random.yxx) * random.zyx);

    float brightness = max(random.x - 0.94, 0.0) / 0.06;
    return brightness * (1.0 - smoothstep(0.0, 0.3, distance(fract(point), 0.3 + 0.4 * random.yzy)));
}

void main() {
    vec2 offset = (screenUv * 2.0 - 1.0) * frame.lens.xy * frame.lens.z;
    vec3 direction = normalize(frame.cameraForward.xyz + frame.cameraRight.xyz * offset.x + frame.cameraUp.xyz * offset.y);

    // Everything fades out at the horizon, where the sky must meet the haze on the land.
    float height = max(direction.y, 0.0);
    float aboveHaze = smoothstep(0.0, 0.05, height);
    float low = 1.0 / (1.0 + height * (3.0 + 9.0 * height));
    vec3 color = mix(zenith, frame.hazeColor.rgb, low);

    float toSun = max(dot(direction, sunDirection), 0.0);
    float aureole = 1.0 / (1.0 + (1.0 - toSun) * 160.0);
    color = mix(color, glow.rgb, min(glow.a * toSun * toSun * low + aureole * 0.8, 1.0) * height / (height + 0.025));
    color = mix(color, vec3(1.0, 0.99, 0.95), smoothstep(0.99986, 0.99993, toSun) * aboveHaze);
#ifdef STARS
    color += Star(direction) * stars * (1.0 - low);
#endif

    // Eight bits would show bands.
    fragmentColor = vec4(color + (Scatter(gl_FragCoord.xy) - 0.5) / 255.0, 1.0);
}
#endif
