/*
 * Finds one font file, holds its bytes in memory and hands out SDL_ttf faces and text sizes from
 * them. Public calls that need a face first go through available(), which runs the search on first
 * use; an empty path afterwards means no font. Drawing faces are cached by size and outline, while
 * measuring resizes one separate face. All of it shares the single FontState, and SetPath or
 * CloseAll makes face pointers handed out earlier invalid.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

struct FontState {
  bool searched = false;
  std::string path;
  std::vector<char> file;  // read once: every face opens from memory
  std::map<std::pair<int, int>, TTF_Font*> faces;
  // Sizes are measured with one face set to each size in turn, so measuring at a new size (best fit tries
  // several) opens nothing.
  TTF_Font* measuring = nullptr;
  int measuringSize = 0;
};

FontState& State() {
  static FontState state;
  return state;
}

// Faces read from the file buffer for as long as they are open, so they must all be closed before
// the buffer is cleared.
void CloseFaces(FontState& s) {
  for (auto& [key, face] : s.faces)
    if (face) TTF_CloseFont(face);
  s.faces.clear();
  if (s.measuring) TTF_CloseFont(s.measuring);
  s.measuring = nullptr;
  s.measuringSize = 0;
  s.file.clear();
}

TTF_Font* OpenFace(FontState& s, int pixelSize) {
  if (s.file.empty()) {
    std::ifstream in(s.path, std::ios::binary | std::ios::ate);
    s.file.resize(in ? size_t(in.tellg()) : 0);
    in.seekg(0);
    if (!in.read(s.file.data(), std::streamsize(s.file.size()))) s.file.clear();
  }
  // SDL does not copy these bytes, so the buffer must not be resized or moved while a face is
  // open. The 1 passed below makes SDL_ttf free the memory stream itself, even when opening fails.
  SDL_RWops* memory = s.file.empty() ? nullptr : SDL_RWFromConstMem(s.file.data(), int(s.file.size()));
  TTF_Font* face = memory ? TTF_OpenFontIndexRW(memory, 1, pixelSize, 0) : nullptr;
  if (!face)
    Log::Error("cannot open the font " + s.path + ": " + TTF_GetError());
  else
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  return face;
}

TTF_Font* MeasuringFace(int pixelSize) {
  FontState& s = State();
  if (!Font::available()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
  if (!s.measuring) {
    s.measuring = OpenFace(s, pixelSize);
    s.measuringSize = pixelSize;
  } else if (s.measuringSize != pixelSize && TTF_SetFontSize(s.measuring, pixelSize) == 0) {
    s.measuringSize = pixelSize;
  }
  // If resizing from 24 to 30 fails, measuringSize is still 24, so the cached drawing face for 30
  // measures instead.
  return s.measuringSize == pixelSize ? s.measuring : Font::Get(pixelSize);
}

std::string FindSystemFont() {
  for (const char* candidate : kSystemFonts)
    if (std::filesystem::exists(candidate)) return candidate;
  return {};
}

void Search(FontState& s) {
  if (s.searched) return;
  // Set before looking, so a failed search is logged once and not repeated until SetPath clears
  // the flag.
  s.searched = true;
  if (s.path.empty()) s.path = FindSystemFont();
  if (s.path.empty() || !std::filesystem::exists(s.path)) {
    Log::Error("no font found for the interface (" + (s.path.empty() ? "install fonts-wqy-microhei" : s.path) +
               "); texts stay empty");
    s.path.clear();
    return;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("the font library did not start: ") + TTF_GetError() + "; texts stay empty");
    s.path.clear();
  }
}

}  // namespace

const std::string& Font::path() {
  Search(State());
  return State().path;
}

bool Font::available() { return !path().empty(); }

void Font::SetPath(const std::string& fontPath) {
  FontState& s = State();
  CloseFaces(s);
  s.path = fontPath;
  s.searched = false;
}

void Font::CloseAll() { CloseFaces(State()); }

TTF_Font* Font::Get(int pixelSize, int outline) {
  FontState& s = State();
  if (!available()) return nullptr;
  // Clamping first lets out-of-range requests share a face: size 600 with outline -2 becomes the
  // key (512, 0).
  auto key = std::make_pair(std::clamp(pixelSize, kMinSize, kMaxSize), std::max(0, outline));
  auto found = s.faces.find(key);
  if (found != s.faces.end()) return found->second;
  TTF_Font* face = OpenFace(s, key.first);
  if (face) TTF_SetFontOutline(face, key.second);
  // A failed open is kept as null too, so that key is not tried again until the faces are closed.
  s.faces[key] = face;
  return face;
}

glm::ivec2 Font::Measure(const std::string& utf8, int pixelSize) {
  TTF_Font* face = MeasuringFace(pixelSize);
  int w = 0, h = 0;
  if (!face || utf8.empty() || TTF_SizeUTF8(face, utf8.c_str(), &w, &h) != 0) return {0, 0};
  return {w, h};
}

int Font::Height(int pixelSize) {
  TTF_Font* face = MeasuringFace(pixelSize);
  return face ? TTF_FontHeight(face) : 0;
}

int Font::LineSkip(int pixelSize) {
  TTF_Font* face = MeasuringFace(pixelSize);
  return face ? TTF_FontLineSkip(face) : 0;
}

}  // namespace engine
