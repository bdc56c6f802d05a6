/*
 * Exercises the manager that shows and closes layers and dialogs. Dialogs are listed in _showDlgs
 * in the order of opening and stacked as children of the dialog root, where a later child draws
 * above; the one layer on screen is held in _showLayer. Screens come from the templates in _dlgDic
 * and _layerDic, or are registered from those already placed under the roots. Start-up is spread
 * over frames, so tests that act before calling Frames work on a manager that has not started yet.
 */
#include "game/ui/UIMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/ScreenTemplates.h"

using engine::GameObject;

namespace {

class UIMgrTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* root = GameObject::Create("UIRoot");
    // Kept inactive while it is built, so the manager becomes active only after its roots are set.
    root->SetActive(false);
    layerRoot = GameObject::Create("LayerRoot", root);
    dlgRoot = GameObject::Create("DlgRoot", root);
    ui = root->AddComponent<UIMgr>();
    ui->_layerRoot = layerRoot;
    ui->_dlgRoot = dlgRoot;
    root->SetActive(true);
    // DlgRank and LayerSplash get no template; the unknown-id test depends on that.
    for (DlgId id : {DlgTip, DlgSign, DlgSet}) ui->_dlgDic[id] = ScreenTemplates::Dlg(id);
    ui->_layerDic[LayerMain] = ScreenTemplates::Layer(LayerMain);
  }
  BaseDlg* Dlg(DlgId id) const { return ui->GetDlg<BaseDlg>(id); }
  bool Shown(DlgId id) const { return Dlg(id) && Dlg(id)->gameObject()->activeSelf(); }
  std::vector<std::string> DrawOrder() const {
    std::vector<std::string> names;
    for (const auto& child : dlgRoot->children()) names.push_back(child->name);
    return names;
  }

  GameObject* layerRoot = nullptr;
  GameObject* dlgRoot = nullptr;
  UIMgr* ui = nullptr;
};

TEST_F(UIMgrTest, DialogShownTwiceIsListedTwiceAndClosedByTwoWalks) {
  ui->ShowDlg(DlgTip, std::string("first"));
  ui->ShowDlg(DlgTip, std::string("second"));
  EXPECT_EQ(ui->_showDlgs.size(), 2u);
  EXPECT_EQ(std::get<std::string>(Dlg(DlgTip)->_param), "second");

  // Both entries name the same dialog: the first walk hides it and removes one entry, and the
  // entry left over no longer counts as shown. A second walk clears it.
  ui->DelDlg();
  EXPECT_FALSE(Shown(DlgTip));
  EXPECT_EQ(ui->_showDlgs.size(), 1u);
  EXPECT_FALSE(ui->IsShowDlg());

  ui->DelDlg();
  EXPECT_TRUE(ui->_showDlgs.empty());
}

TEST_F(UIMgrTest, TopWalkDropsDialogsThatHidThemselves) {
  ui->ShowDlg(DlgSign);
  ui->ShowDlg(DlgSet);
  // Hiding itself leaves the dialog's entry in the list. The walk drops that stale entry and goes
  // on to close the sign dialog, so one call empties the list.
  Dlg(DlgSet)->OnHide();
  EXPECT_TRUE(ui->IsShowDlg());

  ui->DelDlg();

  EXPECT_FALSE(Shown(DlgSign));
  EXPECT_TRUE(ui->_showDlgs.empty());
}

TEST_F(UIMgrTest, NewestDialogDrawsAboveTheOthers) {
  ui->ShowDlg(DlgSign);
  ui->ShowDlg(DlgSet);
  ui->ShowDlg(DlgTip);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"SignDlg", "SetDlg", "TipDlg"}));

  // Showing it again moves the same object to the end and adds a fourth entry, hence the four
  // closing calls below.
  ui->ShowDlg(DlgSign);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"SetDlg", "TipDlg", "SignDlg"}));

  ui->DelDlg();
  ui->DelDlg();
  ui->DelDlg();
  ui->DelDlg();
  ui->ShowDlg(DlgTip);  // nothing shown: the first child, below any other
  EXPECT_EQ(DrawOrder().front(), "TipDlg");
}

// Only a dialog opened after the other and still shown stands above it.
TEST_F(UIMgrTest, ShownAboveAsksForADialogOpenedLaterAndStillShown) {
  ui->ShowDlg(DlgSet);
  ui->ShowDlg(DlgSign);
  ui->ShowDlg(DlgTip);
  EXPECT_TRUE(ui->ShownAbove(DlgTip, Dlg(DlgSign)));
  EXPECT_FALSE(ui->ShownAbove(DlgSet, Dlg(DlgSign)));
  Dlg(DlgTip)->OnHide();
  EXPECT_FALSE(ui->ShownAbove(DlgTip, Dlg(DlgSign)));
}

TEST_F(UIMgrTest, ClosingByIdTakesTheOldestEntryAndCanDestroy) {
  ui->ShowDlg(DlgSign);
  ui->ShowDlg(DlgSet);
  // This reference shows when the object dies: GetDlg forgets the dialog at once, but the
  // reference turns null only after a frame.
  engine::Ref<BaseDlg> sign = Dlg(DlgSign);

  ui->DelDlg(DlgRank);
  EXPECT_EQ(ui->_showDlgs.size(), 2u);

  ui->DelDlg(DlgSign, true);
  EXPECT_EQ(ui->GetDlg<BaseDlg>(DlgSign), nullptr);
  EXPECT_EQ(ui->GetDlg<BaseDlg>(DlgSet, true), Dlg(DlgSet));
  Frames(1);
  EXPECT_FALSE(sign);
  ui->ShowDlg(DlgSign);
  EXPECT_TRUE(Shown(DlgSign));
}

TEST_F(UIMgrTest, UnknownIdsLogTheirNameAndChangeNothingElse) {
  ui->ShowLayer(LayerMain);
  ui->ShowDlg(DlgRank);
  EXPECT_TRUE(LoggedContaining("Not Find Dlg:DlgRank"));
  EXPECT_TRUE(ui->_showDlgs.empty());

  // The layer on screen is hidden although its replacement cannot be found, which leaves no layer
  // shown.
  ui->ShowLayer(LayerSplash);
  EXPECT_TRUE(LoggedContaining("Not Find Layer:LayerSplash"));
  EXPECT_FALSE(ui->GetLayer<BaseLayer>(LayerMain)->gameObject()->activeSelf());
  EXPECT_FALSE(ui->_showLayer);
}

TEST_F(UIMgrTest, ShowingALayerHidesTheLastAndHidingCanDestroy) {
  GameObject* placed = GameObject::Create("SplashLayer", layerRoot);
  placed->AddComponent<BaseLayer>()->id = LayerSplash;
  // Registered by hand, because the start-up that collects placed layers needs frames and none has
  // run.
  ui->_layers[LayerSplash] = placed->GetComponent<BaseLayer>();

  ui->ShowLayer(LayerSplash, 7);
  ui->ShowLayer(LayerMain);
  EXPECT_FALSE(placed->activeSelf());
  EXPECT_EQ(std::any_cast<int>(ui->GetLayer<BaseLayer>(LayerSplash)->_param), 7);
  EXPECT_EQ(ui->_showLayer.get(), ui->GetLayer<BaseLayer>(LayerMain));

  // LayerNone stands for the layer now shown; true destroys it as well.
  ui->HideLayer(LayerNone, true);
  EXPECT_EQ(ui->GetLayer<BaseLayer>(LayerMain), nullptr);
  EXPECT_FALSE(ui->_showLayer);
}

// The loading screen builds the main screen ahead: it stays out of sight and out of the lists until shown,
// and showing it takes that one instead of building another.
TEST_F(UIMgrTest, APreparedLayerWaitsUnseenAndIsTheOneShown) {
  ui->PrepareLayer(LayerMain);
  ASSERT_EQ(ui->_prepared.count(LayerMain), 1u);
  BaseLayer* prepared = ui->_prepared[LayerMain].get();
  ASSERT_TRUE(prepared);
  EXPECT_FALSE(prepared->gameObject()->activeInHierarchy());
  EXPECT_EQ(ui->GetLayer<BaseLayer>(LayerMain), nullptr);
  EXPECT_TRUE(layerRoot->children().empty());

  // A second preparation must not build another: the pointer stays the same and one child ends up
  // under the layer root.
  ui->PrepareLayer(LayerMain);
  ui->ShowLayer(LayerMain);
  EXPECT_EQ(ui->GetLayer<BaseLayer>(LayerMain), prepared);
  EXPECT_EQ(prepared->gameObject()->parent(), layerRoot);
  EXPECT_TRUE(prepared->gameObject()->activeInHierarchy());
  EXPECT_EQ(layerRoot->children().size(), 1u);
  EXPECT_TRUE(ui->_prepared.empty());
}

TEST_F(UIMgrTest, StartRegistersPlacedScreensOneStepAFrameThenShowsTheSplash) {
  GameObject* placed = GameObject::Create("SplashLayer", layerRoot);
  placed->AddComponent<BaseLayer>()->id = LayerSplash;
  GameObject* dlg = GameObject::Create("NoticeDlg", dlgRoot);
  dlg->AddComponent<BaseDlg>()->id = DlgNotice;

  // Frame 1 hides the placed layer, frame 2 the placed dialog, frames 3 and 4 leave the splash
  // layer hidden, and frame 5 shows it.
  Frames(1);
  EXPECT_FALSE(placed->activeSelf());
  EXPECT_TRUE(dlg->activeSelf());
  Frames(1);
  EXPECT_FALSE(dlg->activeSelf());
  Frames(2);
  EXPECT_FALSE(placed->activeSelf());
  Frames(1);
  EXPECT_TRUE(placed->activeSelf());
  EXPECT_EQ(ui->_showLayer.get(), placed->GetComponent<BaseLayer>());
}

TEST_F(UIMgrTest, MeasuresTheInterfaceRootAtStart) {
  GameObject::Destroy(ui->gameObject());  // this test builds its own
  // The destruction needs this frame; while the first instance lives, a new one would be removed
  // as a second.
  Frames(1);
  GameObject* root = GameObject::Create<engine::RectTransform>("Canvas");
  root->SetActive(false);
  root->AddComponent<engine::Canvas>();
  auto* measured = root->AddComponent<UIMgr>();
  root->SetActive(true);

  Frames(1);

  EXPECT_EQ(measured->width, engine::Canvas::kReferenceResolution.x);
  EXPECT_EQ(measured->height, engine::Canvas::kReferenceResolution.y);
}

TEST_F(UIMgrTest, ASecondInstanceIsRemovedAndTheFirstStays) {
  GameObject* second = GameObject::Create("SecondRoot");
  second->AddComponent<UIMgr>();
  EXPECT_EQ(UIMgr::Instance(), ui);
  EXPECT_TRUE(LoggedContaining("a second UIMgr on SecondRoot is removed; the one on UIRoot stays"));
  // Only the component goes, by the next frame; the object SecondRoot stays and can still be
  // queried.
  Frames(1);
  EXPECT_EQ(second->GetComponent<UIMgr>(), nullptr);
  EXPECT_EQ(UIMgr::Instance(), ui);
}

TEST_F(UIMgrTest, AnAbsentRequiredInstanceIsLoggedOnce) {
  GameObject::Destroy(ui->gameObject());
  Frames(1);
#ifdef NDEBUG
  // With NDEBUG the call returns null and logs, and repeating it adds no second line.
  EXPECT_EQ(UIMgr::Required(), nullptr);
  EXPECT_EQ(UIMgr::Required(), nullptr);
  int count = 0;
  for (const auto& line : logged) count += line.find("there is no UIMgr in the scene") != std::string::npos;
  EXPECT_LE(count, 1) << "once a run (an earlier test may have met it first)";
#else
  // Without NDEBUG the call ends the process, so it has to run inside a gtest death test.
  EXPECT_DEATH(UIMgr::Required(), "");
#endif
}

}  // namespace
