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

// The 3D pass: every enabled camera in depth order clears as it is told, then draws the solid meshes
// nearest first (hidden pixels are then never shaded, which the software renderer feels), the sky
// behind them and the see-through things (transparent meshes, particles) farthest first, all in the
// game view. Made by the window once a graphics context exists; it adds itself to the render
// passes at order 0 and removes itself when it goes. Leaves depth test and face culling off and blending
// on for the passes after it.
class WorldRenderer {
 public:
  static constexpr int kPassOrder = 0;

  WorldRenderer();
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  void Draw(const RenderTarget& target);

 private:
  struct View {
    const Camera* camera;
    glm::mat4 view;
    glm::mat4 projection;
    glm::vec3 right;
    glm::vec3 up;
  };
  struct Drawable {
    float depth;  // of its origin in front of the camera
    MeshRenderer* renderer;
    ParticleSystem* particles;
  };

  void DrawCamera(const Camera& camera);
  void PrepareMeshShader(const View& view);
  void DrawMesh(MeshRenderer& renderer);
  void SetPattern(const Material& material);
  void DrawSky(const View& view);
  void DrawSolid();
  void DrawSeeThrough(const View& view);
  void DrawParticles(const View& view, const ParticleSystem& system);

  Shader meshShader_;
  Shader skyShader_;
  unsigned skyVertexArray_ = 0;
  MeshBuffer particleBuffer_;
  Mesh particleScratch_;
  std::vector<Vertex> discScratch_;
  std::vector<Drawable> solid_;
  std::vector<Drawable> seeThrough_;
  int passId_ = 0;
};

}  // namespace engine
