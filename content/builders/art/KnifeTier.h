#pragma once

namespace art {

// The colour families the knives climb through as they level up.
enum class KnifeTier { Steel, Bronze, Jade, Sapphire, Amethyst, Gold, Tyrannosaurus };

}  // namespace art
