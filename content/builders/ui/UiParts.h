#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"

// The pieces screen templates are made of. Sizes and positions are reference pixels; a position is the
// offset of the object's centre from the centre of its parent.
class UiParts {
 public:
  // The parts of a dialog: its full-screen object with the dim over what lies below (it also keeps the
  // pointer from reaching it), and the panel in the middle.
  struct DlgFrame {
    engine::GameObject* root;
    engine::RectTransform* panel;
  };

  static engine::RectTransform* Node(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                     glm::vec2 position = glm::vec2(0.0f));
  // Covers its parent.
  static engine::RectTransform* FullScreen(const std::string& name, engine::GameObject* parent);
  static engine::Image* Picture(const std::string& name, engine::GameObject* parent, std::shared_ptr<engine::Sprite> sprite,
                                glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
  // The workshop's dark blue gradient over the whole parent.
  static engine::Image* Background(engine::GameObject* parent);
  // White with the dark outline, for the dark background and pictures. TText may be a LocalizationText,
  // whose text then names its language keys ("#Weapon Store#").
  template <class TText = engine::Text>
  static TText* LabelOnDark(const std::string& name, engine::GameObject* parent, const std::string& text,
                            glm::vec2 size, glm::vec2 position, int fontSize = engine::UiStyle::kLabelSize) {
    TText* label = Label<TText>(name, parent, text, size, position);
    engine::UiStyle::TextOnDark(*label, fontSize);
    return label;
  }
  template <class TText = engine::Text>
  static TText* LabelOnLight(const std::string& name, engine::GameObject* parent, const std::string& text,
                             glm::vec2 size, glm::vec2 position, int fontSize = engine::UiStyle::kBodySize) {
    TText* label = Label<TText>(name, parent, text, size, position);
    engine::UiStyle::TextOnLight(*label, fontSize);
    return label;
  }
  // A pressable button named name with a label; its clicks go to the listener the screen adds.
  static engine::Button* Button(const std::string& name, engine::GameObject* parent, const engine::ButtonColors& colors,
                                glm::vec2 size, glm::vec2 position, const std::string& label);
  // The round red close button "HideBtn" at the panel's upper right corner.
  static engine::Button* CloseButton(engine::RectTransform* panel);
  // An inactive dialog object of that name with its dim and a panel of that size, with a title ribbon.
  static DlgFrame Dlg(const std::string& name, engine::GameObject* parent, glm::vec2 panelSize, const std::string& title);

 private:
  template <class TText>
  static TText* Label(const std::string& name, engine::GameObject* parent, const std::string& text, glm::vec2 size,
                      glm::vec2 position) {
    auto* label = Node(name, parent, size, position)->gameObject()->template AddComponent<TText>();
    if constexpr (requires { label->SetText(text); })
      label->SetText(text);
    else
      label->text = text;
    return label;
  }
};
