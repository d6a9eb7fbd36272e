/*
 * Checks that a button made of two pictures and an optional label changes its look as one. The
 * fixture builds the controls on a form, and the tests lay a TPictureButton over them, call it,
 * and read the result back from the controls themselves. The methods work on a const button and
 * hints outlast a temporary one, since the visible state lies in the controls.
 */
#include "platform/picture_button.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/stdctrls.h"

namespace {
class PictureButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    form = new TForm(Application);
    released = Make<TImage>(form, {.Left = 40, .Top = 50, .Width = 70, .Height = 30});
    pressed = Make<TImage>(form, {.Left = 41, .Top = 51, .Width = 70, .Height = 30, .Visible = false});
    // AutoSize is off so the height stays 24, on which the expected label positions rest.
    label = Make<TLabel>(form, {.Width = 70, .Height = 24, .Caption = "&Exit", .AutoSize = false});
  }
  void TearDown() override { delete form; }
  TForm* form = nullptr;
  TImage *released = nullptr, *pressed = nullptr;
  TLabel* label = nullptr;
};
}  // namespace

TEST_F(PictureButtonTest, PressAndReleaseSwapThePicturesAndSinkTheLabel) {
  const TPictureButton button(released, pressed, label);
  button.ShowPressed();
  EXPECT_FALSE(released->Visible);
  EXPECT_TRUE(pressed->Visible);
  EXPECT_EQ(label->Left, 41);
  // This is 58, putting the label's bottom at 82, two pixels below the released picture's; after
  // release it is 57, one pixel higher.
  EXPECT_EQ(label->Top, 50 + 30 - 24 + 2);

  button.ShowReleased();
  EXPECT_TRUE(released->Visible);
  EXPECT_FALSE(pressed->Visible);
  EXPECT_EQ(label->Left, 40);
  EXPECT_EQ(label->Top, 50 + 30 - 24 + 1);

  // A button the screen keeps out of sight loses its pressed look without showing again.
  button.ShowPressed();
  button.ShowReleased(false);
  EXPECT_FALSE(released->Visible);
  EXPECT_FALSE(pressed->Visible);
}

TEST_F(PictureButtonTest, WithoutALabelOnlyThePicturesChange) {
  // An arbitrary place that neither look would give the label, so any move would show.
  label->SetBounds(3, 4, 70, 24);
  const TPictureButton button(released, pressed);
  button.ShowPressed();
  EXPECT_TRUE(pressed->Visible);
  EXPECT_FALSE(released->Visible);
  button.ShowReleased();
  EXPECT_TRUE(released->Visible);
  EXPECT_FALSE(pressed->Visible);
  EXPECT_EQ(label->Left, 3);
  EXPECT_EQ(label->Top, 4);
}

TEST_F(PictureButtonTest, TheHintGoesWhereThePointerRests) {
  TPictureButton(released, pressed).SetHint("Exit", true);
  EXPECT_EQ(released->Hint(), "Exit");
  EXPECT_TRUE(released->ShowHint);
  // Switched off without a text: the old text stays for when it is switched on again.
  TPictureButton(released, pressed).SetHint(nullptr, false);
  EXPECT_EQ(released->Hint(), "Exit");
  EXPECT_FALSE(released->ShowHint);

  // With a label the hint goes there, and the picture keeps its earlier text.
  TPictureButton(released, pressed, label).SetHint("Stop?", true);
  EXPECT_EQ(label->Hint(), "Stop?");
  EXPECT_TRUE(label->ShowHint);
  EXPECT_EQ(released->Hint(), "Exit");
}
