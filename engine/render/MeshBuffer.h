#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Mesh;
struct Vertex;

// The GPU copy of a mesh (vertex array and buffer). Made and refreshed by the renderer only while a
// graphics context exists; without one it stays empty and costs nothing.
class MeshBuffer {
 public:
  MeshBuffer() = default;
  ~MeshBuffer();
  MeshBuffer(const MeshBuffer&) = delete;
  MeshBuffer& operator=(const MeshBuffer&) = delete;

  // Uploads the mesh if it changed since the last upload, then draws its triangles.
  void Draw(const Mesh& mesh);
  // Streams vertices that change every frame (particles) and draws them.
  void DrawStream(const std::vector<Vertex>& vertices);

 private:
  void Bind();
  void Create();
  void Upload(const std::vector<Vertex>& vertices, unsigned usage);

  uint64_t context_ = 0;  // where vao_ and vbo_ live
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  uint64_t version_ = 0;
  int count_ = 0;
};

}  // namespace engine
