// Driver commands that act like the player's finger and keys on the interface, and the screens in "state".
#include "app/ScriptDriver.h"
#include "engine/core/Input.h"
#include "game/ui/UIMgr.h"

namespace {

using Json = ScriptDriver::Json;
using DriverError = ScriptDriver::DriverError;

const Json kOk = {{"ok", true}};

Json ShownLayer() {
  UIMgr* ui = UIMgr::Instance();
  BaseLayer* layer = ui ? ui->_showLayer.get() : nullptr;
  return layer ? Json(layer->gameObject()->name) : Json(nullptr);
}

// The dialogs on screen, bottom first.
Json ShownDialogs() {
  Json names = Json::array();
  UIMgr* ui = UIMgr::Instance();
  if (!ui || !ui->_dlgRoot) return names;
  for (const auto& child : ui->_dlgRoot->children())
    if (child->activeSelf() && child->GetComponent<BaseDlg>()) names.push_back(child->name);
  return names;
}

// The back key is read during the next frame, as the device's would be.
Json Key(const Json& c) {
  if (!c.contains("key") || c["key"] != "back") throw DriverError("key takes \"key\": \"back\"");
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  ScriptDriver::RunFrames(1);
  return kOk;
}

DriverCommand key("key", Key);

DriverStateField layer("layer", ShownLayer);
DriverStateField dialogs("dialogs", ShownDialogs);

}  // namespace
