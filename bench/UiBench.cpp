// One frame of a busy interface, without drawing: 300 elements (panels laid out by groups, buttons with
// labels and icons, progress bars), a finger dragging across them and a counter text changing every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "Budget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"

namespace {

using namespace engine;

constexpr int kPanels = 10;
// A panel comes to 31 objects: itself, its counter label, nine rows of button, icon and label, and
// the bar with its fill. Ten panels make 310 under the root.
constexpr int kRowsPerPanel = 9;

RectTransform* Rect(const std::string& name, GameObject* parent, glm::vec2 size) {
  // The cast holds because the object is created with a RectTransform as its transform; on an
  // object made with a plain transform it would be invalid.
  auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
  rt->SetSizeDelta(size);
  return rt;
}

Text* Label(GameObject* parent, const std::string& text) {
  auto* label = Rect("Label", parent, {200, 60})->gameObject()->AddComponent<Text>();
  label->text = text;
  return label;
}

// Builds the whole tree under one canvas. Each panel gets a counter label, but the variable is
// overwritten on every pass, so the caller receives the last panel's and changes only that one.
Text* BuildInterface() {
  GameObject* root = GameObject::Create<RectTransform>("UIMgr");
  root->AddComponent<Canvas>();
  auto grid = root->AddComponent<LayoutGroup>();
  grid->kind = LayoutGroup::Kind::Grid;
  grid->cellSize = {520, 360};
  // Both sprites are made once and shared by all panels and rows.
  auto panelSprite = SpriteFactory::Panel(128, 128);
  auto buttonSprite = SpriteFactory::Button(200, 60, UiStyle::kPrimary);
  Text* counter = nullptr;
  for (int p = 0; p < kPanels; ++p) {
    GameObject* panel = Rect("Panel" + std::to_string(p), root, {520, 360})->gameObject();
    auto* image = panel->AddComponent<Image>();
    image->sprite = panelSprite;
    image->type = Image::Type::Sliced;
    auto* column = panel->AddComponent<LayoutGroup>();
    column->spacing = {0, 4};
    counter = Label(panel, "12.5K");
    for (int r = 0; r < kRowsPerPanel; ++r) {
      GameObject* row = Rect("Btn" + std::to_string(r), panel, {500, 30})->gameObject();
      row->AddComponent<Image>()->sprite = buttonSprite;
      row->AddComponent<Button>();
      Rect("Icon", row, {24, 24})->gameObject()->AddComponent<Image>();
      Label(row, "购买 " + std::to_string(r));
    }
    GameObject* bar = Rect("Bar", panel, {500, 20})->gameObject();
    bar->AddComponent<Image>();
    auto* slider = bar->AddComponent<Slider>();
    RectTransform* fill = Rect("Fill", bar, {0, 0});
    fill->gameObject()->AddComponent<Image>();
    slider->SetFillRect(fill);
    slider->SetValue(0.5f);
  }
  return counter;
}

void BM_UiFrame(benchmark::State& state) {
  Engine::Reset();
  EventSystem::Reset();
  Screen::SetSize(1080, 1920);
  Text* counter = BuildInterface();
  // The finger goes down here and is never lifted, so every timed move is part of a drag. The
  // frame that follows takes in the press and the first layout before timing starts.
  Input::QueuePointer({PointerEvent::Type::Down, {300, 1500}});
  Engine::Frame(1.0f / 60.0f);
  std::vector<UiElement> elements;
  for (Canvas* c : Canvas::RootCanvases()) UiFrame::Collect(*c, UiFrame::Purpose::Draw, elements);
  state.counters["elements"] = double(elements.size());
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // x runs over 300 to 699 and y over 1500 down to 801, inside the 1080x1920 screen. Frame 500
    // is at (400, 1000). As the two periods are 400 and 700, the path repeats only after 2800
    // frames.
    Input::QueuePointer({PointerEvent::Type::Move, {300.0f + float(frame % 400), 1500.0f - float(frame % 700)}});
    // A new string every frame, so a layout kept from the frame before cannot serve again.
    counter->text = std::to_string(frame) + " coins";
    Engine::Frame(1.0f / 60.0f);
    // Nothing is drawn here, so the layout is asked for explicitly, and DoNotOptimize keeps the
    // compiler from dropping the read.
    benchmark::DoNotOptimize(counter->layout().size);
  }
  Engine::Reset();
  // The press is still held at this point; the event system is reset along with the engine so that
  // it does not carry over into a later benchmark.
  EventSystem::Reset();
}
BENCHMARK(BM_UiFrame);
KW_BENCH_BUDGET(BM_UiFrame, 1000000);

}  // namespace
