/*
 * Sets a text's size, colour and outline for its background; the light variant zeroes outlineSize
 * and leaves outlineColor as it was.
 */
#include "engine/ui/UiStyle.h"

#include "engine/ui/Text.h"

namespace engine {

void UiStyle::TextOnDark(Text& text, int size) {
  text.fontSize = size;
  text.color = kTextOnDark;
  text.outlineSize = kOutlineSize;
  text.outlineColor = kTextOutline;
}

void UiStyle::TextOnLight(Text& text, int size) {
  text.fontSize = size;
  text.color = kTextOnLight;
  text.outlineSize = 0.0f;
}

}  // namespace engine
