/*
 * Waits the given real seconds in a routine, then calls OnHide.
 */
#include "game/rewards/SelfClosingDlg.h"

void SelfClosingDlg::CloseAfter(float seconds) { StartCoroutine(IClose(seconds)); }

engine::Routine SelfClosingDlg::IClose(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  OnHide();
}
