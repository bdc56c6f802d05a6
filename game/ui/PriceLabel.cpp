/*
 * Switches a label between its remembered colour and red.
 */
#include "game/ui/PriceLabel.h"

#include "engine/ui/UiStyle.h"

void PriceLabel::Bind(engine::Text* label) {
  // Binding again while red would store red as the own colour.
  if (label == label_.get()) return;
  label_ = label;
  if (label) color_ = label->color;
}

void PriceLabel::Show(bool affordable) {
  if (label_) label_->color = affordable ? color_ : engine::UiStyle::kRed;
}
