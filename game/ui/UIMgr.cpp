/*
 * Registers the layers and dialogs found in the scene, then the templates for the rest, one group
 * a frame, and ends by showing the splash layer. ShowLayer hides the current layer, then looks for
 * the wanted one among the registered, the prepared and the templates, in that order. Dialogs work
 * as a stack: _showDlgs keeps them in opening order, which drawing order, closing and the back key
 * follow, while _dlgs keeps the instances for reuse. Stack entries can die or hide on their own,
 * so the methods test for that.
 */
#include "game/ui/UIMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"

using engine::GameObject;

void UIMgr::Start() {
  MeasureRoot();
  StartCoroutine(LoadUI());
}

// Leaves both sizes at 0 when the root has no RectTransform.
void UIMgr::MeasureRoot() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return;
  width = rect->rect().size.x;
  height = rect->rect().size.y;
}

// The splash comes last because ShowLayer finds or builds only what is registered by then; a
// screen asked for too early just logs an error.
engine::Routine UIMgr::LoadUI() {
  RegisterSceneLayers();
  co_await engine::NextFrame{};
  RegisterSceneDlgs();
  co_await engine::NextFrame{};
  RegisterLayerTemplates();
  co_await engine::NextFrame{};
  RegisterDlgTemplates();
  co_await engine::NextFrame{};
  ShowLayer(LayerSplash);
}

void UIMgr::RegisterSceneLayers() {
  if (!_layerRoot) return;
  for (BaseLayer* layer : _layerRoot->GetComponentsInChildren<BaseLayer>(true)) {
    // The first layer with an id wins; a duplicate is skipped and left as it stands, still active
    // if it was.
    if (_layers.count(layer->id)) continue;
    layer->gameObject()->SetActive(false);
    _layers[layer->id] = layer;
  }
}

void UIMgr::RegisterSceneDlgs() {
  if (!_dlgRoot) return;
  for (BaseDlg* dlg : _dlgRoot->GetComponentsInChildren<BaseDlg>(true)) {
    if (_dlgs.count(dlg->id)) continue;
    dlg->transform()->SetPosition(glm::vec3(0.0f));
    dlg->gameObject()->SetActive(false);
    _dlgs[dlg->id] = dlg;
  }
}

namespace {

// "Prefabs/UIs/Dlgs/AdvancedDlg" gives "AdvancedDlg". Without a slash rfind gives npos, npos + 1
// wraps to 0, and the whole path is returned.
std::string TemplateName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void UIMgr::RegisterLayerTemplates() {
  for (const auto& entry : engine::Resources::LoadAll(kLayerFolder)) {
    // try_emplace keeps the first template of an id. One whose name matches no layer is logged and
    // skipped, and the others still register.
    if (auto id = LayerIdOfClass(TemplateName(entry.path)))
      _layerDic.try_emplace(*id, entry.build);
    else
      engine::Log::Error("UIMgr: the template " + entry.path + " is no layer");
  }
}

void UIMgr::RegisterDlgTemplates() {
  for (const auto& entry : engine::Resources::LoadAll(kDlgFolder)) {
    if (auto id = DlgIdOfClass(TemplateName(entry.path)))
      _dlgDic.try_emplace(*id, entry.build);
    else
      engine::Log::Error("UIMgr: the template " + entry.path + " is no dialog");
  }
}

void UIMgr::ShowLayer(LayerId id, const std::any& obj) {
  if (BaseLayer* shown = _showLayer.get()) shown->OnHide();
  // Cleared before the lookup, so when the new layer cannot be made no hidden layer is still taken
  // for the shown one.
  _showLayer.reset();
  BaseLayer* layer = GetLayer<BaseLayer>(id);
  if (!layer) layer = TakePrepared(id);
  if (!layer) layer = CreateLayer(id, _layerRoot.get());
  if (!layer) return;
  layer->OnShow(obj);
  _showLayer = layer;
}

void UIMgr::PrepareLayer(LayerId id) {
  if (GetLayer<BaseLayer>(id) || _prepared.count(id) || !_layerRoot) return;
  if (!_preparedRoot) {
    GameObject* holder = GameObject::Create<engine::RectTransform>("PreparedLayers", gameObject());
    holder->SetActive(false);
    static_cast<engine::RectTransform*>(holder->transform())->Stretch();
    _preparedRoot = holder;
  }
  if (BaseLayer* layer = CreateLayer(id, _preparedRoot.get())) {
    // CreateLayer has registered it; left there, ShowLayer would find it first and open it under
    // the inactive holder instead of moving it out.
    _layers.erase(id);  // not shown anywhere until it is taken
    _prepared[id] = layer;
  }
}

void UIMgr::WarmPreparedTexts(LayerId id) {
  auto found = _prepared.find(id);
  auto* canvas = GetComponent<engine::Canvas>();
  if (found == _prepared.end() || !found->second || !canvas) return;
  // The mesh is thrown away: only what the texts load while building it matters, so it must use
  // the scale factor of the canvas they will be drawn on.
  engine::UiMesh scratch;
  for (engine::Text* text : found->second->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
    scratch.Clear();
    text->BuildMesh(scratch, canvas->scaleFactor());
  }
}

BaseLayer* UIMgr::TakePrepared(LayerId id) {
  auto found = _prepared.find(id);
  if (found == _prepared.end()) return nullptr;
  BaseLayer* layer = found->second.get();
  // The entry goes even when its layer was destroyed meanwhile; the caller then gets null and
  // builds a new one.
  _prepared.erase(found);
  if (!layer) return nullptr;
  layer->gameObject()->SetActive(false);  // wakes when shown, as a layer made then would
  layer->gameObject()->SetParent(_layerRoot.get(), false);
  _layers[id] = layer;
  return layer;
}

BaseLayer* UIMgr::CreateLayer(LayerId id, GameObject* parent) {
  auto found = _layerDic.find(id);
  if (found == _layerDic.end()) {
    engine::Log::Error("Not Find Layer:" + LayerIdName(id));
    return nullptr;
  }
  GameObject* object = found->second(parent);
  BaseLayer* layer = object ? object->GetComponent<BaseLayer>() : nullptr;
  // A template without a BaseLayer is destroyed again, so a failed attempt leaves no stray object
  // under the parent.
  if (!layer) {
    engine::Log::Error("UIMgr: the template of " + LayerIdName(id) + " made no layer");
    if (object) GameObject::Destroy(object);
    return nullptr;
  }
  _layers[id] = layer;
  return layer;
}

// LayerNone means the layer shown now. Another id may name a layer that is not showing; it gets
// OnHide all the same, and the shown one stays.
void UIMgr::HideLayer(LayerId id, bool destroy) {
  BaseLayer* layer = id == LayerNone ? _showLayer.get() : GetLayer<BaseLayer>(id);
  if (id == LayerNone || layer == _showLayer.get()) _showLayer.reset();
  if (!layer) return;
  layer->OnHide();
  if (!destroy) return;
  // Unregistered before it is destroyed, so the next ShowLayer builds a new one.
  _layers.erase(layer->id);
  GameObject::Destroy(layer->gameObject());
}

void UIMgr::ShowDlg(DlgId id, const DlgArg& obj) {
  BaseDlg* dlg = GetDlg<BaseDlg>(id);
  bool made = !dlg;
  if (made) dlg = CreateDlg(id);
  if (!dlg) return;
  dlg->OnShow(obj);
  // Must come before the dialog joins _showDlgs: PutOnTop measures against the last entry, which
  // would otherwise be this very dialog, and it would stay where it is.
  PutOnTop(dlg);
  if (!made) dlg->transform()->localPosition = glm::vec3(0.0f);
  _showDlgs.emplace_back(dlg);
}

BaseDlg* UIMgr::CreateDlg(DlgId id) {
  auto found = _dlgDic.find(id);
  if (found == _dlgDic.end()) {
    engine::Log::Error("Not Find Dlg:" + DlgIdName(id));
    return nullptr;
  }
  GameObject* object = found->second(_dlgRoot.get());
  BaseDlg* dlg = object ? object->GetComponent<BaseDlg>() : nullptr;
  if (!dlg) {
    engine::Log::Error("UIMgr: the template of " + DlgIdName(id) + " made no dialog");
    if (object) GameObject::Destroy(object);
    return nullptr;
  }
  object->transform()->localPosition = glm::vec3(0.0f);
  _dlgs[id] = dlg;
  return dlg;
}

// Above the newest shown dialog (the first child when none is shown), so that it draws over it.
void UIMgr::PutOnTop(BaseDlg* dlg) {
  // The last entry is dereferenced below, so it must be alive.
  ForgetDeadDlgs();
  GameObject* object = dlg->gameObject();
  if (_showDlgs.empty()) {
    object->SetAsFirstSibling();
    return;
  }
  GameObject* newest = _showDlgs.back()->gameObject();
  if (newest == object) return;
  int from = object->GetSiblingIndex();
  int after = newest->GetSiblingIndex();
  // Taking the object out shifts those behind it down by one. Moving from 1 above a newest at 3,
  // the newest slides to 2 and index 3 is right above it; moving from 5, the newest stays at 3 and
  // the place is 4.
  object->SetSiblingIndex(from < after ? after : after + 1);
}

void UIMgr::DelDlg(DlgId id, bool destroy) {
  ForgetDeadDlgs();
  if (id != DlgNone) {
    auto entry = std::find_if(_showDlgs.begin(), _showDlgs.end(), [id](const auto& dlg) { return dlg->id == id; });
    if (entry == _showDlgs.end()) return;
    BaseDlg* dlg = entry->get();
    // Out of the list before Close, because OnHide may change the list and leave the iterator
    // stale.
    _showDlgs.erase(entry);
    Close(dlg, destroy);
    return;
  }
  // Works down from the newest. Entries that have already hidden themselves are dropped without
  // OnHide until an active one is found and closed.
  while (!_showDlgs.empty()) {
    BaseDlg* dlg = _showDlgs.back().get();
    _showDlgs.pop_back();
    if (dlg->gameObject()->activeSelf()) {
      Close(dlg, destroy);
      return;
    }
  }
}

void UIMgr::Close(BaseDlg* dlg, bool destroy) {
  dlg->OnHide();
  if (!destroy) return;
  _dlgs.erase(dlg->id);
  GameObject::Destroy(dlg->gameObject());
}

bool UIMgr::Back() {
  ForgetDeadDlgs();
  for (auto it = _showDlgs.rbegin(); it != _showDlgs.rend(); ++it) {
    if (!(*it)->gameObject()->activeSelf()) continue;
    engine::Ref<BaseDlg> top = *it;  // answering may change the list
    top->OnBack();
    return true;
  }
  return false;
}

// When below is not in the list the range is empty and the answer is false. The range begins with
// below itself, so its own id counts as well while it is active.
bool UIMgr::ShownAbove(DlgId id, const BaseDlg* below) const {
  auto base = std::find_if(_showDlgs.begin(), _showDlgs.end(), [below](const auto& dlg) { return dlg.get() == below; });
  return std::any_of(base, _showDlgs.end(),
                     [id](const auto& dlg) { return dlg && dlg->id == id && dlg->gameObject()->activeSelf(); });
}

// Being const, it cannot drop dead entries and steps over them with the null test.
bool UIMgr::IsShowDlg() const {
  return std::any_of(_showDlgs.begin(), _showDlgs.end(),
                     [](const auto& dlg) { return dlg && dlg->gameObject()->activeSelf(); });
}

// A dialog destroyed elsewhere leaves a dead entry behind; it is dropped before the list is used.
void UIMgr::ForgetDeadDlgs() {
  std::erase_if(_showDlgs, [](const engine::Ref<BaseDlg>& dlg) { return !dlg; });
}
