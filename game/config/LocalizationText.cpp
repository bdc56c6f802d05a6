#include "game/config/LocalizationText.h"

#include <optional>

#include "game/config/LocalizationManager.h"
#include "game/core/EventManager.h"

namespace {

constexpr char kKeyMark = '#';

EventManager::CallBack RefreshOf(LocalizationText* text) {
  return EventManager::CallBack::Of(text, &LocalizationText::RefreshText);
}

std::string Lookup(const std::string& key) {
  LocalizationManager* manager = LocalizationManager::Instance();
  return manager ? manager->GetString(key) : std::string();
}

}  // namespace

void LocalizationText::OnEnable() {
  if (EventManager* events = EventManager::Instance()) {
    events->AddEvent(EventKey::EventLanguageChange, RefreshOf(this));
    RefreshText();
  }
}

void LocalizationText::OnDisable() {
  if (EventManager* events = EventManager::Instance()) events->DelEvent(EventKey::EventLanguageChange, RefreshOf(this));
}

void LocalizationText::SetText(const std::string& str) {
  keyStr = str;
  RefreshText();
}

void LocalizationText::RefreshText() {
  if (keyStr.empty()) keyStr = text;
  text = Translate(keyStr);
}

// "#" opens a key and the next "#" after at least one character closes it; "##" keeps an empty key open.
// A key still open at the end is dropped. "#" is never part of a multi-byte UTF-8 character, so a byte walk
// is safe.
std::string LocalizationText::Translate(const std::string& templateText) {
  std::string output;
  std::optional<std::string> key;
  for (char c : templateText) {
    if (c != kKeyMark) {
      (key ? *key : output) += c;
    } else if (!key) {
      key.emplace();
    } else if (!key->empty()) {
      output += Lookup(*key);
      key.reset();
    }
  }
  return output;
}
