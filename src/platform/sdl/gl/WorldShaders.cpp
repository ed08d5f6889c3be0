/*
 * Builds one GL program for each pairing of lighting and haze from shared shader text, with
 * preprocessor switches choosing the parts. Init compiles all four and stores their uniform
 * locations; For then only looks one up, so Init must have succeeded before a returned program is
 * used. Slot gives both the same numbering.
 */
#include "platform/sdl/gl/WorldShaders.h"

namespace vel {

namespace {

// Both stages can light, so the light can be worked out at the corners or at
// each pixel; the preamble says which, and whether there is haze.
const char* const LIGHT = R"(
uniform vec4 uTint;
uniform vec4 uFlat;  // colour, 1 to use it instead of the vertex colour

const vec3 SUN_DIRECTION = normalize(vec3(-0.45, 0.8, -0.4));
const vec3 SUN_COLOR = vec3(1.0, 0.95, 0.86);
const vec3 SKY_COLOR = vec3(0.78, 0.86, 1.0);
const vec3 GROUND_COLOR = vec3(0.62, 0.55, 0.48);
const float SUN_STRENGTH = 0.52;
const float FILL_STRENGTH = 0.6;

vec3 Light(vec3 normal, vec3 color) {
  vec3 n = normalize(normal);
  float sun = max(dot(n, SUN_DIRECTION), 0.0);
  vec3 fill = mix(GROUND_COLOR, SKY_COLOR, n.y * 0.5 + 0.5);
  vec3 albedo = mix(color, uFlat.rgb, uFlat.a) * uTint.rgb;
  vec3 lit = albedo * (fill * FILL_STRENGTH + SUN_COLOR * sun * SUN_STRENGTH);
  // Toy colours stay bright: a little wrap of the sun into the shade.
  return lit + albedo * 0.1 * (1.0 - sun);
}
)";

// The outputs under each #if must match the inputs under the same #if in the fragment shader, or
// the program will not link. Normals may leave here at any length, since Light normalizes them.
const char* const VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#if HAZE
out vec3 vWorld;
#endif
#if PER_CORNER
out vec3 vLit;
#else
out vec3 vNormal;
out vec3 vColor;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
#if HAZE
  vWorld = world.xyz;
#endif
#if PER_CORNER
  vLit = Light(uNormalMatrix * aNormal, aColor);
#else
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
#endif
  gl_Position = uViewProjection * world;
}
)";

// Haze grows over three times its start distance. With a start of 45, a point 90 away gets (90 -
// 45) / 135 = 0.33 of the haze colour, and the limit of 0.55 is reached at 119.25. Alpha comes
// from the tint alone, so haze never changes how see-through a mesh is.
const char* const FRAGMENT_SHADER = R"(
#if PER_CORNER
in vec3 vLit;
#else
in vec3 vNormal;
in vec3 vColor;
#endif
#if HAZE
in vec3 vWorld;
uniform vec3 uEye;
uniform vec4 uHaze;  // colour, distance where it starts
const float HAZE_LIMIT = 0.55;  // the most of the colour it covers
#endif
out vec4 outColor;
void main() {
#if PER_CORNER
  vec3 color = vLit;
#else
  vec3 color = Light(vNormal, vColor);
#endif
#if HAZE
  float distance = length(vWorld - uEye);
  color = mix(color, uHaze.rgb, clamp((distance - uHaze.a) / (uHaze.a * 3.0), 0.0, HAZE_LIMIT));
#endif
  outColor = vec4(color, uTint.a);
}
)";

// Lighting takes the upper bit and haze the lower, so PER_CORNER with haze is 2 + 1 = 3, the last
// place in programs.
std::size_t Slot(Lighting lighting, bool haze) {
  return (lighting == Lighting::PER_CORNER ? 2u : 0u) + (haze ? 1u : 0u);
}

// GLSL wants #version ahead of everything else, and the defines must precede the #if lines that
// test them. LIGHT goes before the stage, which calls Light and reads uTint.
std::string Source(Lighting lighting, bool haze, const char* stage) {
  return std::string("#version 330 core\n#define PER_CORNER ") +
         (lighting == Lighting::PER_CORNER ? "1" : "0") + "\n#define HAZE " + (haze ? "1" : "0") + "\n" +
         LIGHT + stage;
}

}  // namespace

Status WorldShaders::Init() {
  for (const Lighting lighting : {Lighting::PER_PIXEL, Lighting::PER_CORNER}) {
    for (const bool haze : {false, true}) {
      WorldProgram& p = programs[Slot(lighting, haze)];
      // The temporary strings live until the end of this whole declaration, so the pointers from
      // c_str stay valid during Build. The first failure ends Init and leaves the remaining
      // programs unbuilt.
      if (Status built = p.program.Build(Source(lighting, haze, VERTEX_SHADER).c_str(),
                                         Source(lighting, haze, FRAGMENT_SHADER).c_str());
          !built.Ok())
        return built;
      p.uViewProjection = p.program.Uniform("uViewProjection");
      p.uModel = p.program.Uniform("uModel");
      p.uNormalMatrix = p.program.Uniform("uNormalMatrix");
      p.uTint = p.program.Uniform("uTint");
      p.uFlat = p.program.Uniform("uFlat");
      p.uEye = p.program.Uniform("uEye");
      p.uHaze = p.program.Uniform("uHaze");
    }
  }
  return {};
}

// The reference points into this object's own array, so WorldPass can keep its address while
// drawing.
const WorldProgram& WorldShaders::For(Lighting lighting, bool haze) const {
  return programs[Slot(lighting, haze)];
}

}  // namespace vel
