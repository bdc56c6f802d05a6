#pragma once

// A grid slot's income. Its timer runs with the frame time times the speed-up rate; each time it passes the
// knife's pay interval (Economy::SlotPayInterval) the knife pays once and the timer starts again.
class SlotIncome {
 public:
  float timer = 0.0f;

  // Runs the timer by one frame (also while the slot is empty).
  void Run(float dt, int quickRate);
  // Whether a knife of `level` pays now; the timer then starts again.
  bool Due(int level);
  // Credits one payout of a knife of `level` at the profit rate to coinCount and returns it.
  static double Credit(double& coinCount, int level, int planeProfitRate);
};
