#pragma once

class TargetManager;

// The tutorial arena's own content: its three target batches stand in the template (nothing places them),
// each target with its glow and aim mark, the first of each batch lit; the boss waits in the fourth batch.
class GuideArena {
 public:
  static constexpr int kTargetBatches = 3;
  static void PlaceTargets(TargetManager& level);
};
