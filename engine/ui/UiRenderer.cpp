/*
 * Draws the root canvases as one stream of triangles, cut into batches that share a texture and a
 * scissor box. Each frame, Draw checks the graphics context, frees what dead textures left behind,
 * and has Collect turn every canvas's elements into screen-space vertices and batches; Submit then
 * uploads the stream and issues one draw call per batch. All of it works on the single
 * RendererState, whose graphics objects belong to one context and are rebuilt when that changes.
 * Colours are premultiplied throughout, in the uploads as in the vertex shader.
 */
#include "engine/ui/UiRenderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextRaster.h"
#include "engine/ui/TextureAtlas.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

// Maps game-view pixels to clip space: in a view 800 wide, x = 200 becomes 200 / 800 * 2 - 1 =
// -0.5. The colour is multiplied by its own alpha here, because the fragment shader multiplies it
// with a premultiplied texel and the blending expects a premultiplied result.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pictures are uploaded premultiplied, so blending is (one, one minus source alpha).
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Must match the attribute pointers in UploadVertices and the shader's locations 0 to 2.
struct GpuVertex {
  glm::vec2 position;  // game-view pixels
  glm::vec2 uv;
  glm::vec4 color;
};

// A run of consecutive vertices in the frame's stream; first and count are vertices, not
// triangles. The box stays zero without a scissor, so unclipped batches compare equal.
struct Batch {
  GLuint texture = 0;
  GLsizei first = 0;
  GLsizei count = 0;
  bool scissor = false;
  glm::ivec4 box{0};
};

constexpr int kVertexBuffers = 3;

// Lives for the whole run. The vectors are cleared rather than remade, so their memory serves the
// next frame.
struct RendererState {
  bool installed = false;
  uint64_t context = 0;  // the graphics context the objects below were made in
  bool ready = false;
  // Stops a shader that does not build from being compiled, and logged, again every frame; only a
  // new context clears it.
  bool failed = false;
  GLuint program = 0, vao = 0;
  // Frames take turns with the vertex buffers, so a frame never writes one the rasteriser still reads.
  GLuint vbos[kVertexBuffers] = {};
  size_t vboBytes[kVertexBuffers] = {};
  GLint screenUniform = -1, textureUniform = -1;
  std::vector<Canvas*> canvases;
  std::vector<UiElement> elements;
  std::vector<GpuVertex> vertices;
  std::vector<Batch> batches;
  std::vector<std::shared_ptr<Texture>> used;  // alive until drawn
  UiMesh mesh;
  TextureAtlas atlas;
  std::vector<uint8_t> scratch;  // pictures on their way to a texture of their own
  uint64_t frame = 0;
  int drawCalls = 0;
};

RendererState& State() {
  static RendererState state;
  return state;
}

GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[512] = {};
    glGetShaderInfoLog(shader, sizeof(info), nullptr, info);
    Log::Error(std::string("the interface shader does not compile: ") + info);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint LinkProgram() {
  GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return 0;
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Only marks the shaders: the program they are attached to keeps them until it is deleted
  // itself.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("the interface shader does not link");
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// A picture too large for the atlas gets a texture of its own: premultiplied, rows bottom first.
GLuint UploadOwn(const Texture& texture, std::vector<uint8_t>& data) {
  const int width = texture.width(), height = texture.height();
  const std::vector<uint8_t>& rgba = texture.pixels();
  data.resize(rgba.size());
  size_t rowBytes = size_t(width) * 4;
  for (int y = 0; y < height; ++y) {
    // Texture coordinates count from the bottom while pictures store the top row first, so the
    // rows are turned over: with height 3, output row 0 is source row 2.
    const uint8_t* src = &rgba[size_t(height - 1 - y) * rowBytes];
    uint8_t* dst = &data[size_t(y) * rowBytes];
    for (size_t i = 0; i < rowBytes; i += 4) {
      unsigned a = src[i + 3];
      // Adding 127 rounds to the nearest whole value: 100 at alpha 128 gives (12800 + 127) / 255 =
      // 50.
      for (size_t k = 0; k < 3; ++k) dst[i + k] = uint8_t((src[i + k] * a + 127) / 255);
      dst[i + 3] = uint8_t(a);
    }
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
  // No mipmaps are made, and the default minifying filter needs them; without this the texture
  // would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

bool Prepare(RendererState& s, uint64_t context) {
  if (s.context != context) {
    // A new context: what was made in the old one went with it.
    s.context = context;
    s.ready = false;
    s.failed = false;
    s.atlas.Forget();
    // The new buffers have no storage yet; a size left from the old context would make
    // UploadVertices skip glBufferData.
    for (size_t& bytes : s.vboBytes) bytes = 0;
  }
  if (s.ready || s.failed) return s.ready;
  s.program = LinkProgram();
  if (!s.program) {
    s.failed = true;
    return false;
  }
  s.screenUniform = glGetUniformLocation(s.program, "uScreen");
  s.textureUniform = glGetUniformLocation(s.program, "uTexture");
  glGenVertexArrays(1, &s.vao);
  glGenBuffers(kVertexBuffers, s.vbos);
  glBindVertexArray(s.vao);
  // The vertex array remembers which attributes are enabled, so once is enough; the pointers are
  // set each frame, as the buffer changes.
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
  glBindVertexArray(0);
  s.ready = true;
  return true;
}

// Where a mesh's picture is drawn from: its place in the atlas, else a texture of its own; a plain colour
// takes the white of the page the last batch draws from, so it never splits a batch.
TextureAtlas::Placement PlacementOf(RendererState& s, const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() == 0 || texture->height() == 0)
    return s.atlas.White(s.batches.empty() ? 0 : s.batches.back().texture, s.frame);
  // The mesh drops its reference when the next element clears it, so this one keeps the picture
  // alive until Submit has drawn it.
  s.used.push_back(texture);
  TextureAtlas::Placement placement = s.atlas.Place(*texture, s.frame);
  if (!placement.placed()) {
    // A name from an earlier context reads as 0 here, which leads to a fresh upload.
    GLuint name = texture->glName(s.context);
    if (!name) {
      name = UploadOwn(*texture, s.scratch);
      texture->SetGlName(name, s.context);
    }
    placement = {name, glm::vec2(0.0f), glm::vec2(1.0f)};
  }
  texture->ReleasePixels();  // on the card now; a picture read from a file can be read again
  return placement;
}

// Game-view pixels to the drawable's pixels, for scissor boxes.
glm::ivec4 ScissorBox(const Canvas& canvas, const Rect& clip, const RenderTarget& target) {
  glm::vec2 lo = canvas.CanvasToScreen(clip.min), hi = canvas.CanvasToScreen(clip.max());
  glm::vec2 toDrawable(float(target.viewport.z) / float(std::max(1, Screen::width())),
                       float(target.viewport.w) / float(std::max(1, Screen::height())));
  // Rounded outwards so no partly covered pixel is lost: with a drawable 1.5 times the view, a
  // clip from 11 to 20 becomes 16.5 to 30, so x is 16 and the width 14.
  glm::vec2 a = glm::floor(lo * toDrawable), b = glm::ceil(hi * toDrawable);
  return {target.viewport.x + int(a.x), target.viewport.y + int(a.y), int(b.x - a.x), int(b.y - a.y)};
}

// Appends one graphic's triangles to the stream. An empty mesh leaves before a picture is placed
// or a batch opened.
void AddElement(RendererState& s, const Canvas& canvas, const UiElement& e, const RenderTarget& target) {
  s.mesh.Clear();
  e.graphic->BuildMesh(s.mesh, canvas.scaleFactor());
  if (s.mesh.vertices.empty()) return;
  TextureAtlas::Placement from = PlacementOf(s, s.mesh.texture);
  glm::ivec4 box = e.clipped ? ScissorBox(canvas, e.clip, target) : glm::ivec4(0);
  // Only the last batch may be extended, since joining an earlier one would change what is drawn
  // on top: textures A, A, B, A give three batches. A new one starts at the current end of the
  // stream, so its vertices stay contiguous.
  if (s.batches.empty() || s.batches.back().texture != from.name || s.batches.back().scissor != e.clipped ||
      s.batches.back().box != box)
    s.batches.push_back({from.name, GLsizei(s.vertices.size()), 0, e.clipped, box});
  glm::vec2 snap(0.0f);
  bool first = true;
  for (const UiVertex& v : s.mesh.vertices) {
    glm::vec2 p = canvas.CanvasToScreen(glm::vec2(e.toCanvas * glm::vec4(v.position, 0.0f, 1.0f)));
    // The first vertex sets one shift for the whole mesh: if it lands at x = 10.3, every vertex
    // moves by -0.3. Rounding each on its own would stretch the picture.
    if (first && s.mesh.pixelSnap) snap = glm::round(p) - p;
    first = false;
    s.vertices.push_back({p + snap, from.offset + v.uv * from.scale, v.color * e.tint});
  }
  s.batches.back().count += GLsizei(s.mesh.vertices.size());
}

// Canvases are taken in the order RootCanvases gives and elements in UiFrame's draw order; that
// order is the only depth there is, as Submit turns the depth test off.
void Collect(RendererState& s, const RenderTarget& target) {
  s.vertices.clear();
  s.batches.clear();
  s.used.clear();
  Canvas::RootCanvases(s.canvases);
  for (Canvas* canvas : s.canvases) {
    s.elements.clear();
    UiFrame::Collect(*canvas, UiFrame::Purpose::Draw, s.elements);
    for (const UiElement& e : s.elements) AddElement(s, *canvas, e, target);
  }
}

// Puts the four switches back when Submit returns, so passes that follow find them as they were.
// It covers nothing else: the viewport and blend function stay as Submit set them.
class SavedState {
 public:
  SavedState()
      : depth_(glIsEnabled(GL_DEPTH_TEST)),
        cull_(glIsEnabled(GL_CULL_FACE)),
        blend_(glIsEnabled(GL_BLEND)),
        scissor_(glIsEnabled(GL_SCISSOR_TEST)) {}
  ~SavedState() {
    Set(GL_DEPTH_TEST, depth_);
    Set(GL_CULL_FACE, cull_);
    Set(GL_BLEND, blend_);
    Set(GL_SCISSOR_TEST, scissor_);
  }

 private:
  static void Set(GLenum what, GLboolean on) { on ? glEnable(what) : glDisable(what); }
  GLboolean depth_, cull_, blend_, scissor_;
};

// One stream for the frame, in a buffer that only grows.
void UploadVertices(RendererState& s) {
  // Frames 3, 4 and 5 use buffers 0, 1 and 2, and frame 6 returns to 0.
  size_t turn = size_t(s.frame % kVertexBuffers);
  glBindBuffer(GL_ARRAY_BUFFER, s.vbos[turn]);
  size_t bytes = s.vertices.size() * sizeof(GpuVertex);
  if (bytes > s.vboBytes[turn]) {
    // At least doubling keeps reallocations rare: 1000 bytes grow to 2000 for a need of 1200, but
    // straight to 5000 for a need of 5000.
    s.vboBytes[turn] = std::max(bytes, s.vboBytes[turn] * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.vboBytes[turn]), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), s.vertices.data());
  auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
  // A pointer records the buffer bound at this moment, so all three are set again after each
  // change of buffer. The caller must have bound the vertex array that stores them.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), at(offsetof(GpuVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), at(offsetof(GpuVertex, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), at(offsetof(GpuVertex, color)));
}

void Submit(RendererState& s, const RenderTarget& target) {
  SavedState saved;
  glViewport(target.viewport.x, target.viewport.y, target.viewport.z, target.viewport.w);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(s.program);
  // The same view size that vertices are measured in; the viewport above stretches it over the
  // drawable. At least 1, so the shader does not divide by zero.
  glUniform2f(s.screenUniform, float(std::max(1, Screen::width())), float(std::max(1, Screen::height())));
  glUniform1i(s.textureUniform, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(s.vao);
  UploadVertices(s);
  for (const Batch& b : s.batches) {
    if (b.scissor) {
      glEnable(GL_SCISSOR_TEST);
      // A clip area turned inside out gives a negative size, which glScissor rejects; zero hides
      // the batch instead.
      glScissor(b.box.x, b.box.y, std::max(0, b.box.z), std::max(0, b.box.w));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
  }
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace

void UiRenderer::Install() {
  RendererState& s = State();
  // A second registration would draw the interface twice a frame.
  if (s.installed) return;
  s.installed = true;
  RenderPasses::Add(kPassOrder, &UiRenderer::Draw);
}

void UiRenderer::Draw(const RenderTarget& target) {
  RendererState& s = State();
  uint64_t context = GraphicsContext::current();
  // Context 0 means none is current. It is also the state's starting value, so the first real
  // context goes through the reset in Prepare.
  if (!context || !Prepare(s, context)) return;
  for (const Texture::Released& copy : Texture::TakeReleased())
    if (copy.context == context) glDeleteTextures(1, &copy.name);
  // Advanced before anything is placed, as this number picks the vertex buffer and tells the atlas
  // which pages are in use.
  ++s.frame;
  s.atlas.Reclaim();
  Canvas::UpdateCanvases();
  Collect(s, target);
  s.drawCalls = int(s.batches.size());
  if (!s.vertices.empty()) Submit(s, target);
  s.used.clear();
  TextRaster::EndFrame();
}

// Batches of the last frame Draw completed; a frame it leaves early keeps the earlier count.
int UiRenderer::drawCalls() { return State().drawCalls; }

}  // namespace engine
