#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuffer.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/Shader.h"

namespace engine {

class Camera;
class MeshRenderer;
class ParticleSystem;
class SkyMaterial;

// The 3D pass: every enabled camera in depth order clears as it is told, then draws the solid meshes in
// its view nearest first (hidden pixels are then never shaded, which the software renderer feels), the
// sky behind them and the see-through things (transparent meshes, particles) farthest first, all in the
// game view. A camera whose picture a later one paints over entirely (one that clears to a colour or a sky)
// is not drawn at all; a sky camera clears only depth, as its sky covers every pixel nothing else does.
// When no drawn camera paints the whole view, the view is cleared to the empty colour first. Made by the window once a
// graphics context exists; it adds itself to the render passes at order 0 and removes itself when it goes. Leaves depth
// test and face culling off and blending on for the passes after it.
class WorldRenderer {
 public:
  static constexpr int kPassOrder = 0;

  explicit WorldRenderer(const glm::vec3& emptyColor = glm::vec3(0.0f));
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  void Draw(const RenderTarget& target);

 private:
  // A build of the mesh shader and where its uniforms are.
  struct MeshProgram {
    Shader shader;
    int model = -1, normalMatrix = -1, view = -1, projection = -1, color = -1, emission = -1, lit = -1, lightCount = -1,
        lightDirection = -1, lightColor = -1, ambient = -1, fog = -1, fogColor = -1, pattern = -1, patternColor = -1,
        textureOffset = -1;
    bool Build(bool patterned);
  };
  struct View {
    const Camera* camera;
    glm::mat4 view;
    glm::mat4 projection;
    glm::vec3 right;
    glm::vec3 up;
  };
  struct Drawable {
    float depth;  // of its origin in front of the camera
    int order;    // where depths are equal, the order they were found in
    MeshRenderer* renderer;
    ParticleSystem* particles;
    bool DrawnBefore(const Drawable& other, bool nearestFirst) const {
      if (depth != other.depth) return nearestFirst ? depth < other.depth : depth > other.depth;
      return order < other.order;
    }
  };

  size_t FirstVisibleCamera() const;
  void DrawCamera(const Camera& camera);
  void CollectMeshes(const View& view);
  void PrepareMeshShader(const View& view);
  void PrepareMeshProgram(MeshProgram& program, const View& view);
  MeshProgram& UseMeshProgram(bool patterned);
  void DrawMesh(MeshRenderer& renderer);
  void SetPattern(const MeshProgram& program, const Material& material);
  void DrawSky(const View& view);
  void DrawSkyTriangle(const SkyMaterial& sky, const glm::mat4& inverseViewProjection);
  void WarmUp();
  void DrawSolid();
  void DrawSeeThrough(const View& view);
  void DrawParticles(const View& view, const ParticleSystem& system);

  MeshProgram plainMesh_;
  MeshProgram patternedMesh_;
  MeshProgram* meshInUse_ = nullptr;
  Shader skyShader_;
  int skyInverseViewProjection_ = -1, skyTop_ = -1, skyMiddle_ = -1, skyBottom_ = -1, skyInverseExponent_ = -1,
      skyFixedToView_ = -1;
  unsigned skyVertexArray_ = 0;
  MeshBuffer particleBuffer_;
  Mesh particleScratch_;
  std::vector<Vertex> discScratch_;
  std::vector<Drawable> solid_;
  std::vector<Drawable> seeThrough_;
  std::vector<Camera*> cameras_;
  glm::vec3 emptyColor_;
  int passId_ = 0;
};

}  // namespace engine
