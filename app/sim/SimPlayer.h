#pragma once
#include <optional>
#include <string>

// Who the balance simulator plays: three 10-minute sessions a day, 7 h 50 min away between them.
struct SimPlayer {
  enum class Kind { Casual, Background, Adverts };
  static constexpr int kSessionsPerDay = 3;
  static constexpr double kSessionSeconds = 600.0;
  static constexpr double kAwaySeconds = 7 * 3600.0 + 50 * 60.0;

  Kind kind = Kind::Casual;

  // Nothing for a name that is no kind of player.
  static std::optional<SimPlayer> Named(const std::string& name);
  std::string name() const;
  bool watchesAdverts() const { return kind == Kind::Adverts; }
  // Whether the player leaves the game in the background after this session of the day (1-based) rather
  // than quitting it: the background player does so by day and quits for the night.
  bool staysInBackgroundAfter(int session) const { return kind == Kind::Background && session < kSessionsPerDay; }
};
