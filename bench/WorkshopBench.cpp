// The busy workshop, headless: the real main layer with 12 filled slots (three of them gift boxes waiting
// to open), a knife being dragged over the grid and 40 coins flying to the counter. One benchmark takes
// whole frames, the other only the pointer moves of the drag.
#include <benchmark/benchmark.h>

#include "Budget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/assets/BasePool.h"
#include "game/assets/PoolManager.h"
#include "game/core/AppData.h"
#include "game/core/EventManager.h"
#include "game/ui/MainLayer.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/AirportManager.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCoinsInFlight = 40;
constexpr int kBoxSlots[] = {3, 7, 11};

class Workshop {
 public:
  Workshop() {
    engine::Engine::Reset();
    engine::EventSystem::Reset();
    engine::Log::SetEcho(false);
    engine::Screen::SetSize(1080, 1920);
    AppData::ResetForTests();
    AppData& data = AppData::Instance();
    data.scabbardIds = {12, 11, 11, -1, 10, 9, 9, -1, 8, 7, 7, -1};
    data.curMaxKnifeLevel = 12;
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    BuildPools();
    UIMgr* ui = BuildUiRoot();
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(kFrame);  // the root registers the templates
    ui->ShowLayer(LayerMain);
    main = ui->GetLayer<MainLayer>(LayerMain);
    grid = AirportManager::Instance();
    for (int i = 0; i < 40; ++i) engine::Engine::Frame(kFrame);  // knives grown, boxes landed
  }
  ~Workshop() {
    engine::Engine::Reset();
    engine::EventSystem::Reset();
    AppData::ResetForTests();
    engine::Log::SetEcho(true);
  }

  // Picks up the knife of slot 0 and holds it over the grid.
  void StartDrag() {
    engine::Canvas::UpdateCanvases();
    auto* slot = static_cast<engine::RectTransform*>(grid->GetAirport(0)->transform());
    from = slot->screenRect().center();
    engine::Input::QueuePointer({PointerEvent::Type::Down, from});
    engine::Engine::Frame(kFrame);
    engine::Input::QueuePointer({PointerEvent::Type::Move, from + glm::vec2(40.0f, -40.0f)});
    engine::Engine::Frame(kFrame);
  }
  // Somewhere over the grid, a little further every call.
  glm::vec2 DragPoint(int step) const {
    return from + glm::vec2(float(step % 340), -float((step * 7) % 340));
  }
  // Boxes that opened are dropped in again, and coins that landed are sent again.
  void KeepBusy() {
    for (int index : kBoxSlots)
      if (grid->GetAirport(index)->GetId() != Box::kGiftBox) grid->GetAirport(index)->SetId(Box::kGiftBox);
    while (main->flyingIcons() < kCoinsInFlight) main->CoinCollect(1000);
  }

  MainLayer* main = nullptr;
  AirportManager* grid = nullptr;
  glm::vec2 from{0.0f};

 private:
  static void BuildPools() {
    GameObject* pools = GameObject::Create("PoolManager");
    pools->SetActive(false);
    pools->AddComponent<PoolManager>()->infos.push_back(
        {PoolManager::CoinPool, GameObject::Create("CoinPool", pools)->AddComponent<BasePool>()});
    pools->SetActive(true);
  }
  static UIMgr* BuildUiRoot() {
    GameObject* root = GameObject::Create<engine::RectTransform>("UIRoot");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    auto* ui = root->AddComponent<UIMgr>();
    for (auto [field, name] : {std::pair{&ui->_layerRoot, "LayerRoot"}, std::pair{&ui->_dlgRoot, "DlgRoot"}}) {
      GameObject* node = GameObject::Create<engine::RectTransform>(name, root);
      static_cast<engine::RectTransform*>(node->transform())->Stretch();
      *field = node;
    }
    root->SetActive(true);
    return ui;
  }
};

void BM_WorkshopFrame(benchmark::State& state) {
  Workshop workshop;
  workshop.StartDrag();
  int step = 0;
  for (auto _ : state) {
    workshop.KeepBusy();
    engine::Input::QueuePointer({PointerEvent::Type::Move, workshop.DragPoint(++step)});
    engine::Engine::Frame(kFrame);
  }
  state.counters["coins"] = double(workshop.main->flyingIcons());
}
BENCHMARK(BM_WorkshopFrame);
KW_BENCH_BUDGET(BM_WorkshopFrame, 200000);

void BM_WorkshopDragMove(benchmark::State& state) {
  Workshop workshop;
  workshop.StartDrag();
  int step = 0;
  std::vector<PointerEvent> move(1);
  for (auto _ : state) {
    move[0] = {PointerEvent::Type::Move, workshop.DragPoint(++step)};
    engine::EventSystem::Process(move);
  }
}
BENCHMARK(BM_WorkshopDragMove);
KW_BENCH_BUDGET(BM_WorkshopDragMove, 50000);

}  // namespace
