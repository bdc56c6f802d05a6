#pragma once
#include "game/core/Singleton.h"

namespace Net {

// A socket connection to the game's server was planned but never needed: it offers nothing.
class Socket : public Singleton<Socket> {};

}  // namespace Net
