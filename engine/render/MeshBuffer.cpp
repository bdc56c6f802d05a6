/*
 * Holds one vertex array and one vertex buffer, made on the first Bind in a context and again when
 * the context has changed. Draw uploads a mesh only when its version differs from the last one
 * uploaded, while DrawStream uploads on every call.
 */
#include "engine/render/MeshBuffer.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/GraphicsContext.h"
#include "engine/render/Mesh.h"

namespace engine {

// Object numbers can be used again in a later context, so deleting old ones there could destroy
// something else.
MeshBuffer::~MeshBuffer() {
  // After the context has gone its objects have gone with it.
  if (vao_ == 0 || context_ != GraphicsContext::current()) return;
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void MeshBuffer::Bind() {
  if (vao_ == 0 || context_ != GraphicsContext::current()) Create();
  glBindVertexArray(vao_);
}

void MeshBuffer::Create() {
  context_ = GraphicsContext::current();
  // Mesh versions start at 1, so 0 forces the next Draw to upload into the new buffer.
  version_ = 0;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, color));
}

void MeshBuffer::Upload(const std::vector<Vertex>& vertices, unsigned usage) {
  // Binding a vertex array does not restore the array buffer binding, so it is set again before
  // the upload.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), usage);
  count_ = int(vertices.size());
}

void MeshBuffer::Draw(const Mesh& mesh) {
  Bind();
  if (version_ != mesh.version()) {
    Upload(mesh.vertices(), GL_STATIC_DRAW);
    version_ = mesh.version();
  }
  if (count_ > 0) glDrawArrays(GL_TRIANGLES, 0, count_);
}

// Leaves version_ alone, so a buffer used here should not also serve Draw, which would take an
// unchanged mesh as still uploaded.
void MeshBuffer::DrawStream(const std::vector<Vertex>& vertices) {
  if (vertices.empty()) return;
  Bind();
  Upload(vertices, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, count_);
}

}  // namespace engine
