#pragma once
#include <functional>
#include <string>

#include "game/ui/DlgArg.h"

class BaseDlg;

// What the reward and menu dialogs share: the click sound, the short tips, paying rewards through the main
// screen's coin and diamond flights and texts of the language sheet.
class DlgActions {
 public:
  using Action = std::function<void()>;

  // The button sound every press plays first.
  static void PlayClick();
  // Closes a shown dialog through the dialog manager.
  static void Close(BaseDlg* dlg);
  // The tip dialog with that message.
  static void ShowTip(const std::string& text);
  // Rewards fly to the counters and are credited as they land. Without the main screen (it is always
  // there once the game has loaded) the amount is credited at once, so nothing is lost.
  static void PayCoins(double amount);
  static void PayDiamonds(double amount);
  // Saves the player record with the rewards still flying counted in, so a reward the record calls taken
  // is in it whatever moment the process dies.
  static void SaveRecord();
  // The text of key in the language the scene texts follow.
  static std::string Localized(const std::string& key);
  // A dialog's text argument; empty for any other kind.
  static std::string TextArgument(const DlgArg& obj);
};
