// Slides red and blue apart, as on a worn picture tube, and further where the vignette picture is dark.
precision mediump float;

uniform sampler2D u_screen;
uniform sampler2D sampler0;
uniform vec4 u_samplerArea;
uniform float u_vRatio;
// The slide in the middle of the screen, as a share of its width.
uniform float u_threshold;
varying vec2 v_place;

const float growthInTheDark = 2.0;
const float slant = 0.5;

void main() {
    vec4 shade = texture2D(sampler0, u_samplerArea.xy + v_place * u_samplerArea.zw);
    float darkness = shade.a * (1.0 - shade.g);
    vec2 shift = vec2(1.0, slant * u_vRatio) * u_threshold * (1.0 + growthInTheDark * darkness);
    gl_FragColor = vec4(texture2D(u_screen, v_place + shift).r, texture2D(u_screen, v_place).g,
                        texture2D(u_screen, v_place - shift).b, 1.0);
}
