#pragma once
#include <string>
#include <variant>

#include "game/ui/AdvancedOffer.h"

// What a dialog is opened with. Most dialogs take nothing; the tips take a text, the merge dialog a knife
// level and the knife advance dialog its offer. A dialog reads its kind with std::get_if and treats any
// other kind as "none given".
using DlgArg = std::variant<std::monostate, int, std::string, AdvancedOffer>;
