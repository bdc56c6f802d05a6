/*
 * Puts triangle lists on the GPU and draws them, either as an indexed copy of a mesh or as a
 * one-off stream. Both ways go through Bind, which makes the GL objects again when the context has
 * changed, and both write the same vertex buffer, so version_ tells Draw whether its mesh is still
 * in there.
 */
#include "engine/render/MeshBuffer.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/GraphicsContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshIndex.h"

namespace engine {

MeshBuffer::~MeshBuffer() {
  // After the context has gone its objects have gone with it.
  if (vao_ == 0 || context_ != GraphicsContext::current()) return;
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void MeshBuffer::Bind() {
  if (vao_ == 0 || context_ != GraphicsContext::current()) Create();
  glBindVertexArray(vao_);
}

void MeshBuffer::Create() {
  context_ = GraphicsContext::current();
  // Mesh versions start at 1 and rise, so 0 matches no mesh and the next Draw uploads into the
  // new, empty buffers.
  version_ = 0;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);  // kept by the vertex array
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, color));
}

void MeshBuffer::Upload(const Mesh& mesh) {
  static MeshIndex index;  // scratch of every upload, drawing is on one thread
  index.Build(mesh.vertices());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(index.vertices.size() * sizeof(Vertex)), index.vertices.data(),
               GL_STATIC_DRAW);
  // Relies on Bind having run: the element buffer binding belongs to the bound vertex array, so
  // only the vertex buffer is bound again here.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(index.indices.size() * sizeof(uint32_t)), index.indices.data(),
               GL_STATIC_DRAW);
  count_ = int(index.indices.size());
  vertices_ = int(index.vertices.size());
}

void MeshBuffer::Draw(const Mesh& mesh) {
  Bind();
  if (version_ != mesh.version()) {
    Upload(mesh);
    version_ = mesh.version();
  }
  // An empty mesh is still uploaded and its version noted, so it stops here each frame without a
  // new upload.
  if (count_ == 0) return;
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
  verticesDrawn_ += uint64_t(vertices_);
}

void MeshBuffer::DrawStream(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return;
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
  count_ = int(vertices.size());
  version_ = 0;  // what is in the buffers now is no mesh's
  glDrawArrays(GL_TRIANGLES, 0, count_);
  verticesDrawn_ += uint64_t(count_);
}

}  // namespace engine
