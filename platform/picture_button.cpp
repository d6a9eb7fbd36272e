/*
 * Switches a button between its two pictures, placing the label afresh from the released picture
 * so that repeated calls do not make it drift; both pictures must be set.
 */
#include "platform/picture_button.h"

void TPictureButton::ShowPressed() const {
  pressed_->Visible = true;
  released_->Visible = false;
  if (label_) {
    label_->Left = released_->Left + 1;
    label_->Top = released_->Top + released_->Height - label_->Height + 2;
  }
}

void TPictureButton::ShowReleased(bool releasedPictureShown) const {
  // With false its visibility is left as it is, not turned off.
  if (releasedPictureShown) released_->Visible = true;
  pressed_->Visible = false;
  if (label_) {
    label_->Left = released_->Left;
    label_->Top = released_->Top + released_->Height - label_->Height + 1;
  }
}

void TPictureButton::SetHint(const char* text, bool shown) const {
  TControl* target = label_ ? static_cast<TControl*>(label_) : released_;
  target->ShowHint = shown;
  if (text) target->Hint = text;
}
