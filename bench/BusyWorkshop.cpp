/*
 * Sets up a populated workshop screen in the engine's global state and tops its load up between
 * frames, so that timed frames stay comparable. The constructor resets that state, fills the
 * player record, then creates the managers and UI root before showing the main layer. The
 * destructor resets the same state, so two instances must not overlap. StartDrag has to come
 * before Prepare, whose pointer moves start from the point StartDrag stores; Prepare only queues
 * input, and the caller runs the frame.
 */
#include "BusyWorkshop.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/assets/BasePool.h"
#include "game/assets/PoolManager.h"
#include "game/core/AppData.h"
#include "game/core/EventManager.h"
#include "game/ui/MainLayer.h"
#include "game/ui/SplashLayer.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/AirportManager.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCoinsInFlight = 40;
constexpr int kBoxSlots[] = {3, 7, 11};

void BuildPools() {
  GameObject* pools = GameObject::Create("PoolManager");
  // Held inactive until infos is filled, so the manager first becomes active with its pool listed.
  pools->SetActive(false);
  pools->AddComponent<PoolManager>()->infos.push_back(
      {PoolManager::CoinPool, GameObject::Create("CoinPool", pools)->AddComponent<BasePool>()});
  pools->SetActive(true);
}

UIMgr* BuildUiRoot() {
  GameObject* root = GameObject::Create<engine::RectTransform>("UIRoot");
  root->SetActive(false);
  root->AddComponent<engine::Canvas>();
  auto* ui = root->AddComponent<UIMgr>();
  // Pairs carry the addresses of the fields, so the loop fills both roots before the object is
  // activated.
  for (auto [field, name] : {std::pair{&ui->_layerRoot, "LayerRoot"}, std::pair{&ui->_dlgRoot, "DlgRoot"}}) {
    GameObject* node = GameObject::Create<engine::RectTransform>(name, root);
    static_cast<engine::RectTransform*>(node->transform())->Stretch();
    *field = node;
  }
  root->SetActive(true);
  return ui;
}

}  // namespace

BusyWorkshop::BusyWorkshop(bool withStage) {
  engine::Engine::Reset();
  engine::EventSystem::Reset();
  engine::Log::SetEcho(false);
  engine::Screen::SetSize(1080, 1920);
  AppData::ResetForTests();
  AppData& data = AppData::Instance();
  // The -1 entries sit at indices 3, 7 and 11, matching kBoxSlots; change both together, or
  // KeepBusy replaces a knife with a box.
  data.scabbardIds = {12, 11, 11, -1, 10, 9, 9, -1, 8, 7, 7, -1};
  data.curMaxKnifeLevel = 12;
  if (withStage) {
    engine::SceneManager::LoadScene(SplashLayer::kGameScene);
    // Applied at once so the game scene is in place before the managers and UI are created.
    engine::SceneManager::ApplyPendingLoad();
  }
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  BuildPools();
  UIMgr* ui = BuildUiRoot();
  for (int i = 0; i < 5; ++i) engine::Engine::Frame(kFrame);  // the root registers the templates
  ui->ShowLayer(LayerMain);
  main = ui->GetLayer<MainLayer>(LayerMain);
  grid = AirportManager::Instance();
  for (int i = 0; i < 40; ++i) engine::Engine::Frame(kFrame);  // knives grown, boxes landed
}

BusyWorkshop::~BusyWorkshop() {
  engine::Engine::Reset();
  engine::EventSystem::Reset();
  AppData::ResetForTests();
  engine::Log::SetEcho(true);
}

void BusyWorkshop::StartDrag() {
  engine::Canvas::UpdateCanvases();
  auto* slot = static_cast<engine::RectTransform*>(grid->GetAirport(0)->transform());
  from_ = slot->screenRect().center();
  engine::Input::QueuePointer({PointerEvent::Type::Down, from_});
  engine::Engine::Frame(kFrame);
  engine::Input::QueuePointer({PointerEvent::Type::Move, from_ + glm::vec2(40.0f, -40.0f)});
  engine::Engine::Frame(kFrame);
}

glm::vec2 BusyWorkshop::DragPoint(int step) const {
  // Each offset wraps at 340 on its own: step 50 gives (50, -10), since 350 % 340 is 10.
  return from_ + glm::vec2(float(step % 340), -float((step * 7) % 340));
}

void BusyWorkshop::KeepBusy() {
  for (int index : kBoxSlots)
    if (grid->GetAirport(index)->GetId() != Box::kGiftBox) grid->GetAirport(index)->SetId(Box::kGiftBox);
  while (main->flyingIcons() < kCoinsInFlight) main->CoinCollect(1000);
}

void BusyWorkshop::Prepare() {
  KeepBusy();
  engine::Input::QueuePointer({PointerEvent::Type::Move, DragPoint(++step_)});
}
