// Lights the middle of the screen and lets its edges sink into the vignette picture.
precision mediump float;

uniform sampler2D u_screen;
uniform sampler2D sampler0;
uniform vec4 u_samplerArea;
uniform float u_vRatio;
// By how much the darks of the middle are brightened; white stays white.
uniform float u_overbright;
varying vec2 v_place;

void main() {
    vec2 place = 0.5 + (v_place - 0.5) / vec2(1.0, u_vRatio);
    vec4 shade = texture2D(sampler0, u_samplerArea.xy + place * u_samplerArea.zw);
    vec3 light = mix(vec3(1.0), shade.rgb, shade.a);

    vec3 colour = texture2D(u_screen, v_place).rgb;
    vec3 lifted = colour * u_overbright / (1.0 + colour * (u_overbright - 1.0));
    gl_FragColor = vec4(mix(colour, lifted, light) * light, 1.0);
}
