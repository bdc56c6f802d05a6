/*
 * Draws the 3D scene as a pass registered with RenderPasses, which happens only if all its shaders
 * build. Each frame starts at the last camera that paints the whole view and draws that one and
 * those after it: solid meshes first, then the sky in the pixels left over, then see-through
 * meshes and particles in one sorted list. The steps pass GL state on to each other, and
 * meshInUse_ records which mesh program is active, so anything that switches programs must keep it
 * true.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// Triangles per disc, so each disc takes 18 streamed vertices.
constexpr int kDiscCorners = 6;
constexpr float kDiscRimAlpha = 0.3f;  // discs fade towards their rim, which makes them soft

// Meshes are flat-shaded (a triangle's corners share its face normal), so the light is worked out per
// corner, which is per face, and the pixel only blends in the fog. Patterned materials get a program of
// their own, with the bands per pixel, so the common one carries no branch for them.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uLit;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbient;
uniform vec2 uFog;
out vec4 vColor;
out float vFog;
#ifdef PATTERN
flat out vec3 vLight;
out vec2 vLocal;
#endif
vec3 FaceLight() {
  if (uLit == 0) return vec3(1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec3 light = uAmbient;
  for (int i = 0; i < uLightCount; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
  return light;
}
void main() {
  vec4 eye = uView * (uModel * vec4(aPosition, 1.0));
  vFog = -eye.z * uFog.x + uFog.y;
  vec4 base = uColor * aColor;
#ifdef PATTERN
  vLocal = aPosition.xy;
  vLight = FaceLight();
  vColor = base;
#else
  vColor = vec4(base.rgb * FaceLight() + uEmission, base.a);
#endif
  gl_Position = uProjection * eye;
}
)";

// A crest rises over the first 0.15 of a band, is full until 0.35 and gone by 0.5; the rest keeps
// the base colour. With uPattern 2 and no offset, at x = 0 a point at y = 0.1 has band 0.2 and
// full crest, while y = 0.3 has band 0.6 and none. The x term slants the bands. Fog is mixed in
// last and leaves alpha alone.
const char* kMeshFragment = R"(
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
#ifdef PATTERN
flat in vec3 vLight;
in vec2 vLocal;
uniform vec3 uEmission;
uniform float uPattern;
uniform vec4 uPatternColor;
uniform vec2 uTextureOffset;
#endif
out vec4 fragColor;
void main() {
#ifdef PATTERN
  float band = fract((vLocal.y + uTextureOffset.y) * uPattern + (vLocal.x + uTextureOffset.x) * 0.35 * uPattern);
  float crest = smoothstep(0.0, 0.15, band) * (1.0 - smoothstep(0.35, 0.5, band));
  vec3 color = mix(vColor.rgb, uPatternColor.rgb, crest * uPatternColor.a) * vLight + uEmission;
#else
  vec3 color = vColor.rgb;
#endif
  fragColor = vec4(mix(color, uFogColor, clamp(vFog, 0.0, 1.0)), vColor.a);
}
)";

// One triangle over the whole view at the far plane; each pixel looks up the sky in its direction.
const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
out float vScreenHeight;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vDirection = far.xyz / far.w;
  vScreenHeight = corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Cheap per pixel, as it covers the whole view: no power where the exponent is 1, no square root for a
// sky fixed to the view.
const char* kSkyFragment = R"(
in vec3 vDirection;
in float vScreenHeight;
uniform int uFixedToView;
uniform vec4 uTop;
uniform vec4 uMiddle;
uniform vec4 uBottom;
uniform float uInverseExponent;
out vec4 fragColor;
void main() {
  float height = uFixedToView == 1 ? vScreenHeight : vDirection.y * inversesqrt(dot(vDirection, vDirection));
  float t = clamp(abs(height), 0.0, 1.0);
  if (uInverseExponent != 1.0) t = pow(t, uInverseExponent);
  fragColor = vec4(mix(uMiddle.rgb, height >= 0.0 ? uTop.rgb : uBottom.rgb, t), 1.0);
}
)";

// GLSL wants the version directive before anything else, so it and the PATTERN define are put in
// front of the shader bodies when a program is built.
constexpr const char* kVersion = "#version 330 core\n";
constexpr const char* kPatterned = "#define PATTERN\n";

// The fog's share of a pixel is its depth * x + y, clamped: none at all when x and y are 0.
glm::vec2 FogRamp(bool fogged) {
  if (!fogged || !RenderSettings::fog) return glm::vec2(0.0f);
  // Fog from 20 to 70 gives 0.02 per unit and an offset of -0.4, so depth 45 is half fogged. The
  // floor avoids dividing by zero when the end is not beyond the start; the fog then sets in
  // almost at once at the start distance.
  float perUnit = 1.0f / std::max(RenderSettings::fogEndDistance - RenderSettings::fogStartDistance, 1e-4f);
  return {perUnit, -RenderSettings::fogStartDistance * perUnit};
}

bool Draws(const Camera& camera, const Component& component) {
  // The layer picks one bit of the mask: layer 3 is drawn when the bit worth 8 is set. Masking
  // with 31 keeps the shift within 32 bits.
  return (camera.cullingMask >> (component.gameObject()->layer & 31)) & 1u;
}

// View space looks down its negative z, so the sign is turned to make depth grow away from the
// camera.
float ViewDepth(const glm::mat4& view, const glm::vec3& world) { return -(view * glm::vec4(world, 1.0f)).z; }

bool PaintsWholeView(const Camera& camera) {
  return camera.clearFlags == Camera::ClearFlags::Skybox || camera.clearFlags == Camera::ClearFlags::SolidColor;
}

// Whether any of the renderer's mesh can be in the view: its bounding sphere against the six planes of the
// view's frustum.
bool InView(const glm::mat4& viewProjection, const MeshRenderer& renderer) {
  Bounds local = renderer.mesh->bounds();
  glm::mat4 model = renderer.transform()->localToWorldMatrix();
  glm::vec3 centre = glm::vec3(model * glm::vec4(local.center, 1.0f));
  // The largest of the three axis scales is used, so the sphere still encloses a mesh that is
  // stretched unevenly.
  float scale =
      std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  float radius = glm::length(local.extents) * scale;
  // Transposing makes the matrix's rows available as columns; the last row plus or minus one of
  // the others is a plane whose positive side is inside the view.
  glm::mat4 m = glm::transpose(viewProjection);
  for (int i = 0; i < 3; ++i)
    for (float side : {1.0f, -1.0f}) {
      glm::vec4 plane = m[3] + side * m[i];
      // The planes are not normalised, so the radius is multiplied by the normal's length instead.
      // With a normal of length 2 and a radius of 3, the mesh is dropped below -6. Only a sphere
      // wholly outside one plane is rejected, so some unseen meshes near the frustum's corners
      // still pass.
      if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius * glm::length(glm::vec3(plane))) return false;
    }
  return true;
}

}  // namespace

bool WorldRenderer::MeshProgram::Build(bool patterned) {
  const std::string header = std::string(kVersion) + (patterned ? kPatterned : "");
  if (!shader.Build(patterned ? "patterned mesh" : "mesh", (header + kMeshVertex).c_str(),
                    (header + kMeshFragment).c_str()))
    return false;
  model = shader.Location("uModel");
  normalMatrix = shader.Location("uNormalMatrix");
  view = shader.Location("uView");
  projection = shader.Location("uProjection");
  color = shader.Location("uColor");
  emission = shader.Location("uEmission");
  lit = shader.Location("uLit");
  lightCount = shader.Location("uLightCount");
  // The bare name of an array gives the location of its first element, from which Set fills as
  // many as it is told.
  lightDirection = shader.Location("uLightDirection");
  lightColor = shader.Location("uLightColor");
  ambient = shader.Location("uAmbient");
  fog = shader.Location("uFog");
  fogColor = shader.Location("uFogColor");
  // The plain program does not declare the pattern uniforms, so there these three locations are
  // -1.
  pattern = shader.Location("uPattern");
  patternColor = shader.Location("uPatternColor");
  textureOffset = shader.Location("uTextureOffset");
  return true;
}

WorldRenderer::WorldRenderer(const glm::vec3& emptyColor) : emptyColor_(emptyColor) {
  if (!plainMesh_.Build(false) || !patternedMesh_.Build(true) ||
      !skyShader_.Build("sky", (std::string(kVersion) + kSkyVertex).c_str(),
                        (std::string(kVersion) + kSkyFragment).c_str())) {
    Log::Error("the 3D pass is off: its shaders did not build");
    return;
  }
  skyInverseViewProjection_ = skyShader_.Location("uInverseViewProjection");
  skyTop_ = skyShader_.Location("uTop");
  skyMiddle_ = skyShader_.Location("uMiddle");
  skyBottom_ = skyShader_.Location("uBottom");
  skyInverseExponent_ = skyShader_.Location("uInverseExponent");
  skyFixedToView_ = skyShader_.Location("uFixedToView");
  // It holds no attributes, but the core profile refuses to draw without a vertex array bound.
  glGenVertexArrays(1, &skyVertexArray_);
  WarmUp();
  // The pass keeps a pointer to this object, so the destructor has to remove it.
  passId_ = RenderPasses::Add(kPassOrder, [this](const RenderTarget& target) { Draw(target); });
}

// The software rasteriser compiles each shader for the state it draws with when first used, some
// milliseconds each: one pixel of a solid mesh, a see-through one (plain and patterned) and the sky, drawn
// now, spare the frame that first shows a 3D view that wait.
void WorldRenderer::WarmUp() {
  glm::mat4 identity(1.0f);
  // There is no camera here, and none is needed: PrepareMeshShader reads only the matrices.
  // Identity matrices mean the triangle's positions are already clip coordinates.
  View view{nullptr, identity, identity, glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)};
  Mesh pixel;
  pixel.AddTriangle({-1, -1, 0.5f}, {-1, 1, 0.5f}, {1, -1, 0.5f});
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  PrepareMeshShader(view);
  for (bool seeThrough : {false, true}) {
    if (seeThrough) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    for (bool patterned : {false, true}) {
      MeshProgram& program = UseMeshProgram(patterned);
      Shader::Set(program.model, identity);
      Shader::Set(program.normalMatrix, glm::mat3(1.0f));
      Shader::Set(program.lit, 1);
      pixel.buffer().Draw(pixel);
    }
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // DrawSky would follow the view's camera, which is null here, so the triangle is drawn directly
  // with the scene's sky.
  DrawSkyTriangle(*RenderSettings::skybox, identity);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(0);
  glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
  if (passId_ != 0) RenderPasses::Remove(passId_);
  glDeleteVertexArrays(1, &skyVertexArray_);
}

void WorldRenderer::Draw(const RenderTarget& target) {
  const glm::ivec4& v = target.viewport;
  if (v.z <= 0 || v.w <= 0) return;
  glViewport(v.x, v.y, v.z, v.w);
  // Clearing ignores the viewport but obeys the scissor, so without it the clears below would also
  // wipe the letterbox bars.
  glScissor(v.x, v.y, v.z, v.w);
  glEnable(GL_SCISSOR_TEST);
  Camera::AllCameras(cameras_);
  size_t first = FirstVisibleCamera();
  // Covers both no cameras at all and cameras that all draw over what is there; otherwise the
  // previous contents would show through.
  if (first == cameras_.size() || !PaintsWholeView(*cameras_[first])) {
    glClearColor(emptyColor_.r, emptyColor_.g, emptyColor_.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = first; i < cameras_.size(); ++i) DrawCamera(*cameras_[i]);
  // Leaves a fixed state for whatever draws next: no depth test or culling, alpha blending on, and
  // nothing of this pass still bound.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(0);
  glUseProgram(0);
}

// The last camera that paints the whole view: what the cameras before it draw is never seen.
size_t WorldRenderer::FirstVisibleCamera() const {
  // Counts from size down to 1 because an unsigned index cannot go below 0. For Skybox, Depth,
  // SolidColor, Nothing the result is 2, and the first two cameras are skipped.
  for (size_t i = cameras_.size(); i > 0; --i)
    if (PaintsWholeView(*cameras_[i - 1])) return i - 1;
  return 0;
}

void WorldRenderer::DrawCamera(const Camera& camera) {
  switch (camera.clearFlags) {
    case Camera::ClearFlags::Skybox:  // the sky covers every pixel left, after the solid meshes
      // Depth clears obey the depth mask, so writing has to be on before each of them.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    // Keeps the picture but forgets its depth, so this camera's meshes cover everything drawn
    // earlier, however near that was.
    case Camera::ClearFlags::Depth:
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    // The earlier depth stays too, so meshes of the cameras before can still hide this one's.
    case Camera::ClearFlags::Nothing: break;
  }
  glm::quat rotation = camera.transform()->rotation();
  View view{&camera, camera.worldToCameraMatrix(), camera.projectionMatrix(), rotation * glm::vec3(1, 0, 0),
            rotation * glm::vec3(0, 1, 0)};

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  PrepareMeshShader(view);
  // Must come before the particle systems are added below, as it empties both lists first.
  CollectMeshes(view);
  DrawSolid();
  if (camera.clearFlags == Camera::ClearFlags::Skybox) DrawSky(view);
  // Particle systems join the see-through meshes so that both are sorted together. They are placed
  // by their object's position, not by their particles, and are not tested against the frustum.
  for (ParticleSystem* p : ParticleSystem::allSystems())
    if (p->particleCount() > 0 && Draws(camera, *p))
      seeThrough_.push_back({ViewDepth(view.view, p->transform()->position()), int(seeThrough_.size()), nullptr, p});
  DrawSeeThrough(view);
}

void WorldRenderer::CollectMeshes(const View& view) {
  solid_.clear();
  seeThrough_.clear();
  glm::mat4 viewProjection = view.projection * view.view;
  for (MeshRenderer* r : MeshRenderer::allRenderers()) {
    // The null test has to stay ahead of InView, which reads the mesh's bounds.
    if (!r->mesh || !Draws(*view.camera, *r) || !InView(viewProjection, *r)) continue;
    std::vector<Drawable>& list = r->sharedMaterial()->transparent ? seeThrough_ : solid_;
    // The depth is that of the object's origin, and the list's size before the push numbers the
    // entries in the order they were collected.
    list.push_back({ViewDepth(view.view, r->transform()->position()), int(list.size()), r, nullptr});
  }
}

void WorldRenderer::PrepareMeshShader(const View& view) {
  // The plain program is prepared last, so it is the one left in use and meshInUse_ tells the
  // truth. Swapping the two calls would send the first plain mesh's uniforms to the wrong program.
  PrepareMeshProgram(patternedMesh_, view);
  PrepareMeshProgram(plainMesh_, view);
  meshInUse_ = &plainMesh_;
}

// Uniform values belong to a program, so each of the two needs its own copy of the camera, fog
// colour and lights.
void WorldRenderer::PrepareMeshProgram(MeshProgram& program, const View& view) {
  program.shader.Use();
  Shader::Set(program.view, view.view);
  Shader::Set(program.projection, view.projection);
  Shader::Set(program.ambient, glm::vec3(RenderSettings::ambientLight));
  Shader::Set(program.fogColor, glm::vec3(RenderSettings::fogColor));
  // kMaxLights must not exceed the size of the light arrays in the vertex shader, which is 4.
  glm::vec3 directions[Light::kMaxLights];
  glm::vec3 colors[Light::kMaxLights];
  int count = 0;
  for (Light* light : Light::allLights()) {
    if (count == Light::kMaxLights) break;
    directions[count] = light->transform()->forward();
    colors[count] = glm::vec3(light->color) * light->intensity;
    ++count;
  }
  // With no lights the count of 0 keeps the shader's loop from running, and the array Set calls
  // below upload nothing.
  Shader::Set(program.lightCount, count);
  Shader::Set(program.lightDirection, directions, count);
  Shader::Set(program.lightColor, colors, count);
}

WorldRenderer::MeshProgram& WorldRenderer::UseMeshProgram(bool patterned) {
  MeshProgram& wanted = patterned ? patternedMesh_ : plainMesh_;
  if (meshInUse_ != &wanted) {
    wanted.shader.Use();
    meshInUse_ = &wanted;
  }
  return wanted;
}

void WorldRenderer::DrawMesh(MeshRenderer& renderer) {
  const Material& m = *renderer.sharedMaterial();
  glm::mat4 model = renderer.transform()->localToWorldMatrix();
  // A mirrored object turns its triangles' winding over.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
  // The test must agree with the one in SetPattern, or a patterned mesh would be drawn with the
  // bands of the one before.
  const MeshProgram& program = UseMeshProgram(m.pattern > 0.0f);
  Shader::Set(program.model, model);
  // The inverse transpose keeps normals square to their faces under uneven scale. Doubling x turns
  // the slope (1, -1, 0) into (2, -1, 0) and its normal (1, 1, 0) into (0.5, 1, 0), whose dot
  // product is still 0.
  Shader::Set(program.normalMatrix, glm::inverseTranspose(glm::mat3(model)));
  Shader::Set(program.color, m.color);
  Shader::Set(program.emission, glm::vec3(m.emission));
  Shader::Set(program.lit, m.shading == Material::Shading::Lit ? 1 : 0);
  Shader::Set(program.fog, FogRamp(m.fog));
  SetPattern(program, m);
  renderer.mesh->buffer().Draw(*renderer.mesh);
}

void WorldRenderer::SetPattern(const MeshProgram& program, const Material& material) {
  if (material.pattern <= 0.0f) return;
  Shader::Set(program.pattern, material.pattern);
  Shader::Set(program.patternColor, material.patternColor);
  Shader::Set(program.textureOffset, material.mainTextureOffset);
}

void WorldRenderer::DrawSky(const View& view) {
  const SkyMaterial& sky = view.camera->skybox ? *view.camera->skybox : *RenderSettings::skybox;
  // Dropping the translation puts the eye at the origin, so an unprojected point is itself the
  // direction to look up, and moving the camera does not shift the sky.
  glm::mat4 rotationOnly = glm::mat4(glm::mat3(view.view));
  DrawSkyTriangle(sky, glm::inverse(view.projection * rotationOnly));
}

void WorldRenderer::DrawSkyTriangle(const SkyMaterial& sky, const glm::mat4& inverseViewProjection) {
  skyShader_.Use();
  // The sky program has replaced the mesh one, so the next UseMeshProgram must bind again
  // whichever it wants.
  meshInUse_ = nullptr;
  Shader::Set(skyInverseViewProjection_, inverseViewProjection);
  Shader::Set(skyTop_, sky.topColor);
  Shader::Set(skyMiddle_, sky.middleColor);
  Shader::Set(skyBottom_, sky.bottomColor);
  // The shader raises the height to this power: exponent 2 gives 0.5, so height 0.25 already takes
  // half of the top colour. The floor avoids dividing by zero.
  Shader::Set(skyInverseExponent_, 1.0f / std::max(sky.exponent, 1e-3f));
  Shader::Set(skyFixedToView_, sky.fixedToView ? 1 : 0);
  // The sky lies exactly at the cleared depth of 1, which GL_LESS would reject. Less-or-equal lets
  // it fill the untouched pixels and still fail behind solid meshes.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVertexArray_);
  // The shader makes the corners from the vertex number: (-1, -1), (3, -1) and (-1, 3), a triangle
  // that contains the whole view square.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void WorldRenderer::DrawSolid() {
  std::sort(solid_.begin(), solid_.end(), [](const Drawable& a, const Drawable& b) { return a.DrawnBefore(b, true); });
  for (const Drawable& item : solid_) DrawMesh(*item.renderer);
}

void WorldRenderer::DrawSeeThrough(const View& view) {
  if (seeThrough_.empty()) return;
  // Blending depends on order, and with depth writes off nothing else sorts these out.
  std::sort(seeThrough_.begin(), seeThrough_.end(),
            [](const Drawable& a, const Drawable& b) { return a.DrawnBefore(b, false); });
  glEnable(GL_BLEND);
  // The depth test stays on, so solid meshes hide what is behind them, but see-through surfaces
  // write no depth and so do not cut each other out.
  glDepthMask(GL_FALSE);
  for (const Drawable& item : seeThrough_) {
    if (item.renderer) {
      // Set for each mesh, because an additive particle system drawn before it may have changed
      // the blending.
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      DrawMesh(*item.renderer);
    } else {
      DrawParticles(view, *item.particles);
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void WorldRenderer::DrawParticles(const View& view, const ParticleSystem& system) {
  glBlendFunc(GL_SRC_ALPHA, system.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  // The mesh drawn before may have been mirrored and left the winding reversed.
  glFrontFace(GL_CW);
  const MeshProgram& program = UseMeshProgram(false);
  // The vertices streamed below are already in world space and carry their own colours, so the
  // matrices are identity and the tint is white.
  Shader::Set(program.model, glm::mat4(1.0f));
  Shader::Set(program.normalMatrix, glm::mat3(1.0f));
  Shader::Set(program.color, glm::vec4(1.0f));
  Shader::Set(program.emission, glm::vec3(0.0f));
  Shader::Set(program.fog, FogRamp(true));
  if (system.particleMesh) {
    particleScratch_.Clear();
    for (const ParticleSystem::Particle& p : system.particles()) {
      // Read from the vertex outwards: it is scaled, then spun, then moved into place, so the
      // particle tumbles about its own origin. A spin of 90 at age 2 has turned it 180 degrees.
      glm::mat4 model = glm::translate(glm::mat4(1.0f), system.WorldPosition(p));
      model = glm::rotate(model, glm::radians(p.spin * p.age), p.axis);
      model = glm::scale(model, glm::vec3(system.SizeOf(p)));
      particleScratch_.Append(*system.particleMesh, model, system.ColorOf(p));
    }
    Shader::Set(program.lit, 1);
    particleBuffer_.DrawStream(particleScratch_.vertices());
    return;
  }
  discScratch_.clear();
  glm::vec3 facing = glm::cross(view.up, view.right);  // towards the camera
  for (const ParticleSystem::Particle& p : system.particles()) {
    glm::vec3 centre = system.WorldPosition(p);
    glm::vec4 color = system.ColorOf(p);
    glm::vec4 rim{glm::vec3(color), color.a * kDiscRimAlpha};
    // Size is a disc's full width, so half of it is the radius.
    float radius = system.SizeOf(p) * 0.5f;
    for (int k = 0; k < kDiscCorners; ++k) {
      float a0 = glm::two_pi<float>() * float(k) / kDiscCorners;
      float a1 = glm::two_pi<float>() * float(k + 1) / kDiscCorners;
      glm::vec3 c0 = centre + (view.right * std::cos(a0) + view.up * std::sin(a0)) * radius;
      glm::vec3 c1 = centre + (view.right * std::cos(a1) + view.up * std::sin(a1)) * radius;
      // The corners go centre, c1, c0 because the angle grows anticlockwise as the camera sees it;
      // this order is clockwise, and culling would remove the other.
      discScratch_.push_back({centre, facing, color});
      discScratch_.push_back({c1, facing, rim});
      discScratch_.push_back({c0, facing, rim});
    }
  }
  Shader::Set(program.lit, 0);
  particleBuffer_.DrawStream(discScratch_);
}

}  // namespace engine
