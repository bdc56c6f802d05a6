/*
 * Default pool hooks that only toggle the object's active state.
 */
#include "game/assets/UnitPool.h"

#include "engine/core/GameObject.h"

void UnitPool::OnRestore() { gameObject()->SetActive(false); }

void UnitPool::OnStore() { gameObject()->SetActive(true); }
