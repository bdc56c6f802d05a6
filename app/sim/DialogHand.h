#pragma once
#include <cstdint>
#include <string>

#include "app/sim/SessionCounts.h"

namespace engine {
class GameObject;
}

// Answers whatever dialog is on top as the simulated player would: takes the reward, by advert when the
// player watches adverts (once per showing; a failed or refused advert leaves the plain button), declines
// offers it cannot pay.
class DialogHand {
 public:
  explicit DialogHand(bool watchesAdverts) : watchesAdverts_(watchesAdverts) {}

  // The name of the top dialog, empty when none is shown.
  static std::string TopDialog();
  // Answers the top dialog; false when none is shown.
  bool Answer(SessionCounts& counts);

 private:
  struct Choice {
    const char* dialog;
    const char* plain;   // the button that takes or closes it
    const char* advert;  // the button that takes it by advert, or null
  };
  static const Choice* ChoiceFor(const std::string& dialog);
  static bool TakeAirdrop();

  bool watchesAdverts_;
  engine::GameObject* shown_ = nullptr;  // the top dialog at the last answer, and since when
  int64_t shownAt_ = 0;
  engine::GameObject* advertAskedOf_ = nullptr;  // the dialog showing whose advert was asked for
};
