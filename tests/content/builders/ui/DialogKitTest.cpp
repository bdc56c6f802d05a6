/*
 * Builds a small dialog with the kit and checks its structure, the wiring of its buttons, its
 * colours and its money row. The order is that of a real dialog: the frame first, then the buttons
 * in its panel, then the dialog component on the root, and last Finish, which ties them together.
 * Taps go in as pointer input at canvas positions, so a button's place and size are tested along
 * with its wiring.
 */
#include "content/builders/ui/DialogKit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "game/ui/BaseDlg.h"

namespace {

// A dialog that only records the names its buttons report.
class RecordingDlg : public BaseDlg {
 public:
  void OnBtnListener(const std::string& name) { pressed.push_back(name); }
  std::vector<std::string> pressed;
};

class DialogKitTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    DialogKit::Frame frame = DialogKit::Dialog("SignDlg", MakeCanvas()->gameObject(), {900, 1000}, "Daily");
    DialogKit::PrimaryButton("SignBtn", frame.panel->gameObject(), "Sign", {-220, -380});
    DialogKit::AdvertButton("DoubleBtn", frame.panel->gameObject(), "Double", {220, -380});
    // Hidden before Finish runs, to prove that inactive buttons are wired as well.
    DialogKit::SecondaryButton("Later", frame.panel->gameObject(), "Later", {0, 0})->gameObject()->SetActive(false);
    dlg = frame.root->AddComponent<RecordingDlg>();
    root = DialogKit::Finish(frame, dlg, DlgSign);
  }
  void Tap(glm::vec2 at) {
    Down(at);
    Up(at);
  }
  RecordingDlg* dlg = nullptr;
  engine::GameObject* root = nullptr;
};

TEST_F(DialogKitTest, FinishedDialogIsOpenAndPopsItsPanel) {
  EXPECT_EQ(root->name, "SignDlg");
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(dlg->id, DlgSign);
  // The pop-in must move the panel alone, not the whole dialog root.
  EXPECT_EQ(dlg->popPanel.get(), root->Find("Panel")->transform());
  EXPECT_EQ(root->FindDeep("Title")->GetComponent<LocalizationText>()->text, "Daily");
}

TEST_F(DialogKitTest, ButtonsReportTheirNamesToTheDialog) {
  Tap({-220, -380});
  Tap({220 + 100, -380});                          // on the advert button's label, right of the film mark
  // The panel is 900 by 1000 around the centre, so its upper right corner is (450, 500) and the
  // tap lands at (424, 474).
  Tap(glm::vec2(450, 500) - glm::vec2(26.0f));     // the close button over the panel's corner
  Tap({0, 300});                                   // the panel itself is no button
  root->FindDeep("Later", true)->SetActive(true);  // wired while it was hidden too
  Tap({0, 0});
  // Five taps give four names, in the order tapped; the one on the bare panel adds nothing.
  EXPECT_EQ(dlg->pressed, (std::vector<std::string>{"SignBtn", "DoubleBtn", "HideBtn", "Later"}));
}

TEST_F(DialogKitTest, GreyedButtonTakesTheDisabledTextColour) {
  engine::Button* sign = root->FindDeep("SignBtn")->GetComponent<engine::Button>();
  DialogKit::Paint(sign, engine::UiStyle::kDisabled);
  EXPECT_EQ(DialogKit::LabelOf(sign)->color, engine::UiStyle::kDisabledText);
  // Painting the button back must restore the label too, so the grey does not stick.
  DialogKit::Paint(sign, engine::UiStyle::kPrimary);
  EXPECT_EQ(DialogKit::LabelOf(sign)->color, engine::UiStyle::kTextOnDark);
}

TEST_F(DialogKitTest, MoneyRowPutsTheIconLeftOfTheAmount) {
  DialogKit::AmountRow row = DialogKit::CoinRow("Reward", root->Find("Panel"), "16.2K", {0, 100});
  EXPECT_EQ(row.amount->text, "16.2K");
  EXPECT_LT(row.icon->rectTransform()->anchoredPosition().x, row.amount->rectTransform()->anchoredPosition().x);
}

}  // namespace
