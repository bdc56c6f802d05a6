#pragma once

namespace Net {

// The remote procedures of the game's server, by number.
enum class RPC { RPCLogin = 201 };

}  // namespace Net
