// Stored layout of the options dialog. Components are created in tab order.
#include "dialogs/options_dialog.h"

// Builds the options dialog: the command buttons, the groups of radio buttons, two boxes of key
// fields and a legend for the keys, and after that the wiring of all handlers. The ten key labels
// and fields are made by one local function that runs once for each player. No radio button is
// checked and no key field is filled here, so the layout carries no settings. Moving a Make line
// changes the tab order, and a parent has to exist before its children.
void TFormOptions::CreateLayout() {
  const TFontInit font{.Name = "Times New Roman", .Size = 10, .Color = clBlack};
  const TFontInit legendFont{.Name = "Times New Roman", .Size = 8, .Color = clBlack};
  // Blue is the high byte of a TColor, so 0x800000 is dark blue. The controls inside the boxes are
  // given their own font, since a VCL child without one takes over its parent's and would turn
  // bold too.
  const TFontInit boxFont{.Name = "System", .Size = 10, .Color = 0x800000, .Style = fsBold};
  ApplyInit({.Caption = " Options", .Font = font, .BorderStyle = TBorderStyle::bsDialog,
             .BorderIcons = biSystemMenu});
  // Leaves a margin around the outermost controls: the right-hand boxes end at 348 + 121 = 469 and
  // the buttons at 372 + 27 = 399.
  SetClientSize(485, 408);

  Image1 = Make<TImage>(this, {.Left = 28, .Top = 16, .Width = 96, .Height = 64,
                               .Picture = ":/pictures/options_picture.svg", .AutoSize = true,
                               .PictureWidth = 96, .PictureHeight = 64});

  // In the VCL, Enter presses a bkOK button and Esc a bkCancel button. The row goes in steps of
  // 104, which leaves 27 between buttons 77 wide.
  OKBtn = Make<TBitBtn>(this, {.Left = 48, .Top = 372, .Width = 77, .Height = 27, .Caption = "OK", .Font = font,
                               .Kind = TBitBtnKind::bkOK});
  CancelBtn = Make<TBitBtn>(this, {.Left = 152, .Top = 372, .Width = 77, .Height = 27, .Caption = "Cancel",
                                   .Font = font, .Kind = TBitBtnKind::bkCancel});
  // Has no Kind, so unlike its neighbours it needs a Glyph and gets no standard behaviour: its
  // whole effect lies in BitBtn1Click.
  BitBtn1 = Make<TBitBtn>(this, {.Left = 256, .Top = 372, .Width = 77, .Height = 27, .Caption = "&Standard",
                                 .Font = font, .Glyph = ":/pictures/options_standard.svg"});
  HelpBtn = Make<TBitBtn>(this, {.Left = 360, .Top = 372, .Width = 77, .Height = 27, .Caption = "Help",
                                 .Font = font, .Kind = TBitBtnKind::bkHelp});

  // The pieces of the hint are joined with nothing between them, so the space at the end of a
  // piece keeps two words apart. Each \r starts a new line in the hint.
  GroupBox5 = Make<TGroupBox>(this, {.Left = 22, .Top = 100, .Width = 95, .Height = 53,
                                     .Hint = " 256 colors is the most beautiful; 16 colors is more simple but still "
                                             "functional\r Choose 16 colors if you have a relatively old computer "
                                             "and you see\r graphical errors with 256 colors ",
                                     .ShowHint = true, .Caption = " Color ", .Font = boxFont});
  // Radio buttons exclude each other within one parent, which is why each question has its own
  // group box. The numbers in the names follow neither the groups nor the places: 8 and 9 belong
  // together, but so do 7 and 14.
  RadioButton8 = Make<TRadioButton>(GroupBox5, {.Left = 8, .Top = 28, .Width = 36, .Height = 17, .Caption = " 16",
                                                .Font = font});
  RadioButton9 = Make<TRadioButton>(GroupBox5, {.Left = 44, .Top = 28, .Width = 45, .Height = 17,
                                                .Caption = " 256", .Font = font});

  GroupBox4 = Make<TGroupBox>(this, {.Left = 144, .Top = 12, .Width = 173, .Height = 77,
                                     .Hint = " Experienced players can choose rapidly with the mouse the level\r and "
                                             "the size of the armies when they start a new game",
                                     .ShowHint = true, .Caption = " Choose level - army ", .Font = boxFont});
  // Made before RadioButton4 although it stands below it, so the Tab order here is not the order
  // on the screen.
  RadioButton6 = Make<TRadioButton>(GroupBox4, {.Left = 16, .Top = 52, .Width = 145, .Height = 17,
                                                .Caption = " Quickly with mouse", .Font = font});
  RadioButton4 = Make<TRadioButton>(GroupBox4, {.Left = 16, .Top = 28, .Width = 145, .Height = 17,
                                                .Caption = " Normal", .Font = font});

  GroupBox7 = Make<TGroupBox>(this, {.Left = 144, .Top = 100, .Width = 173, .Height = 53,
                                     .Hint = "Yes = To start quickly a new game: the data of the last game is "
                                             "displayed in the election-boxes \rNo  = The election-boxes are empty "
                                             "every time you start a new game",
                                     .ShowHint = true, .Caption = " Remember level - army ", .Font = boxFont});
  RadioButton7 = Make<TRadioButton>(GroupBox7, {.Left = 28, .Top = 24, .Width = 57, .Height = 17, .Caption = " Yes",
                                                .Font = font});
  RadioButton14 = Make<TRadioButton>(GroupBox7, {.Left = 96, .Top = 24, .Width = 65, .Height = 17,
                                                 .Caption = " No", .Font = font});

  GroupBox6 = Make<TGroupBox>(this, {.Left = 348, .Top = 12, .Width = 121, .Height = 129,
                                     .Caption = " Screen size ", .Font = boxFont});
  // Four choices in steps of 24; the last ends at 100 + 17 = 117, within the box's 129.
  RadioButton10 = Make<TRadioButton>(GroupBox6, {.Left = 8, .Top = 28, .Width = 105, .Height = 17,
                                                 .Caption = " Whole screen", .Font = font});
  RadioButton11 = Make<TRadioButton>(GroupBox6, {.Left = 8, .Top = 52, .Width = 105, .Height = 17,
                                                 .Caption = " 90 %", .Font = font});
  RadioButton12 = Make<TRadioButton>(GroupBox6, {.Left = 8, .Top = 76, .Width = 105, .Height = 17,
                                                 .Caption = " 70 %", .Font = font});
  RadioButton13 = Make<TRadioButton>(GroupBox6, {.Left = 8, .Top = 100, .Width = 105, .Height = 17,
                                                 .Caption = " 50 %", .Font = font});

  GroupBox3 = Make<TGroupBox>(this, {.Left = 348, .Top = 152, .Width = 121, .Height = 53,
                                     .Caption = " Sound effects ", .Font = boxFont});
  RadioButton3 = Make<TRadioButton>(GroupBox3, {.Left = 16, .Top = 28, .Width = 45, .Height = 17, .Caption = " On",
                                                .Font = font});
  RadioButton5 = Make<TRadioButton>(GroupBox3, {.Left = 64, .Top = 28, .Width = 49, .Height = 17,
                                                .Caption = " Off", .Font = font});

  // Captions and tops are read with the same index, so row 2 is "Make larger" at 112 in both
  // boxes. An extra action needs an entry in both arrays, a higher loop limit and two more labels
  // and fields.
  const char* const keyCaptions[5] = {"Move upwards", "Move downwards", "Make larger", "Make smaller", "Fire"};
  const int keyTops[5] = {64, 88, 112, 136, 160};
  // Holds the addresses of the form's pointer fields, not the labels, which do not exist yet; the
  // loop writes each new label through them.
  TLabel** const labels[10] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                               &Label6, &Label7, &Label8, &Label9, &Label10};
  // Has to keep the order of the labels: places 0 to 4 are the left player's fields and 5 to 9 the
  // right player's, in the same order of actions.
  TEdit** const edits[10] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
  // Captures the local arrays and the font by reference, which holds because it is called just
  // within this method. Storing it for later use would leave it with dead references.
  auto keyBox = [&](int side, TGroupBox* box) {
    for (int i = 0; i < 5; ++i) {
      // For side 1 and i = 2 this is 5 * 1 + 2 = 7, so Label8 and Edit8 become "Make larger" of
      // the right player. Side may be 0 or 1; with 2 the index would start at 10, past the end of
      // both arrays.
      const int k = 5 * side + i;
      *labels[k] = Make<TLabel>(box, {.Left = 16, .Top = keyTops[i], .Caption = keyCaptions[i], .Font = font});
      *edits[k] = Make<TEdit>(box, {.Left = 120, .Top = keyTops[i], .Width = 25, .Height = 16, .Font = font,
                                    .MaxLength = 1});
    }
  };
  GroupBox1 = Make<TGroupBox>(this, {.Left = 8, .Top = 167, .Width = 161, .Height = 193,
                                     .Caption = " Keys left player ", .Font = {.Name = "System", .Size = 8,
                                                                               .Color = 0x800000, .Style = fsBold}});
  // Alone in its box, so there is no other radio button whose click could switch it off. Once
  // chosen, it has to be cleared by code.
  RadioButton1 = Make<TRadioButton>(GroupBox1, {.Left = 16, .Top = 32, .Width = 113, .Height = 17,
                                                .Caption = " Standard", .Font = font});
  // Called between the two boxes so that Tab goes through the left player's five fields before it
  // reaches the right player's box.
  keyBox(0, GroupBox1);
  GroupBox2 = Make<TGroupBox>(this, {.Left = 180, .Top = 167, .Width = 161, .Height = 193,
                                     .Caption = " Keys right player ", .Font = {.Name = "System", .Size = 11,
                                                                                .Color = 0x800000, .Style = fsBold}});
  RadioButton2 = Make<TRadioButton>(GroupBox2, {.Left = 16, .Top = 33, .Width = 113, .Height = 17,
                                                .Caption = " Standard", .Font = font});
  // Needs GroupBox2 already made, because the box is passed by value as the parent.
  keyBox(1, GroupBox2);

  // The legend for the key fields. A field takes one character (MaxLength 1), so keys that have no
  // character to type are written as a digit, such as 1 for arrow up and 6 for the space bar.
  Panel1 = Make<TPanel>(this, {.Left = 356, .Top = 216, .Width = 93, .Height = 145, .Font = legendFont,
                               .BevelOuter = TBevelCut::bvNone});
  Label13 = Make<TLabel>(Panel1, {.Left = 5, .Top = 8, .Caption = "Keys:", .Font = legendFont});
  Label14 = Make<TLabel>(Panel1, {.Left = 5, .Top = 26, .Caption = "A..Z", .Font = legendFont});
  // Struck through to show which letters of A..Z are left out. This is just text: the layout
  // itself keeps no letter out of the fields.
  Label36 = Make<TLabel>(Panel1, {.Left = 33, .Top = 26, .Caption = "I E P",
                                  .Font = {.Name = "Times New Roman", .Size = 8, .Style = fsStrikeOut}});
  Label11 = Make<TLabel>(Panel1, {.Left = 5, .Top = 42, .Caption = "Arrow up=1", .Font = legendFont});
  Label12 = Make<TLabel>(Panel1, {.Left = 5, .Top = 58, .Caption = "Arrow down=2", .Font = legendFont});
  Label20 = Make<TLabel>(Panel1, {.Left = 5, .Top = 74, .Caption = "Arrow right=3", .Font = legendFont});
  Label21 = Make<TLabel>(Panel1, {.Left = 5, .Top = 90, .Caption = "Arrow left=4", .Font = legendFont});
  Label22 = Make<TLabel>(Panel1, {.Left = 5, .Top = 106, .Caption = "Return=5", .Font = legendFont});
  Label23 = Make<TLabel>(Panel1, {.Left = 5, .Top = 122, .Caption = "Space-bar=6", .Font = legendFont});
  // As large as the panel, which has no bevel of its own. The shape bsFrame draws an outline, so
  // the labels made earlier stay readable.
  Bevel1 = Make<TBevel>(Panel1, {.Left = 0, .Top = 0, .Width = 93, .Height = 145,
                                 .Shape = TBevel::TBevelShape::bsFrame});

  // Handlers are hung on after everything has been made, so building the controls cannot start one
  // that meets a field not yet set.
  OnShow = [this] { FormShow(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
  // In the VCL, closing a form normally hides it too, so FormClose is followed by FormHide, while
  // a plain Hide runs just FormHide.
  OnHide = [this] { FormHide(); };
  OKBtn->OnClick = [this] { OKBtnClick(); };
  CancelBtn->OnClick = [this] { CancelBtnClick(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  HelpBtn->OnClick = [this] { HelpBtnClick(); };
  // In the VCL, OnClick also fires when code sets Checked to true, so these handlers may run
  // without a click by the user.
  RadioButton1->OnClick = [this] { RadioButton1Click(); };
  RadioButton2->OnClick = [this] { RadioButton2Click(); };
  RadioButton3->OnClick = [this] { RadioButton3Click(); };
  RadioButton4->OnClick = [this] { RadioButton4Click(); };
  RadioButton5->OnClick = [this] { RadioButton5Click(); };
  RadioButton6->OnClick = [this] { RadioButton6Click(); };
  RadioButton7->OnClick = [this] { RadioButton7Click(); };
  RadioButton8->OnClick = [this] { RadioButton8Click(); };
  RadioButton9->OnClick = [this] { RadioButton9Click(); };
  RadioButton10->OnClick = [this] { RadioButton10Click(); };
  RadioButton11->OnClick = [this] { RadioButton11Click(); };
  RadioButton12->OnClick = [this] { RadioButton12Click(); };
  RadioButton13->OnClick = [this] { RadioButton13Click(); };
  RadioButton14->OnClick = [this] { RadioButton14Click(); };
  // Edit1 is the one key field that also reports being left; all ten report a change.
  Edit1->OnExit = [this] { Edit1Exit(); };
  // In the VCL, OnChange also fires when code sets the text, so filling the fields can run these
  // handlers just as typing does.
  Edit1->OnChange = [this] { Edit1Change(); };
  Edit2->OnChange = [this] { Edit2Change(); };
  Edit3->OnChange = [this] { Edit3Change(); };
  Edit4->OnChange = [this] { Edit4Change(); };
  Edit5->OnChange = [this] { Edit5Change(); };
  Edit6->OnChange = [this] { Edit6Change(); };
  Edit7->OnChange = [this] { Edit7Change(); };
  Edit8->OnChange = [this] { Edit8Change(); };
  Edit9->OnChange = [this] { Edit9Change(); };
  Edit10->OnChange = [this] { Edit10Change(); };
}
