#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/BaseDlg.h"
#include "game/ui/BaseLayer.h"

// Owns the screens: one full-screen layer at a time under _layerRoot, and dialogs stacked above it under
// _dlgRoot. Layers and dialogs placed in the scene are taken as they are; the others are made from the
// templates under kLayerFolder and kDlgFolder (named after their classes) on first use, then reused.
// Lives on the interface root of the loading scene; set the two roots before the object is activated.
class UIMgr : public MonoSingleton<UIMgr> {
 public:
  static constexpr const char* kLayerFolder = "Prefabs/UIs/Layers";
  static constexpr const char* kDlgFolder = "Prefabs/UIs/Dlgs";

  engine::Ref<engine::GameObject> _layerRoot;
  engine::Ref<engine::GameObject> _dlgRoot;
  std::map<LayerId, engine::Ref<BaseLayer>> _layers;
  std::map<DlgId, engine::Ref<BaseDlg>> _dlgs;
  std::map<LayerId, engine::Resources::Template> _layerDic;
  std::map<DlgId, engine::Resources::Template> _dlgDic;
  engine::Ref<BaseLayer> _showLayer;
  // Shown dialogs, oldest first; may hold a dialog twice, and dialogs that have hidden themselves.
  std::vector<engine::Ref<BaseDlg>> _showDlgs;
  engine::Ref<engine::GameObject> _preparedRoot;  // inactive
  std::map<LayerId, engine::Ref<BaseLayer>> _prepared;
  // Size of the interface root, measured at start.
  float width = 0.0f;
  float height = 0.0f;

  void Start() override;

  void ShowLayer(LayerId id, const std::any& obj = {});
  // Builds a layer from its template ahead of its first showing (the loading screen builds the main screen
  // so), under a holder that never shows: none of its parts wakes before the layer first shows.
  void PrepareLayer(LayerId id);
  // Draws the texts of a prepared layer once into pictures, so the font's faces at its sizes are open before
  // its first frame (texts that keep their words keep their pictures too).
  void WarmPreparedTexts(LayerId id);
  void HideLayer(LayerId id = LayerNone, bool destroy = false);
  void ShowDlg(DlgId id, const DlgArg& obj = {});
  // A real id closes the oldest shown entry of that dialog; DlgNone closes the top dialog.
  void DelDlg(DlgId id = DlgNone, bool destroy = false);
  bool IsShowDlg() const;
  // The back key: the top shown dialog answers it (BaseDlg::OnBack); false when no dialog is shown.
  bool Back();
  // Whether a dialog of that id is shown above `below` (opened after it and still shown).
  bool ShownAbove(DlgId id, const BaseDlg* below) const;

  template <class T>
  T* GetLayer(LayerId id) const;
  // With isShow, the oldest shown entry of that dialog; otherwise its instance.
  template <class T>
  T* GetDlg(DlgId id, bool isShow = false) const;

 private:
  engine::Routine LoadUI();
  void MeasureRoot();
  void RegisterSceneLayers();
  void RegisterSceneDlgs();
  void RegisterLayerTemplates();
  void RegisterDlgTemplates();
  BaseLayer* CreateLayer(LayerId id, engine::GameObject* parent);
  // The prepared layer moved under _layerRoot, or null when none was prepared.
  BaseLayer* TakePrepared(LayerId id);
  BaseDlg* CreateDlg(DlgId id);
  void PutOnTop(BaseDlg* dlg);
  void Close(BaseDlg* dlg, bool destroy);
  void ForgetDeadDlgs();
};

template <class T>
T* UIMgr::GetLayer(LayerId id) const {
  auto it = _layers.find(id);
  return it == _layers.end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

template <class T>
T* UIMgr::GetDlg(DlgId id, bool isShow) const {
  if (isShow) {
    for (const auto& dlg : _showDlgs)
      if (dlg && dlg->id == id) return dynamic_cast<T*>(dlg.get());
    return nullptr;
  }
  auto it = _dlgs.find(id);
  return it == _dlgs.end() ? nullptr : dynamic_cast<T*>(it->second.get());
}
