#include "game/battle/BatchItem.h"

#include "game/battle/Target.h"

void BatchItem::Init() {}
void BatchItem::Init(int) {}
void BatchItem::ClearTarget() {}
Target* BatchItem::GetTarget() const { return nullptr; }
