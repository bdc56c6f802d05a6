// Driver commands that act as the player's finger and back key on the game, and the screens in "state".
// The finger goes through the real pointer input at an object's place on the game view, so whatever is on
// top there takes it, as on the device.
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "app/DriverInput.h"
#include "app/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIMgr.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;
using Json = ScriptDriver::Json;
using DriverError = ScriptDriver::DriverError;

constexpr int kMoveSteps = 10;  // a drag or swipe moves over this many frames
constexpr const char* kBattleArea = "BattleArea";
constexpr double kMaxSwipePixels = 100000;  // far past any screen, and still exact as a float

GameObject* NamedIn(GameObject* root, const std::string& name, bool includeInactive) {
  if (!root || root->isDestroying() || (!includeInactive && !root->activeInHierarchy())) return nullptr;
  return root->name == name ? root : root->FindDeep(name, includeInactive);
}

// Where the player looks first: the shown dialogs from the top one down, then the shown layer.
std::vector<GameObject*> Screens() {
  std::vector<GameObject*> screens;
  UIMgr* ui = UIMgr::Instance();
  if (!ui) return screens;
  if (GameObject* dlgRoot = ui->_dlgRoot.get())
    for (auto it = dlgRoot->children().rbegin(); it != dlgRoot->children().rend(); ++it)
      if ((*it)->activeSelf()) screens.push_back(it->get());
  if (BaseLayer* layer = ui->_showLayer.get()) screens.push_back(layer->gameObject());
  return screens;
}

GameObject* FindNamed(const std::string& name, bool includeInactive) {
  for (GameObject* screen : Screens())
    if (GameObject* found = NamedIn(screen, name, includeInactive)) return found;
  engine::World& world = engine::World::Get();
  for (engine::Scene* scene : {&world.activeScene(), &world.persistentScene()})
    if (GameObject* found = scene->Find(name, includeInactive)) return found;
  return nullptr;
}

// "A/B/C": C somewhere under B somewhere under A. Shown objects are preferred over hidden ones.
GameObject* FindPath(const std::string& path, bool includeInactive) {
  size_t slash = path.find('/');
  GameObject* at = FindNamed(path.substr(0, slash), includeInactive);
  while (at && slash != std::string::npos) {
    size_t next = path.find('/', slash + 1);
    at = at->FindDeep(path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1),
                      includeInactive);
    slash = next;
  }
  return at;
}

GameObject* FindObject(const Json& c, const char* field, bool shownOnly) {
  if (!c.contains(field) || !c[field].is_string() || c[field].get<std::string>().empty())
    throw DriverError(std::string("needs the object's name or path in \"") + field + "\"");
  std::string path = c[field].get<std::string>();
  GameObject* found = FindPath(path, false);
  if (!found && !shownOnly) found = FindPath(path, true);
  if (!found) throw DriverError("no " + std::string(shownOnly ? "shown " : "") + "object " + path);
  return found;
}

// An interface object's centre on the game view, or a world object's place as the main camera sees it.
std::optional<glm::vec2> ScreenPoint(const GameObject& object) {
  engine::Canvas::UpdateCanvases();
  if (auto* rect = dynamic_cast<engine::RectTransform*>(object.transform()))
    return rect->rootCanvas() ? std::optional(rect->screenRect().center()) : std::nullopt;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  glm::vec3 point = camera->WorldToScreenPoint(object.transform()->position());
  return point.z > 0.0f ? std::optional(glm::vec2(point)) : std::nullopt;
}

glm::vec2 PointOf(const GameObject& object) {
  auto point = ScreenPoint(object);
  if (!point) throw DriverError(object.name + " is not on the screen");
  return *point;
}

// The battle's touch area, else the middle of the game view.
glm::vec2 BattlePoint() {
  if (GameObject* area = FindPath(kBattleArea, false))
    if (auto point = ScreenPoint(*area)) return *point;
  return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
}

void Pointer(PointerEvent::Type type, glm::vec2 at) {
  engine::Input::QueuePointer({type, at});
  ScriptDriver::RunFrames(1);
}

void Stroke(glm::vec2 from, glm::vec2 to) {
  Pointer(PointerEvent::Type::Down, from);
  for (int step = 1; step <= kMoveSteps; ++step)
    Pointer(PointerEvent::Type::Move, from + (to - from) * (float(step) / kMoveSteps));
  Pointer(PointerEvent::Type::Up, to);
}

Json Point(glm::vec2 at) { return Json::array({at.x, at.y}); }

// {"cmd":"tap","name":N}: a press and release on N; "hit" names what was on top there.
Json Tap(const Json& c) {
  glm::vec2 at = PointOf(*FindObject(c, "name", true));
  GameObject* hit = engine::EventSystem::Raycast(at);
  Json answer = {{"ok", true}, {"hit", hit ? Json(hit->name) : Json(nullptr)}, {"at", Point(at)}};
  Pointer(PointerEvent::Type::Down, at);
  Pointer(PointerEvent::Type::Up, at);
  return answer;
}

// {"cmd":"drag","from":A,"to":B}
Json Drag(const Json& c) {
  glm::vec2 from = PointOf(*FindObject(c, "from", true));
  glm::vec2 to = PointOf(*FindObject(c, "to", true));
  Stroke(from, to);
  return {{"ok", true}, {"from", Point(from)}, {"to", Point(to)}};
}

// {"cmd":"press"}: one touch of the battle area.
Json Press(const Json&) {
  glm::vec2 at = BattlePoint();
  Pointer(PointerEvent::Type::Down, at);
  Pointer(PointerEvent::Type::Up, at);
  return {{"ok", true}, {"at", Point(at)}};
}

// {"cmd":"swipe","dx":PX}: a horizontal drag across the battle area, PX game-view pixels to the right.
Json Swipe(const Json& c) {
  const double dx = DriverInput::Number(c, "dx");
  if (std::abs(dx) > kMaxSwipePixels)
    throw DriverError("swipe takes \"dx\" within " + std::to_string(int(kMaxSwipePixels)) + " pixels");
  glm::vec2 from = BattlePoint();
  Stroke(from, from + glm::vec2(float(dx), 0.0f));
  return {{"ok", true}};
}

// {"cmd":"key","key":K}: a press and release of the key, read during the next frame. In a window it goes
// through the display's event queue as a key of the keyboard does (F11 switches to fullscreen there);
// headless, into the input as the window would hand it on.
Json Key(const Json& c) {
  static const std::map<std::string, engine::KeyCode> kKeys{
      {"back", engine::KeyCode::Escape},    {"escape", engine::KeyCode::Escape},    {"space", engine::KeyCode::Space},
      {"left", engine::KeyCode::LeftArrow}, {"right", engine::KeyCode::RightArrow}, {"f11", engine::KeyCode::F11}};
  auto key = c.contains("key") && c["key"].is_string() ? kKeys.find(c["key"].get<std::string>()) : kKeys.end();
  if (key == kKeys.end()) throw DriverError(R"(key takes "key": "back", "escape", "space", "left", "right" or "f11")");
  engine::Window* window = ScriptDriver::window();
  if (window) {
    window->PressKey(key->second);
  } else if (key->second == engine::KeyCode::F11) {
    throw DriverError("f11 switches a window to fullscreen: run without --headless");
  } else {
    engine::Input::QueueKeyDown(key->second);
    engine::Input::QueueKeyUp(key->second);
  }
  ScriptDriver::RunFrames(1);
  Json answer = {{"ok", true}};
  if (window) answer["fullscreen"] = window->fullscreen();
  return answer;
}

// {"cmd":"find","name":N}: a shown object of that name if there is one, else a hidden one.
Json Find(const Json& c) {
  GameObject* object = FindObject(c, "name", false);
  auto* text = object->GetComponent<engine::Text>();
  auto* image = object->GetComponent<engine::Image>();
  auto point = ScreenPoint(*object);
  Json children = Json::array();
  for (const auto& child : object->children()) children.push_back(child->name);
  return {{"name", object->name},
          {"active", object->activeInHierarchy()},
          {"text", text ? Json(text->text) : Json(nullptr)},
          {"sprite", image && image->sprite ? Json(image->sprite->name) : Json(nullptr)},
          {"position", point ? Point(*point) : Json(nullptr)},
          {"children", children}};
}

void CollectWords(const GameObject& object, Json& texts, Json& sprites) {
  if (object.isDestroying() || !object.activeInHierarchy()) return;
  if (auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty())
    texts.push_back({{"name", object.name}, {"text", text->text}});
  if (auto* image = object.GetComponent<engine::Image>(); image && image->sprite)
    sprites.push_back({{"name", object.name}, {"sprite", image->sprite->name}});
  for (const auto& child : object.children()) CollectWords(*child, texts, sprites);
}

// {"cmd":"texts"}: every shown text and picture of the whole screen (layers, dialogs, the advert panel),
// by object name, so a test can read the screen as a player would.
Json Texts(const Json&) {
  Json texts = Json::array(), sprites = Json::array();
  engine::World& world = engine::World::Get();
  for (engine::Scene* scene : {&world.activeScene(), &world.persistentScene()})
    for (const auto& root : scene->roots()) CollectWords(*root, texts, sprites);
  return {{"texts", texts}, {"sprites", sprites}};
}

Json ShownLayer() {
  UIMgr* ui = UIMgr::Instance();
  BaseLayer* layer = ui ? ui->_showLayer.get() : nullptr;
  return layer ? Json(layer->gameObject()->name) : Json(nullptr);
}

// The dialogs on screen in drawing order, the top one last.
Json ShownDialogs() {
  Json names = Json::array();
  std::vector<GameObject*> screens = Screens();
  for (auto it = screens.rbegin(); it != screens.rend(); ++it)
    if ((*it)->GetComponent<BaseDlg>()) names.push_back((*it)->name);
  return names;
}

const DriverCommand kTap("tap", Tap);
const DriverCommand kDrag("drag", Drag);
const DriverCommand kPress("press", Press);
const DriverCommand kSwipe("swipe", Swipe);
const DriverCommand kKey("key", Key);
const DriverCommand kFind("find", Find);
const DriverCommand kTexts("texts", Texts);

const DriverStateField kLayer("layer", ShownLayer);
const DriverStateField kDialogs("dialogs", ShownDialogs);

}  // namespace
