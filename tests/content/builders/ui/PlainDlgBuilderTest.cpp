/*
 * Opens the registered dialogs through the interface manager and checks that they appear and close
 * again. SetUp makes a bare interface root with one parent for layers and one for dialogs; the
 * tests then show a dialog by its id, look it up and close it, either through the manager or with
 * its own button.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIMgr.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

// The registered templates, as the game's interface root takes them at start.
class PlainDlgBuilderTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* root = GameObject::Create<engine::RectTransform>("UIRoot");
    // Kept inactive until both parents are assigned, so the manager does not start without them.
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    ui = root->AddComponent<UIMgr>();
    ui->_layerRoot = GameObject::Create<engine::RectTransform>("LayerRoot", root);
    ui->_dlgRoot = GameObject::Create<engine::RectTransform>("DlgRoot", root);
    root->SetActive(true);
    Frames(5);
  }
  UIMgr* ui = nullptr;
};

TEST_F(PlainDlgBuilderTest, EveryDialogOpensAsAnObjectNamedAfterItsClassAndCloses) {
  // Walks the ids between the two end markers, so a dialog added there is tested without a change
  // here.
  for (int i = DlgNone + 1; i < kDlgIdCount; ++i) {
    DlgId id = DlgId(i);
    SCOPED_TRACE(DlgIdName(id));
    ui->ShowDlg(id);
    BaseDlg* dlg = ui->GetDlg<BaseDlg>(id, true);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->id, id);
    EXPECT_EQ(dlg->gameObject()->name, DlgClassName(id));
    EXPECT_TRUE(dlg->gameObject()->activeInHierarchy());
    ui->DelDlg();
    // The dialog must be gone before the next pass, so that each one opens alone.
    EXPECT_FALSE(ui->IsShowDlg());
  }
  EXPECT_FALSE(LoggedContaining("Not Find"));
}

TEST_F(PlainDlgBuilderTest, APlainDialogClosesWithItsCloseButton) {
  ui->ShowDlg(DlgRank);
  GameObject* close = ui->GetDlg<BaseDlg>(DlgRank)->gameObject()->FindDeep("HideBtn");
  ASSERT_NE(close, nullptr);
  close->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(ui->IsShowDlg());
}

}  // namespace
