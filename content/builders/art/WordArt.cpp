/*
 * Adds the sprite entries for the word pictures: the missed pop-ups, two sets of praises in two
 * languages, and two boost notices. Each entry pairs a path, a size and a description with a
 * callback that paints the picture once it is handed a Painter. The callbacks for praises capture
 * only a row number and a language flag, because the words and colours stay in the two constant
 * tables.
 */
#include "content/builders/art/WordArt.h"

#include <algorithm>
#include <string>

#include "content/builders/art/MoneyArt.h"
#include "content/builders/art/Palette.h"
#include "content/builders/art/SpriteCatalog.h"

namespace art {
namespace {

constexpr int kPopWidth = 460, kPopHeight = 150;
constexpr int kTipWidth = 440, kTipHeight = 170;

glm::vec4 H(const char* hex) { return Palette::Hex(hex); }

// One row of a praise table. The two colours are the ends of the vertical gradient that fills the
// letters, whichever language is drawn.
struct Shout {
  const char* words;    // Chinese, the game's first language
  const char* english;  // the "e" picture, as with the missed pop-up
  const char* top;
  const char* bottom;
};

// The row number becomes part of the sprite path: row 2 is both UI/Praise2 and UI/ePraise2, so
// reordering rows changes what a path shows. AddTo loops over literal counts, four here and three
// for the skill praises, which have to follow the lengths of the tables.
constexpr Shout kPraises[] = {{"不错！", "GOOD!", "#d4ff8a", "#4cb82c"},
                              {"很棒！", "GREAT!", "#b8ecff", "#2f8fe8"},
                              {"厉害！", "EXCELLENT!", "#f2d2ff", "#a04ae8"},
                              {"完美！", "PERFECT!", "#fff3a0", "#ff9a1f"}};
constexpr Shout kSkillPraises[] = {{"太强了！", "AWESOME!", "#ffe08a", "#ff5a1f"},
                                   {"惊人！", "AMAZING!", "#ffd0e8", "#ff3b8a"},
                                   {"势不可挡！", "UNSTOPPABLE!", "#ffe6a0", "#e02828"}};

// The gradient runs from 20 to 80 percent of the canvas height, which is 30 to 120 on a canvas 150
// high, so the colour change falls where the letters are.
void Pop(Painter& p, const Shout& shout, bool english, float size, int sparkles) {
  const float h = float(p.Height());
  p.Words(english ? shout.english : shout.words, size, {p.Width() / 2.0f, h / 2.0f},
          Painter::Vertical(h * 0.2f, h * 0.8f, H(shout.top), H(shout.bottom)), Palette::Ink(), 7.0f,
          float(p.Width()) - 40.0f);
  // There are three places, so sparkles must lie between 0 and 3. The sizes shrink in turn: 13,
  // 11, 9.
  const glm::vec2 spots[] = {{p.Width() - 34.0f, 30.0f}, {30.0f, h - 32.0f}, {p.Width() * 0.6f, 18.0f}};
  for (int i = 0; i < sparkles; ++i) p.Sparkle(spots[i], 13.0f - 2.0f * float(i));
}

void Missed(Painter& p, const char* words) {
  const float h = float(p.Height());
  p.Words(words, 88, {p.Width() / 2.0f, h / 2.0f}, Painter::Vertical(h * 0.2f, h * 0.8f, H("#f2f5fa"), H("#8d9ab0")),
          H("#2b3040"), 7.0f, float(p.Width()) - 30.0f);
}

// A null extra means there is no second text; the boost text then sits at x 290 instead of 236 to
// fill the space beside the icon.
void Notice(Painter& p, const char* icon, const std::string& boost, const char* extra) {
  const Shape plate = Shape::RoundedRect({6, 14}, {434, 160}, 40);
  p.Shadow(plate, {0, 5}, 8, 0.4f, 3);
  p.Body(plate, Painter::Vertical(14, 160, H("#3a5aa6"), H("#22346e")), Palette::Ink(), 4.0f);
  p.Stroke(Shape::RoundedRect({14, 22}, {426, 152}, 32), 2.0f, Palette::WithAlpha(H("#ffd24a"), 0.9f));
  // The icon is looked up while painting, not while AddTo fills the list. If none is found, the
  // notice is drawn without a symbol.
  if (const SpriteEntry* symbol = SpriteCatalog::Find(icon)) p.Target().Draw(SpriteCatalog::Render(*symbol), {24, 22});
  const Paint gold = Painter::Vertical(40, 130, H("#fff3a0"), H("#ffa51f"));
  p.Words(boost, 96, {extra ? 236.0f : 290.0f, 86.0f}, gold, Palette::Ink(), 6.0f);
  if (extra) p.Words(extra, 52, {368, 92}, Paint::Solid(Palette::White()), Palette::Ink(), 5.0f);
}

}  // namespace

void WordArt::AddTo(std::vector<SpriteEntry>& sprites) {
  sprites.push_back(
      {"UI/Missed", 360, 140, "\"missed\" pop-up in battle (Chinese)", [](Painter& p) { Missed(p, "未命中"); }});
  sprites.push_back({"UI/eMissed", 360, 140, "\"missed\" pop-up in battle (English, `eMissed`)",
                     [](Painter& p) { Missed(p, "MISSED"); }});
  for (bool english : {false, true}) {
    const std::string prefix = english ? "UI/e" : "UI/";
    const std::string tongue = english ? " (English)" : "";
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      const std::string field = english ? "ePraises[" : "praises[";
      // The lambda copies i and english because it outlives the loop. The better the praise, the
      // more sparkles: 1, 2, 3, then 3 again, where min keeps row 3 within Pop's three places.
      sprites.push_back({prefix + "Praise" + n, kPopWidth, kPopHeight,
                         "praise pop-up on a hit (`" + field + n + "]`)" + tongue + ": " +
                             (english ? kPraises[i].english : kPraises[i].words),
                         [i, english](Painter& p) { Pop(p, kPraises[i], english, 96, std::min(i + 1, 3)); }});
    }
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      const std::string field = english ? "ePraiseSkills[" : "praiseSkills[";
      sprites.push_back({prefix + "PraiseSkill" + n, kPopWidth, kPopHeight,
                         "skill praise pop-up (`" + field + n + "]`)" + tongue + ": " +
                             (english ? kSkillPraises[i].english : kSkillPraises[i].words),
                         [i, english](Painter& p) { Pop(p, kSkillPraises[i], english, 90, 3); }});
    }
  }
  sprites.push_back({"UI/TipSpeedUp", kTipWidth, kTipHeight,
                     "boost notice for \"加速翻倍\" (`tips[0]`): slot speed doubled",
                     [](Painter& p) { Notice(p, "UI/IconSpeedUp", "×2", nullptr); }});
  sprites.push_back({"UI/TipProfit", kTipWidth, kTipHeight,
                     "boost notice for \"5倍收益60s\" (`tips[1]`): five times the income for 60 s",
                     [](Painter& p) { Notice(p, "UI/IconProfit", "×5", "60s"); }});
}

}  // namespace art
