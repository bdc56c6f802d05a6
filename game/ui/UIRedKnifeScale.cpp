#include "game/ui/UIRedKnifeScale.h"

void UIRedKnifeScale::OnEnable() {}
