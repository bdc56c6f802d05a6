#include "game/workshop/AdvancedDlg.h"

#include <vector>

#include "game/sdk/AdScene.h"
#include "game/sdk/AdType.h"
#include "support/ProgressionFixture.h"

namespace {

class AdvancedDlgTest : public ProgressionFixture {
 protected:
  // The buy button's offer: a level-2 knife bought, a level-6 knife offered.
  void Offer() {
    AdvancedDlg::Callback told = [this](bool taken) { answers.push_back(taken); };
    ui->ShowDlg(DlgAdvanced, AdvancedOffer{2, 4, told});
  }
  std::vector<bool> answers;
};

TEST_F(AdvancedDlgTest, ShowsBothKnivesAndHoldsTheDeclineBackForASecond) {
  Offer();
  EXPECT_EQ(TextOf(DlgAdvanced, "curName"), "LV:2 Kitchen Knife");
  EXPECT_EQ(TextOf(DlgAdvanced, "nextName"), "LV:6 " + config->knifeConfig.GetTankInfo(6)->name);
  EXPECT_EQ(Object(DlgAdvanced, "nextTank")->GetComponent<engine::Image>()->sprite->name, "KnifeUI/Knife06");
  EXPECT_EQ(TextOf(DlgAdvanced, "AdUpTip"), "Free Upgrade");
  EXPECT_EQ(TextOf(DlgAdvanced, "Free"), "Free");
  EXPECT_FALSE(Press(DlgAdvanced, "HideBtn"));
  Frames(62);
  EXPECT_TRUE(Press(DlgAdvanced, "HideBtn"));
}

TEST_F(AdvancedDlgTest, TakenOfferIsToldOnceAndALaterFailureElsewhereChangesNothing) {
  Offer();
  ASSERT_TRUE(Press(DlgAdvanced, "AdReceiveBtn"));
  EXPECT_TRUE(Press(DlgAdvanced, "AdReceiveBtn")) << "pressed again while the advert plays";
  Frames(3);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(Shown(DlgAdvanced));
  EXPECT_EQ(Events("gt_get_item"),
            std::vector<Json>{Json::parse(
                R"({"item_type":"飞刀升阶","item_name":"飞刀升阶","item_num":1,"method":"视频广告飞刀升阶"})")});

  // The failure action stays stored after a success; another screen's failed advert must not run it.
  host->SetAdResult(false);
  SDKTool::Instance()->ShowAd(AdTypeName(AdType::Video), AdScene::kPlayerUpgrade, [] {});
  Frames(3);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdvancedDlgTest, FailedAdvertIsToldAndTheOfferClosesSoNoSecondKnifeComes) {
  host->SetAdResult(false);
  Offer();
  Press(DlgAdvanced, "AdReceiveBtn");
  Frames(3);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(Shown(DlgAdvanced));
  EXPECT_EQ(AppData::Instance().shopAirdropCount, 0) << "the buy button's callback places the knife";
}

// With no slot free (nothing lets the grid's gift boxes wait while the offer is open) the bought knife
// waits as a delivery rather than being lost.
TEST_F(AdvancedDlgTest, DeclineOnAFullGridKeepsTheBoughtKnifeForLater) {
  Offer();
  Frames(62);
  Press(DlgAdvanced, "HideBtn");
  EXPECT_TRUE(answers.empty()) << "declining does not call back";
  EXPECT_FALSE(Shown(DlgAdvanced));
  EXPECT_EQ(AppData::Instance().shopAirdropCount, 1);
  EXPECT_EQ(AppData::Instance().shopId, 2);

  ui->ShowDlg(DlgAdvanced);  // opened without a purchase: closing it places nothing
  ui->DelDlg();
  EXPECT_EQ(AppData::Instance().shopAirdropCount, 1);
}

}  // namespace
