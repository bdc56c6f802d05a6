// Compiled as a rule is, against the rules' root alone: the build must refuse it, since a rule never
// includes a view (the test that builds it passes only when the build stops at the view's header).
#include "game/battle/BattleView.h"
#include "game/ui/MainLayer.h"
