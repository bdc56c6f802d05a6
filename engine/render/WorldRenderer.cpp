#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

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

constexpr int kDiscCorners = 6;
constexpr float kDiscRimAlpha = 0.3f;  // discs fade towards their rim, which makes them soft

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec4 vColor;
out float vDepth;
out vec2 vLocal;
void main() {
  vLocal = aPosition.xy;
  vec4 eye = uView * (uModel * vec4(aPosition, 1.0));
  vDepth = -eye.z;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  gl_Position = uProjection * eye;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in float vDepth;
in vec2 vLocal;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform int uLit;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uPattern;
uniform vec4 uPatternColor;
uniform vec2 uTextureOffset;
out vec4 fragColor;
void main() {
  vec4 base = uColor * vColor;
  if (uPattern > 0.0) {
    float band = fract((vLocal.y + uTextureOffset.y) * uPattern + (vLocal.x + uTextureOffset.x) * 0.35 * uPattern);
    float crest = smoothstep(0.0, 0.15, band) * (1.0 - smoothstep(0.35, 0.5, band));
    base.rgb = mix(base.rgb, uPatternColor.rgb, crest * uPatternColor.a);
  }
  vec3 color = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    color *= light;
  }
  color += uEmission.rgb;
  if (uFog == 1) {
    float amount = clamp((vDepth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    color = mix(color, uFogColor, amount);
  }
  fragColor = vec4(color, base.a);
}
)";

// One triangle over the whole view at the far plane; each pixel looks up the sky in its direction.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vDirection = far.xyz / far.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec4 uTop;
uniform vec4 uMiddle;
uniform vec4 uBottom;
uniform float uExponent;
out vec4 fragColor;
void main() {
  float height = normalize(vDirection).y;
  float t = pow(clamp(abs(height), 0.0, 1.0), 1.0 / max(uExponent, 1e-3));
  fragColor = vec4(mix(uMiddle, height >= 0.0 ? uTop : uBottom, t).rgb, 1.0);
}
)";

bool Draws(const Camera& camera, const Component& component) {
  return (camera.cullingMask >> (component.gameObject()->layer & 31)) & 1u;
}

float ViewDepth(const glm::mat4& view, const glm::vec3& world) { return -(view * glm::vec4(world, 1.0f)).z; }

}  // namespace

WorldRenderer::WorldRenderer() {
  if (!meshShader_.Build("mesh", kMeshVertex, kMeshFragment) || !skyShader_.Build("sky", kSkyVertex, kSkyFragment)) {
    Log::Error("the 3D pass is off: its shaders did not build");
    return;
  }
  glGenVertexArrays(1, &skyVertexArray_);
  passId_ = RenderPasses::Add(kPassOrder, [this](const RenderTarget& target) { Draw(target); });
}

WorldRenderer::~WorldRenderer() {
  if (passId_ != 0) RenderPasses::Remove(passId_);
  glDeleteVertexArrays(1, &skyVertexArray_);
}

void WorldRenderer::Draw(const RenderTarget& target) {
  const glm::ivec4& v = target.viewport;
  if (v.z <= 0 || v.w <= 0) return;
  glViewport(v.x, v.y, v.z, v.w);
  glScissor(v.x, v.y, v.z, v.w);
  glEnable(GL_SCISSOR_TEST);
  for (Camera* camera : Camera::allCameras()) DrawCamera(*camera);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(0);
  glUseProgram(0);
}

void WorldRenderer::DrawCamera(const Camera& camera) {
  switch (camera.clearFlags) {
    case Camera::ClearFlags::Skybox:
    case Camera::ClearFlags::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::Depth:
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::Nothing:
      break;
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
  solid_.clear();
  seeThrough_.clear();
  for (MeshRenderer* r : MeshRenderer::allRenderers()) {
    if (!r->mesh || !Draws(camera, *r)) continue;
    Drawable d{ViewDepth(view.view, r->transform()->position()), r, nullptr};
    (r->sharedMaterial()->transparent ? seeThrough_ : solid_).push_back(d);
  }
  DrawSolid();
  if (camera.clearFlags == Camera::ClearFlags::Skybox) DrawSky(view);
  for (ParticleSystem* p : ParticleSystem::allSystems())
    if (p->particleCount() > 0 && Draws(camera, *p))
      seeThrough_.push_back({ViewDepth(view.view, p->transform()->position()), nullptr, p});
  DrawSeeThrough(view);
}

void WorldRenderer::PrepareMeshShader(const View& view) {
  meshShader_.Use();
  meshShader_.Set("uView", view.view);
  meshShader_.Set("uProjection", view.projection);
  meshShader_.Set("uAmbient", glm::vec3(RenderSettings::ambientLight));
  meshShader_.Set("uFogColor", glm::vec3(RenderSettings::fogColor));
  meshShader_.Set("uFogRange", glm::vec2(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance));
  glm::vec3 directions[Light::kMaxLights];
  glm::vec3 colors[Light::kMaxLights];
  int count = 0;
  for (Light* light : Light::allLights()) {
    if (count == Light::kMaxLights) break;
    directions[count] = light->transform()->forward();
    colors[count] = glm::vec3(light->color) * light->intensity;
    ++count;
  }
  meshShader_.Set("uLightCount", count);
  meshShader_.Set("uLightDirection", directions, count);
  meshShader_.Set("uLightColor", colors, count);
}

void WorldRenderer::DrawMesh(MeshRenderer& renderer) {
  const Material& m = *renderer.sharedMaterial();
  glm::mat4 model = renderer.transform()->localToWorldMatrix();
  // A mirrored object turns its triangles' winding over.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
  meshShader_.Set("uModel", model);
  meshShader_.Set("uNormalMatrix", glm::inverseTranspose(glm::mat3(model)));
  meshShader_.Set("uColor", m.color);
  meshShader_.Set("uEmission", m.emission);
  meshShader_.Set("uLit", m.shading == Material::Shading::Lit ? 1 : 0);
  meshShader_.Set("uFog", m.fog && RenderSettings::fog ? 1 : 0);
  SetPattern(m);
  renderer.mesh->buffer().Draw(*renderer.mesh);
}

void WorldRenderer::SetPattern(const Material& material) {
  meshShader_.Set("uPattern", material.pattern);
  if (material.pattern <= 0.0f) return;
  meshShader_.Set("uPatternColor", material.patternColor);
  meshShader_.Set("uTextureOffset", material.mainTextureOffset);
}

void WorldRenderer::DrawSky(const View& view) {
  const SkyMaterial& sky = *RenderSettings::skybox;
  glm::mat4 rotationOnly = glm::mat4(glm::mat3(view.view));
  skyShader_.Use();
  skyShader_.Set("uInverseViewProjection", glm::inverse(view.projection * rotationOnly));
  skyShader_.Set("uTop", sky.topColor);
  skyShader_.Set("uMiddle", sky.middleColor);
  skyShader_.Set("uBottom", sky.bottomColor);
  skyShader_.Set("uExponent", sky.exponent);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void WorldRenderer::DrawSolid() {
  std::stable_sort(solid_.begin(), solid_.end(), [](const Drawable& a, const Drawable& b) { return a.depth < b.depth; });
  for (const Drawable& item : solid_) DrawMesh(*item.renderer);
}

void WorldRenderer::DrawSeeThrough(const View& view) {
  if (seeThrough_.empty()) return;
  std::stable_sort(seeThrough_.begin(), seeThrough_.end(),
                   [](const Drawable& a, const Drawable& b) { return a.depth > b.depth; });
  meshShader_.Use();
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (const Drawable& item : seeThrough_) {
    if (item.renderer) {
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
  glFrontFace(GL_CW);
  meshShader_.Set("uModel", glm::mat4(1.0f));
  meshShader_.Set("uNormalMatrix", glm::mat3(1.0f));
  meshShader_.Set("uColor", glm::vec4(1.0f));
  meshShader_.Set("uEmission", glm::vec4(0.0f));
  meshShader_.Set("uFog", RenderSettings::fog ? 1 : 0);
  meshShader_.Set("uPattern", 0.0f);
  if (system.particleMesh) {
    particleScratch_.Clear();
    for (const ParticleSystem::Particle& p : system.particles()) {
      glm::mat4 model = glm::translate(glm::mat4(1.0f), system.WorldPosition(p));
      model = glm::rotate(model, glm::radians(p.spin * p.age), p.axis);
      model = glm::scale(model, glm::vec3(system.SizeOf(p)));
      particleScratch_.Append(*system.particleMesh, model, system.ColorOf(p));
    }
    meshShader_.Set("uLit", 1);
    particleBuffer_.DrawStream(particleScratch_.vertices());
    return;
  }
  discScratch_.clear();
  glm::vec3 facing = glm::cross(view.up, view.right);  // towards the camera
  for (const ParticleSystem::Particle& p : system.particles()) {
    glm::vec3 centre = system.WorldPosition(p);
    glm::vec4 color = system.ColorOf(p);
    glm::vec4 rim{glm::vec3(color), color.a * kDiscRimAlpha};
    float radius = system.SizeOf(p) * 0.5f;
    for (int k = 0; k < kDiscCorners; ++k) {
      float a0 = glm::two_pi<float>() * float(k) / kDiscCorners;
      float a1 = glm::two_pi<float>() * float(k + 1) / kDiscCorners;
      glm::vec3 c0 = centre + (view.right * std::cos(a0) + view.up * std::sin(a0)) * radius;
      glm::vec3 c1 = centre + (view.right * std::cos(a1) + view.up * std::sin(a1)) * radius;
      discScratch_.push_back({centre, facing, color});
      discScratch_.push_back({c1, facing, rim});
      discScratch_.push_back({c0, facing, rim});
    }
  }
  meshShader_.Set("uLit", 0);
  particleBuffer_.DrawStream(discScratch_);
}

}  // namespace engine
