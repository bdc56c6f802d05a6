#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Mesh;
struct Vertex;

// The GPU copy of a mesh (vertex array, vertex and index buffers). Made and refreshed by the renderer only
// while a graphics context exists; without one it stays empty and costs nothing.
class MeshBuffer {
 public:
  MeshBuffer() = default;
  ~MeshBuffer();
  MeshBuffer(const MeshBuffer&) = delete;
  MeshBuffer& operator=(const MeshBuffer&) = delete;

  // Uploads the mesh indexed (see MeshIndex) if it changed since the last upload, then draws its triangles.
  void Draw(const Mesh& mesh);
  // Streams vertices that change every frame (particles) and draws them as they are.
  void DrawStream(const std::vector<Vertex>& vertices);

  // Vertices handed to the vertex stage by every buffer since the program started: its distinct vertices
  // for an indexed draw, all of them for a stream. On a software renderer that work is done on the thread
  // that draws.
  static uint64_t verticesDrawn() { return verticesDrawn_; }

 private:
  void Bind();
  void Create();
  void Upload(const Mesh& mesh);

  static inline uint64_t verticesDrawn_ = 0;

  uint64_t context_ = 0;  // where vao_ and the buffers live
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ibo_ = 0;
  uint64_t version_ = 0;
  int count_ = 0;     // indices, or streamed vertices
  int vertices_ = 0;  // distinct vertices of the indexed copy
};

}  // namespace engine
