#pragma once
#include <string>

#include "engine/ui/Text.h"

// A text whose template names language keys between two "#": "Level #Stage# 3" shows the text of the key
// "Stage" in the language of LocalizationManager, and is rebuilt when that language changes.
class LocalizationText : public engine::Text {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void SetText(const std::string& str);
  void RefreshText();

  std::string keyStr;  // the template; taken from the shown text the first time when empty

  // The template with each "#key#" replaced by the key's text in the current language.
  static std::string Translate(const std::string& templateText);
};
