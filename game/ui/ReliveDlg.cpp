#include "game/ui/ReliveDlg.h"

void ReliveDlg::Awake() {}
void ReliveDlg::OnShow(const std::any& obj) { BaseDlg::OnShow(obj); }
void ReliveDlg::OnHide() { BaseDlg::OnHide(); }
void ReliveDlg::OnBtnListener(const std::string&) {}
