#include "game/core/Utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/Md5.h"

namespace {

// Every stored time counts seconds from this local date-time.
engine::DateTime RecordBase() { return engine::DateTime::FromCivil(1970, 1, 1, 8); }
// The latest date-time a record time can stand for; anything later comes from a corrupt record.
engine::DateTime LatestDate() { return engine::DateTime::FromCivil(9999, 12, 31, 23, 59, 59); }

std::optional<engine::DateTime>& TodayCache() {
  static std::optional<engine::DateTime> today;
  return today;
}

// One row of the big-number text: amounts in [lower, upper) are divided by `divisor` and get `suffix`.
struct NumRow {
  double lower;
  double upper;
  double divisor;
  const char* suffix;
};

// From "T" upwards the bounds are the single-precision powers of ten, widened.
constexpr double kT = double(1e12f);
constexpr double kP = double(1e15f);
constexpr double kE = double(1e18f);
constexpr double kZ = double(1e21f);
constexpr double kY = double(1e24f);
constexpr double kS = double(1e27f);
constexpr double kEnd = double(1e30f);

constexpr NumRow kNumRows[] = {
    {1e3, 1e6, 1e3, "K"}, {1e6, 1e9, 1e6, "M"}, {1e9, 1e12, 1e9, "B"}, {kT, kP, kT, "T"},   {kP, kE, kP, "P"},
    {kE, kZ, kE, "E"},    {kZ, kY, kZ, "Z"},    {kY, kS, kY, "Y"},     {kS, kEnd, kS, "S"},
};

// The suffixed text of the first row that holds num, or nothing when no row does.
std::optional<std::string> SuffixedText(double num) {
  for (const NumRow& row : kNumRows) {
    if (!(num >= row.lower && num < row.upper)) continue;  // written so that NaN matches no row
    // The general format with 15 significant digits, as "%.15g" writes it.
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, num / row.divisor, std::chars_format::general, 15).ptr;
    // Keep one character after the decimal point, cut rather than rounded (the format never ends in '.').
    if (char* point = std::find(text, end, '.'); point != end) end = point + 2;
    return std::string(text, end) + row.suffix;
  }
  return std::nullopt;
}

// The integer part of num in decimal; a value that is not a finite number reads 0.
std::string IntegerText(double num) {
  if (!std::isfinite(num)) return "0";
  char text[320];                              // room for the largest double written out in full
  const double whole = std::trunc(num) + 0.0;  // + 0.0 turns -0 into 0
  return std::string(text, std::to_chars(text, text + sizeof text, whole, std::chars_format::fixed, 0).ptr);
}

}  // namespace

engine::DateTime Utils::today() {
  auto& cached = TodayCache();
  if (!cached) cached = engine::DeviceClock::Now();
  return *cached;
}

void Utils::ResetToday() { TodayCache().reset(); }

uint64_t Utils::GetDateTime(const engine::DateTime& t) {
  const engine::DateTime base = RecordBase();
  if (t < base) {
    engine::Log::Error("时间转换成秒数-Exception:" + t.ToString() + " is earlier than " + base.ToString());
    return 0;
  }
  return uint64_t((t.milliseconds() - base.milliseconds()) / 1000);
}

engine::DateTime Utils::dtVal2Bcd(uint64_t seconds) {
  const uint64_t latest = GetDateTime(LatestDate());
  if (seconds > latest) {
    engine::Log::Error("record time " + std::to_string(seconds) + " s is past " + LatestDate().ToString() +
                       "; using that date");
    seconds = latest;
  }
  return RecordBase().AddSeconds(double(seconds));
}

bool Utils::DateEqual(const engine::DateTime& a, const engine::DateTime& b) {
  return a.year() == b.year() && a.month() == b.month() && a.day() == b.day();
}

uint64_t Utils::Now() { return GetDateTime(engine::DeviceClock::Now()); }

std::string Utils::GetMD5(const std::string& str) {
  const Md5::Digest digest = Md5::Of(str);
  std::string hex = GetbyteToString(std::vector<uint8_t>(digest.begin(), digest.end()));
  std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return char(std::toupper(c)); });
  return hex;
}

std::string Utils::GetbyteToString(const std::vector<uint8_t>& data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(data.size() * 2);
  for (uint8_t byte : data) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

std::string Utils::SetNumGUI(double num) {
  if (auto text = SuffixedText(num)) return *text;
  // Any positive amount below 1.5 reads "1", never "0".
  if (num > 0 && num < 1.5) return "1";
  return IntegerText(num);
}

std::string Utils::SetNumSlotGUI(double num) {
  if (auto text = SuffixedText(num)) return *text;
  return IntegerText(num);
}

std::string Utils::KnifeSpriteName(int level) { return "KnifeUI/Knife0" + std::to_string(level); }

bool Utils::GetPseudoRandom(float p, bool& isProp) {
  const float r = engine::Random::value();
  isProp = r < PRDRandom::CfromP(p) * float(propIndex);
  propIndex = isProp ? 1 : propIndex + 1;
  return isProp;
}

float Utils::PRDRandom::CfromP(float p) {
  if (!(p > 0.0f)) return 0.0f;  // no chance (or not a number): never procs
  float upper = p;
  float lower = 0.0f;
  float previous = 1.0f;
  while (true) {
    const float mid = (upper + lower) / 2.0f;
    const float q = PfromC(mid);
    if (q - previous == 0.0f) return mid;
    if (q > p) {
      upper = mid;
    } else {
      lower = mid;
    }
    previous = q;
  }
}

float Utils::PRDRandom::PfromC(float c) {
  if (!(c > 0.0f)) return 0.0f;
  float procOnN = 0.0f;
  float procByN = 0.0f;
  float sumNProcOnN = 0.0f;
  const int maxFails = int(std::ceil(1.0f / c));
  for (int n = 1; n <= maxFails; ++n) {
    procOnN = std::min(1.0f, float(n) * c) * (1.0f - procByN);
    procByN += procOnN;
    sumNProcOnN += float(n) * procOnN;
  }
  return 1.0f / sumNProcOnN;
}

namespace {

// The projections need the main camera; a scene without one logs that once.
engine::Camera* MainCamera() {
  engine::Camera* camera = engine::Camera::main();
  static bool reported = false;
  if (!camera && !reported) {
    engine::Log::Error("no camera to project world positions with");
    reported = true;
  }
  return camera;
}

}  // namespace

glm::vec2 Utils::UIRootSize() {
  std::vector<engine::Canvas*> roots = engine::Canvas::RootCanvases();
  // Before the interface exists its root would be the reference size: the game view is always 9:16.
  return roots.empty() ? engine::Canvas::kReferenceResolution : roots.front()->size();
}

glm::vec3 Utils::WorldToUGUIPosition(const glm::vec3& pos) {
  engine::Camera* camera = MainCamera();
  if (!camera) return glm::vec3(0.0f);
  glm::vec3 viewport = camera->WorldToViewportPoint(pos);
  glm::vec2 root = UIRootSize();
  return {(viewport.x - 0.5f) * root.x, (viewport.y - 0.5f) * root.y, 0.0f};
}

bool Utils::IsInView(const glm::vec3& worldPos) {
  engine::Camera* camera = MainCamera();
  if (!camera) return false;
  glm::vec3 viewport = camera->WorldToViewportPoint(worldPos);
  glm::vec3 toPoint = worldPos - camera->transform()->position();
  bool inFront = glm::dot(camera->transform()->forward(), toPoint) > 0.0f;
  return inFront && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}
