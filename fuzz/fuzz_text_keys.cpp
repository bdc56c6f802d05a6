// The "#key#" walk of the scene texts: any template text gives an output no longer than itself plus what the
// keys it names translate to (with no language table, nothing).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/config/LocalizationText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (LocalizationText::Translate(text).size() > text.size()) std::abort();
  return 0;
}
