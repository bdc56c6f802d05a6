#include "game/ui/FailDlg.h"

void FailDlg::Awake() {}
void FailDlg::OnShow(const std::any& obj) { BaseDlg::OnShow(obj); }
void FailDlg::OnBtnListener(const std::string&) {}
