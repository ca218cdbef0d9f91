// Shader sources. A software driver pays dearly for each pixel, so all that can be is worked out per vertex.
#pragma once

#include <string_view>

namespace engine::gl {

// MAX_BONES and MAX_LAMPS must be defined for every variant, as the uniform arrays use them, and
// SHADOWED needs LIT, which declares the normal. Each column of a mat3x4 holds one row of the
// transform, hence the vector on the left. Dividing the normal by the squared scale before
// transforming keeps it upright on stretched meshes: at scale 2 along x, its x becomes 1/4 * 2 =
// 1/2. The bone index arrives as a fraction of 255 and is rounded back, then capped. A lamp at
// half its range gives 0.5 * 0.5 = 1/4 of its light face on. Full glow ignores sun and lamps
// alike.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTraits;  // bone, tintable, glow, gloss
layout(location = 5) in mat3x4 iRows;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iTint;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uFog;  // scale and offset from depth to the share of fog
uniform vec4 uUvTransform;
uniform vec4 uBones[3 * MAX_BONES];
uniform vec3 uTowardsSun;
uniform vec3 uAmbientAbove;
uniform vec3 uAmbientBelow;
uniform vec3 uEmission;
uniform int uLampCount;
uniform vec4 uLamps[2 * MAX_LAMPS];  // position and range, then colour
uniform mat4 uShadowSpace;

#ifndef DEPTH_ONLY
out vec4 vColor;
out float vFog;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LIT
out vec3 vAmbient;
out float vSun;
out float vShine;
#endif
#ifdef SHADOWED
out vec3 vShadow;
#endif

const float kShadowLift = 0.05;  // metres along the normal, so that a face does not shadow itself
const float kSkyDepth = 0.999999;  // of the way to the far plane

// Walls in shade still differ by which way they face, or corners would vanish.
const float kShadeAwayFromSun = 0.12;
const float kLightAcross = 0.04;  // on faces along x
// What glossy surfaces mirror: a little always, more at a slant, the sky above and the sun's glint.
const float kShine = 0.05;
const float kGrazingShine = 0.3;
const float kSkyShine = 0.12;
const float kGlintShine = 0.35;
const float kGlintSharpness = 4.0;  // the glint shows within a cosine of 1 - 1 / this of the sun's mirror image

#ifdef LIT
void Light(vec3 position, vec3 normal) {
    vec3 ambient = mix(uAmbientBelow, uAmbientAbove, normal.y * 0.5 + 0.5) + uEmission;
    float facing = dot(normal, uTowardsSun);
    ambient *= 1.0 + kShadeAwayFromSun * min(facing, 0.0) + kLightAcross * (normal.x * normal.x);
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = uLamps[2 * i].xyz - position;
        float reach = max(1.0 - length(toLamp) / uLamps[2 * i].w, 0.0);
        ambient += uLamps[2 * i + 1].rgb * (reach * reach * max(dot(normal, normalize(toLamp)), 0.0));
    }
    vAmbient = mix(ambient, vec3(1.0), aTraits.z);
    vSun = max(facing, 0.0) * (1.0 - aTraits.z);

    vec3 sight = normalize(position - uEye);
    vec3 mirrored = reflect(sight, normal);
    float grazing = 1.0 - abs(dot(sight, normal));
    float glint = max(dot(mirrored, uTowardsSun) * kGlintSharpness - (kGlintSharpness - 1.0), 0.0);
    vShine = kShine + kGrazingShine * grazing * grazing * grazing + kSkyShine * max(mirrored.y, 0.0) +
             kGlintShine * glint * glint * glint;
#ifndef PAINT_MASK
    vShine *= aTraits.w;
#endif
}
#endif

void main() {
#ifdef JOINTED
    int bone = 3 * min(int(aTraits.x * 255.0 + 0.5), MAX_BONES - 1);
    mat3x4 rows = mat3x4(uBones[bone], uBones[bone + 1], uBones[bone + 2]);
#else
    mat3x4 rows = iRows;
#endif
    vec3 position = vec4(aPosition, 1.0) * rows;
    gl_Position = uViewProjection * vec4(position, 1.0);
#ifdef SKY
    // Only the instance's turn counts: the sky is a direction, however far the camera goes.
    gl_Position = uViewProjection * vec4(vec4(aPosition, 0.0) * rows, 0.0);
    gl_Position.z = gl_Position.w * kSkyDepth;
#endif

#ifndef DEPTH_ONLY
    vColor = aColor * iColor * mix(vec4(1.0), iTint, aTraits.y);
    vFog = gl_Position.w * uFog.x + uFog.y;
#endif
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef LIT
    vec3 scaleSquared = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 normal = normalize(vec4(aNormal / max(scaleSquared, 1e-12), 0.0) * rows);
    Light(position, normal);
#endif
#ifdef SHADOWED
    vShadow = (uShadowSpace * vec4(position + normal * kShadowLift, 1.0)).xyz;
#endif
}
)";

inline constexpr std::string_view kMeshFragmentShader = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
uniform sampler2D uPicture;
uniform highp sampler2DShadow uShadows;
uniform vec4 uFarFromNear;  // scale and offset from the near cascade's coordinates to the far one's
uniform vec4 uNearRegion;   // where each cascade lies in the shadow map
uniform vec4 uFarRegion;
uniform vec3 uSunColor;
uniform vec3 uFogColor;

in vec4 vColor;
in float vFog;
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef LIT
in vec3 vAmbient;
in float vSun;
in float vShine;
#endif
#ifdef SHADOWED
in vec3 vShadow;

// Where the near cascade ends, in its -1..1, and how far a far look-up may go, short of the far cascade's clear rim.
const float kNearEdge = 0.995;
const float kFarEdge = 0.9995;

float Sunlit() {
    bool isNear = max(abs(vShadow.x), abs(vShadow.y)) < kNearEdge;
    vec2 far = clamp(vShadow.xy * uFarFromNear.xy + uFarFromNear.zw, -kFarEdge, kFarEdge);
    vec2 at = isNear ? vShadow.xy * uNearRegion.xy + uNearRegion.zw : far * uFarRegion.xy + uFarRegion.zw;
    return texture(uShadows, vec3(at, vShadow.z * 0.5 + 0.5));
}
#else
float Sunlit() { return 1.0; }
#endif

out vec4 oColor;

const vec3 kSkyLight = vec3(0.8, 0.9, 1.0);
const float kSharpening = -0.5;  // walls and streets are mostly seen at a slant

void main() {
    vec4 color = vColor;
    float glass = 1.0;
#if defined(PAINT_MASK)
    vec4 texel = texture(uPicture, vUv, kSharpening);
    color.rgb = texel.rgb * mix(vec3(1.0), color.rgb, texel.a);
    glass = 1.0 - texel.a;
#elif defined(TEXTURED)
    color *= texture(uPicture, vUv, kSharpening);
#endif
#ifdef LIT
    color.rgb = color.rgb * (vAmbient + uSunColor * (vSun * Sunlit())) + kSkyLight * (vShine * glass);
#endif
    oColor = vec4(mix(color.rgb, uFogColor, clamp(vFog, 0.0, 1.0)), color.a);
}
#endif
)";

// Turns pixels into clip space: on a screen 1920 wide, x = 0 gives -1, 480 gives 480 / 1920 * 2 -
// 1 = -0.5, and 1920 gives 1. Nothing flips y, so places count upwards from the bottom edge, just
// as gl_FragCoord does in the fragment shader. uScreenSize must be set and not zero, since it
// divides. The page is flat, taken from one vertex of each triangle without blending, so all three
// should carry the same one. Depth is a constant 0 and w is 1, so texture coordinates run evenly
// across a quad without perspective.
inline constexpr std::string_view kOverlayVertexShader = R"(
layout(location = 0) in vec4 aPlace;  // pixels, then texture coordinates
layout(location = 1) in vec4 aTint;
layout(location = 2) in float aPage;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vTint;
#ifdef PAGED
flat out float vPage;
#endif

void main() {
    gl_Position = vec4(aPlace.xy / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aPlace.zw;
    vTint = aTint;
#ifdef PAGED
    vPage = aPage;
#endif
}
)";

inline constexpr std::string_view kOverlayFragmentShader = R"(
in vec2 vUv;
in vec4 vTint;
out vec4 oColor;

const float kSharpening = -0.4;

#ifdef PAGED
uniform highp sampler2DArray uPicture;
flat in float vPage;

void main() {
    oColor = vTint * texture(uPicture, vec3(vUv, vPage), kSharpening);
}
#else
uniform sampler2D uPicture;
uniform int uFinish;  // OverlayFinish
uniform vec4 uFinishA;
uniform vec4 uFinishB;
uniform vec4 uFinishArea;  // left, bottom, width, height in pixels

// 1 in the middle of a band of that half width about 0, falling to 0 at its edges.
float Band(float distance, float halfWidth) {
    return halfWidth > 0.0 ? clamp(1.0 - abs(distance) / halfWidth, 0.0, 1.0) : 0.0;
}

void main() {
    oColor = vTint * texture(uPicture, vUv, kSharpening);
    vec2 at = uFinishArea.z > 0.0 && uFinishArea.w > 0.0 ? (gl_FragCoord.xy - uFinishArea.xy) / uFinishArea.zw : vUv;
    if (uFinish == 1) {
        oColor.rgb += uFinishA.z * Band((at.x + at.y) * 0.5 - uFinishA.x, uFinishA.y) * oColor.a;
    } else if (uFinish == 2) {
        float grey = dot(oColor.rgb, vec3(0.299, 0.587, 0.114));
        oColor.rgb = mix(oColor.rgb, vec3(grey), clamp(uFinishA.x, 0.0, 1.0));
    } else if (uFinish == 3) {
        vec2 centred = at - 0.5;
        float across = dot(centred, vec2(uFinishA.y, uFinishA.z)) * uFinishB.x + uFinishB.z;
        float along = dot(centred, vec2(-uFinishA.z, uFinishA.y)) * uFinishB.y + uFinishB.w;
        float light = Band(across, 0.25) * step(abs(along), 1.0);
        oColor.rgb += uFinishA.x * light * oColor.a;
    } else if (uFinish == 4) {
        float halfWidth = uFinishA.y * 0.5;
        float where = mix(-halfWidth, 1.0 + halfWidth, clamp(uFinishA.x, 0.0, 1.0));
        oColor.rgb += uFinishA.z * Band((at.x + at.y) * 0.5 - where, halfWidth) * oColor.a;
    }
    oColor.rgb = min(oColor.rgb, vec3(1.0));
}
#endif
)";

// Covers the screen with one triangle and no vertex buffer, so it must be drawn as three vertices
// starting from 0. Their numbers give vUv (0, 0), (2, 0) and (0, 2), hence the corners (-1, -1),
// (3, -1) and (-1, 3). What sticks out is clipped, and over the visible part vUv runs from 0 to 1.
// A single triangle has no diagonal seam, along which two would shade some pixels twice. In the
// fragment shaders below, edge smoothing and pass 1 go by gl_FragCoord instead, so their picture
// has to match the target pixel for pixel.
inline constexpr std::string_view kScreenVertexShader = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Copies the scene to the screen. Without multisampling it blurs along the edges that it finds.
inline constexpr std::string_view kScreenFragmentShader = R"(
uniform sampler2D uPicture;
uniform vec2 uLastPixel;
in vec2 vUv;
out vec4 oColor;

vec3 At(float x, float y) {
    return texelFetch(uPicture, ivec2(min(gl_FragCoord.xy + vec2(x, y), uLastPixel)), 0).rgb;
}

void main() {
#ifdef SMOOTH_EDGES
    const float kCentreWeight = 0.1;  // keeps a flat area as it is
    vec3 centre = At(0.0, 0.0);
    vec3 west = At(-1.0, 0.0), east = At(1.0, 0.0), south = At(0.0, -1.0), north = At(0.0, 1.0);
    float level = abs(north.g + south.g - 2.0 * centre.g) + abs(north.g - south.g);
    float upright = abs(east.g + west.g - 2.0 * centre.g) + abs(east.g - west.g);
    vec3 sum = level * (east + west) + upright * (north + south) + (level + upright + kCentreWeight) * centre;
    oColor = vec4(sum / (3.0 * (level + upright) + kCentreWeight), 1.0);
#else
    oColor = vec4(texture(uPicture, vUv).rgb, 1.0);
#endif
}
)";

/// The full-screen passes of image effects over a camera's picture. PASS picks one, and uA and uB hold its values as
/// ScreenPass describes them.
inline constexpr std::string_view kScreenPassFragmentShader = R"(
uniform sampler2D uPicture;
uniform vec4 uA;
uniform vec4 uB;
in vec2 vUv;
out vec4 oColor;

#if PASS == 1
const float kSpacing = 7.0;          // pixels between hatch lines
const float kWobbleWavelength = 90.0;  // pixels along a line
const vec3 kPaper = vec3(0.97, 0.95, 0.9);
const vec3 kInk = vec3(0.12, 0.13, 0.2);

// 1 on a line of this family, which runs across the picture at a slant.
float Line(vec2 pixel, vec2 across, float shift) {
    return step(mod(dot(pixel, across) + shift, kSpacing), 1.0);
}

vec3 Crosshatch(vec2 pixel) {
    float time = uA.x;
    vec2 wobble = uA.y * vec2(sin(pixel.y / kWobbleWavelength * 6.283 + time * 2.0),
                              cos(pixel.x / kWobbleWavelength * 6.283 + time * 1.7));
    vec3 picture = texture(uPicture, (pixel + wobble) / max(uB.xy, vec2(1.0))).rgb;
    float light = dot(picture, vec3(0.299, 0.587, 0.114));
    float ink = 0.0;
    ink = max(ink, step(light, 0.8) * Line(pixel, vec2(1.0, 1.0), 0.0));
    ink = max(ink, step(light, 0.6) * Line(pixel, vec2(1.0, -1.0), 0.0));
    ink = max(ink, step(light, 0.4) * Line(pixel, vec2(1.0, 1.0), kSpacing / 2.0));
    ink = max(ink, step(light, 0.2) * Line(pixel, vec2(1.0, -1.0), kSpacing / 2.0));
    vec3 paper = mix(kPaper, picture, 0.35);
    return mix(paper, kInk, ink * 0.85);
}
#endif

void main() {
#if PASS == 1
    oColor = vec4(Crosshatch(gl_FragCoord.xy), 1.0);
#else
    oColor = vec4(texture(uPicture, vUv).rgb, 1.0);
#endif
}
)";

}  // namespace engine::gl
