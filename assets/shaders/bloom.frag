// Whatever is brighter than the threshold spills its light on its surroundings.
precision mediump float;

uniform sampler2D u_screen;
uniform float u_vRatio;
uniform float u_threshold;
// As a share of the screen's width.
uniform float u_radius;
uniform float u_amount;
varying vec2 v_place;

const int taps = 32;
const float goldenAngle = 2.39996;

void main() {
    // The taps lie on a sunflower's spiral, which covers a disc evenly.
    vec3 spill = vec3(0.0);
    float weights = 0.0;
    for (int tap = 0; tap < taps; ++tap) {
        float reach = sqrt((float(tap) + 0.5) / float(taps));
        float angle = float(tap) * goldenAngle;
        vec2 offset = vec2(cos(angle), sin(angle) * u_vRatio) * reach * u_radius;
        float weight = 1.0 - reach * reach;
        spill += max(texture2D(u_screen, v_place + offset).rgb - u_threshold, 0.0) * weight;
        weights += weight;
    }
    gl_FragColor = vec4(texture2D(u_screen, v_place).rgb + spill / weights * u_amount, 1.0);
}
