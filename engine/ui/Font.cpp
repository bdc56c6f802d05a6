#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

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
  std::map<std::pair<int, int>, TTF_Font*> faces;
};

FontState& State() {
  static FontState state;
  return state;
}

void CloseFaces(FontState& s) {
  for (auto& [key, face] : s.faces)
    if (face) TTF_CloseFont(face);
  s.faces.clear();
}

std::string FindSystemFont() {
  for (const char* candidate : kSystemFonts)
    if (std::filesystem::exists(candidate)) return candidate;
  return {};
}

void Search(FontState& s) {
  if (s.searched) return;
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

TTF_Font* Font::Get(int pixelSize, int outline) {
  FontState& s = State();
  if (!available()) return nullptr;
  auto key = std::make_pair(std::clamp(pixelSize, kMinSize, kMaxSize), std::max(0, outline));
  auto found = s.faces.find(key);
  if (found != s.faces.end()) return found->second;
  TTF_Font* face = TTF_OpenFontIndex(s.path.c_str(), key.first, 0);
  if (!face) {
    Log::Error("cannot open the font " + s.path + ": " + TTF_GetError());
  } else {
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(face, key.second);
  }
  s.faces[key] = face;
  return face;
}

glm::ivec2 Font::Measure(const std::string& utf8, int pixelSize) {
  TTF_Font* face = Get(pixelSize);
  int w = 0, h = 0;
  if (!face || utf8.empty() || TTF_SizeUTF8(face, utf8.c_str(), &w, &h) != 0) return {0, 0};
  return {w, h};
}

int Font::Height(int pixelSize) {
  TTF_Font* face = Get(pixelSize);
  return face ? TTF_FontHeight(face) : 0;
}

int Font::LineSkip(int pixelSize) {
  TTF_Font* face = Get(pixelSize);
  return face ? TTF_FontLineSkip(face) : 0;
}

}  // namespace engine
