#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiStyle.h"
#include "game/config/LocalizationText.h"
#include "game/ui/DlgId.h"

// The common look of the dialogs, so every dialog matches: the dim, the panel with its title ribbon, the red
// close button, the pressable buttons, labels, numbers and money rows. Sizes and positions are reference
// pixels in the parent's rectangle (origin at its centre). Labels are LocalizationText, so "#Key#" in a text
// shows that key of the language sheet. A builder makes the frame, adds its parts and the dialog component,
// then calls Finish, which wires every button to the dialog's OnBtnListener(name) and opens the object.
// The parts are the art's painted sprites (UI/Panel, UI/Ribbon, UI/Btn..., UI/IconClose, UI/IconAd, UI/Coin,
// UI/Diamond, UI/RedDot), each drawn in code instead when its picture is missing.
class DialogKit {
 public:
  static constexpr glm::vec2 kButtonSize{380.0f, 150.0f};
  static constexpr glm::vec2 kCloseSize{110.0f, 110.0f};
  static constexpr float kRibbonHeight = 130.0f;

  struct Frame {
    engine::GameObject* root = nullptr;      // the dialog's object, named after its class; inactive until Finish
    engine::RectTransform* panel = nullptr;  // the part that pops in
    LocalizationText* title = nullptr;
  };

  // A full-screen dim (catches presses), a centred panel and the title ribbon on its top edge; with closable
  // the close button "HideBtn" in the panel's upper right corner.
  static Frame Dialog(const std::string& className, engine::GameObject* parent, glm::vec2 panelSize,
                      const std::string& title, bool closable = true);
  // Sets the dialog's id and pop-in panel, sends every button below the root (shown or not) to the dialog's
  // OnBtnListener with the button's object name, and activates the root.
  template <class Dlg>
  static engine::GameObject* Finish(const Frame& frame, Dlg* dlg, DlgId id);
  // Sends the clicks of every button below root to dlg->OnBtnListener(name).
  template <class Dlg>
  static void Listen(engine::GameObject* root, Dlg* dlg);

  static engine::RectTransform* Node(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                     glm::vec2 position = glm::vec2(0.0f));
  // A read-only gauge on track: a "Fill" picture cut at the value (so rounded ends keep their shape),
  // inset by inset pixels on every side, and the slider that drives it, at 0.
  static engine::Slider* Gauge(engine::Image* track, std::shared_ptr<engine::Sprite> fill, float inset = 0.0f);
  // A sliced picture (panels and bars keep their corners at any size).
  static engine::Image* Picture(const std::string& name, engine::GameObject* parent,
                                std::shared_ptr<engine::Sprite> sprite, glm::vec2 size,
                                glm::vec2 position = glm::vec2(0.0f));
  // A lighter inset on the panel that groups a reward or an offer.
  static engine::Image* Inset(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                              glm::vec2 position = glm::vec2(0.0f));

  static engine::Button* CloseButton(engine::RectTransform* panel);
  static engine::Button* PrimaryButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                                       glm::vec2 position, glm::vec2 size = kButtonSize);
  static engine::Button* SecondaryButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                                         glm::vec2 position, glm::vec2 size = kButtonSize);
  // The green advert button with the film mark before its label.
  static engine::Button* AdvertButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                                      glm::vec2 position, glm::vec2 size = kButtonSize);
  // A button's face in its colours (kDisabled greys it out, with the disabled text colour).
  static void Paint(engine::Button* button, const engine::ButtonColors& colors);
  // The button's label (the text child named "Text").
  static LocalizationText* LabelOf(engine::Button* button);

  // Dark brown text on the panel.
  static LocalizationText* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                                 glm::vec2 size, glm::vec2 position = glm::vec2(0.0f),
                                 int fontSize = engine::UiStyle::kLabelSize);
  // White text with the dark outline: numbers, and any text on buttons or pictures.
  static LocalizationText* Number(const std::string& name, engine::GameObject* parent, const std::string& text,
                                  glm::vec2 size, glm::vec2 position = glm::vec2(0.0f),
                                  int fontSize = engine::UiStyle::kLabelSize);

  static engine::Image* CoinIcon(const std::string& name, engine::GameObject* parent, float size,
                                 glm::vec2 position = glm::vec2(0.0f));
  static engine::Image* DiamondIcon(const std::string& name, engine::GameObject* parent, float size,
                                    glm::vec2 position = glm::vec2(0.0f));
  // A money amount: the icon on the left of its number, the pair centred on position.
  struct AmountRow {
    engine::RectTransform* row = nullptr;
    engine::Image* icon = nullptr;
    LocalizationText* amount = nullptr;
  };
  static AmountRow CoinRow(const std::string& name, engine::GameObject* parent, const std::string& amount,
                           glm::vec2 position, float width = 420.0f, int fontSize = engine::UiStyle::kTitleSize);
  static AmountRow DiamondRow(const std::string& name, engine::GameObject* parent, const std::string& amount,
                              glm::vec2 position, float width = 420.0f, int fontSize = engine::UiStyle::kTitleSize);
  // The small red dot of something new, on the upper right corner of target.
  static engine::Image* RedDot(const std::string& name, engine::RectTransform* target);

 private:
  static engine::Button* ColoredButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                                       glm::vec2 position, glm::vec2 size, const engine::ButtonColors& colors);
  static AmountRow MoneyRow(const std::string& name, engine::GameObject* parent, const std::string& amount,
                            glm::vec2 position, float width, int fontSize, bool coin);
};

template <class Dlg>
void DialogKit::Listen(engine::GameObject* root, Dlg* dlg) {
  engine::Ref<Dlg> owner(dlg);
  for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true))
    button->onClick.AddListener([owner](engine::Button* pressed) {
      if (owner) owner->OnBtnListener(pressed->gameObject()->name);
    });
}

template <class Dlg>
engine::GameObject* DialogKit::Finish(const Frame& frame, Dlg* dlg, DlgId id) {
  dlg->id = id;
  dlg->popPanel = frame.panel;
  Listen(frame.root, dlg);
  frame.root->SetActive(true);
  return frame.root;
}
