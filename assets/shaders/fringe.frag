// A cheap lens: red and blue part from green, not at all in the middle and most in the corners.
precision mediump float;

uniform sampler2D u_screen;
uniform float u_vRatio;
// How fast the colours part with the distance from the middle.
uniform float u_threshold;
varying vec2 v_place;

void main() {
    vec2 outwards = v_place - 0.5;
    vec2 circular = outwards / vec2(1.0, u_vRatio);
    vec2 shift = outwards * dot(circular, circular) * u_threshold;
    gl_FragColor = vec4(texture2D(u_screen, v_place - shift).r, texture2D(u_screen, v_place).g,
                        texture2D(u_screen, v_place + shift).b, 1.0);
}
