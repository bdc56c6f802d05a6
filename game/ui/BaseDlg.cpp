#include "game/ui/BaseDlg.h"

#include "engine/core/GameObject.h"

void BaseDlg::OnShow(const std::any& obj) {
  _param = obj;
  gameObject()->SetActive(true);
}

void BaseDlg::OnHide() { gameObject()->SetActive(false); }
