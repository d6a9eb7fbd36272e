#pragma once
// A picture button: a released and a pressed picture, the pressed one hidden at (about) the same
// place, and on some screens a text label that lies on the picture and sinks with the press. The
// pictures and the label are the form's own components, made by its stored layout and bound to its
// handlers; the handlers give the button its looks through this. The press keeps the mouse although
// the released picture hides under the pointer (platform/capture.h), so its click and release
// still arrive.
#include "platform/controls.h"

class TPictureButton {
 public:
  TPictureButton() = default;
  TPictureButton(TImage* released, TImage* pressed, TLabel* label = nullptr)
      : released_(released), pressed_(pressed), label_(label) {}

  TImage* Released() const { return released_; }
  TImage* Pressed() const { return pressed_; }
  TLabel* Label() const { return label_; }

  // The pressed picture in place of the released one; the label one pixel right and down.
  void ShowPressed() const;
  // The released picture back (unless the screen keeps this button out of sight) and the label
  // on it, its bottom one pixel below the picture's.
  void ShowReleased(bool releasedPictureShown = true) const;

  // The hint shows where the pointer rests: on the label when there is one, else on the released
  // picture. A text of nullptr keeps the text it has.
  void SetHint(const char* text, bool shown) const;

 private:
  TImage* released_ = nullptr;
  TImage* pressed_ = nullptr;
  TLabel* label_ = nullptr;
};
