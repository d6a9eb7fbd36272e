// Stored layout of the level and army dialog. Font sizes are points at 96 dpi (8 points are 11 pixels).
#include "dialogs/level_dialog_quick_grid.h"
#include "dialogs/level_dialog.h"

// Builds the dialog as a tree: Panel1 holds nearly everything, Panel2 the picture buttons and
// Panel3 the quick-choice grid. Most events are bound at the end, when the controls exist; the
// grid cells get theirs as they are made. The cells are appended to LevelCells and ArmyCells
// without clearing them, so a second run on the same form would add them twice.
void TFormLevel::CreateLayout() {
  ApplyInit({.Width = 636, .Height = 440, .Caption = "Zanbor", .Color = 0x003030,
             .Font = {.Name = "MS Sans Serif", .Size = 8, .Color = clBlack, .Style = fsBold},
             .BorderStyle = TBorderStyle::bsDialog, .BorderIcons = biSystemMenu});
  OnShow = [this] { FormShow(); };
  OnHide = [this] { FormHide(); };

  // Must equal the form's Color above. Several panels below work as covers and blend in just
  // because they have this same colour.
  const TColor back = 0x003030;
  const TFontInit captionFont{.Name = "Tahoma", .Size = 10, .Color = 0x00AAFF, .Style = fsBold};
  const TFontInit entryFont{.Name = "MS Sans Serif", .Size = 8, .Color = clYellow, .Style = fsBold};
  const auto ibeam = TCursor::crIBeam;

  // Parent of the controls below, so their positions count from its corner, which is also the
  // corner of the form's client area.
  Panel1 = Make<TPanel>(this, {.Width = 630, .Height = 415, .Cursor = ibeam, .Color = back,
                               .BevelOuter = TBevelCut::bvNone});
  // First child of Panel1 and as large as it, so it lies behind the rest and receives the mouse
  // moves that no other control takes.
  Image1 = Make<TImage>(Panel1, {.Width = 630, .Height = 415, .Cursor = ibeam});

  Label1 = Make<TLabel>(Panel1, {.Left = 48, .Top = 56, .Cursor = ibeam,
                                 .Font = {.Name = "Tahoma", .Size = 14, .Color = 0x00AAFF}, .Color = back});
  // Image4 and Image8 are two titles for the same spot, which Label1 shares too. Image4 starts
  // visible and the shorter Image8 hidden; with both visible, Image8 would cover just the left 368
  // of Image4's 496 pixels.
  Image4 = Make<TImage>(Panel1, {.Left = 48, .Top = 56, .Width = 496, .Height = 17, .Cursor = ibeam,
                                 .Picture = ":/pictures/level_title.svg"});
  Image8 = Make<TImage>(Panel1, {.Left = 48, .Top = 56, .Width = 368, .Height = 17, .Visible = false,
                                 .Cursor = ibeam, .Picture = ":/pictures/level_title_two.svg"});
  Label3 = Make<TLabel>(Panel1, {.Left = 96, .Top = 126, .Cursor = ibeam, .Caption = "Level: (1...10)",
                                 .Font = captionFont, .Color = back});
  // Lies over Label3 but starts hidden, so the label's text shows at first. The matching pictures
  // for rows and columns, Image6 and Image7, start visible.
  Image5 = Make<TImage>(Panel1, {.Left = 72, .Top = 128, .Width = 114, .Height = 17, .Visible = false,
                                 .Cursor = ibeam, .Picture = ":/pictures/level_text_level.svg"});
  // MaxLength bounds the number of characters, not the value: 99 still fits although the caption
  // gives 1 to 10. The same holds for the ranges of Edit2 and Edit3.
  Edit1 = Make<TEdit>(Panel1, {.Left = 196, .Top = 126, .Width = 23, .Height = 20, .Font = entryFont,
                               .Color = 0x002E00, .MaxLength = 2, .AutoSelect = false});
  Label4 = Make<TLabel>(Panel1, {.Left = 96, .Top = 190, .Cursor = ibeam, .Caption = "Rows: (2...20)",
                                 .Font = captionFont, .Color = back, .Transparent = true});
  // Made after Label4 and drawn over nearly the same place, so the picture stands in front of the
  // label. Image7 does the same to Label6.
  Image6 = Make<TImage>(Panel1, {.Left = 72, .Top = 192, .Width = 115, .Height = 17, .Cursor = ibeam,
                                 .Picture = ":/pictures/level_text_rows.svg"});
  Edit2 = Make<TEdit>(Panel1, {.Left = 196, .Top = 190, .Width = 23, .Height = 18, .Font = entryFont,
                               .Color = 0x002E00, .MaxLength = 2, .AutoSelect = false});
  Label6 = Make<TLabel>(Panel1, {.Left = 112, .Top = 247, .Cursor = ibeam, .Caption = "Columns: (2,4,6 or 8)",
                                 .Font = captionFont, .Color = back, .Transparent = true});
  Image7 = Make<TImage>(Panel1, {.Left = 72, .Top = 248, .Width = 176, .Height = 18, .Cursor = ibeam,
                                 .Picture = ":/pictures/level_text_columns.svg"});
  Edit3 = Make<TEdit>(Panel1, {.Left = 260, .Top = 247, .Width = 23, .Height = 18, .Font = entryFont,
                               .Color = 0x002E00, .MaxLength = 2, .AutoSelect = false});

  // The three pictures overlap and none starts hidden, so the last one made is in front. Panel3,
  // made later, covers them up to x = 505 while it is visible, which leaves a strip of 9 pixels,
  // since they end at 364 + 150 = 514.
  Imagecomputerspeler1 = Make<TImage>(Panel1, {.Left = 364, .Top = 144, .Width = 150, .Height = 94,
                                               .Cursor = ibeam, .Picture = ":/pictures/level_who1.svg"});
  Imagecomputerspeler2 = Make<TImage>(Panel1, {.Left = 364, .Top = 144, .Width = 150, .Height = 93,
                                               .Cursor = ibeam, .Picture = ":/pictures/level_who2.svg"});
  Imagecomputerspeler4 = Make<TImage>(Panel1, {.Left = 364, .Top = 152, .Width = 150, .Height = 94,
                                               .Cursor = ibeam, .Picture = ":/pictures/level_who4.svg"});

  // Stored in the order Enter and Escape try them; the panels after them lie on top.
  HelpBtn = Make<TBitBtn>(Panel1, {.Left = 256, .Top = 340, .Width = 87, .Height = 27, .Caption = "&Help",
                                   .Kind = TBitBtnKind::bkHelp});
  // There are two buttons of kind bkOK. This one is stored before BitBtn1, so Enter tries it
  // first; swapping the two would change which handler Enter runs.
  BitBtn2 = Make<TBitBtn>(Panel1, {.Left = 122, .Top = 360, .Width = 87, .Height = 27, .Caption = "Ok",
                                   .Font = {.Name = "Times New Roman", .Size = 10}, .Kind = TBitBtnKind::bkOK});
  CancelBtn = Make<TBitBtn>(Panel1, {.Left = 356, .Top = 368, .Width = 85, .Height = 27, .Caption = "Cancel",
                                     .Kind = TBitBtnKind::bkCancel});
  BitBtn1 = Make<TBitBtn>(Panel1, {.Left = 42, .Top = 264, .Width = 15, .Height = 17, .Caption = "Ok",
                                   .Font = {.Name = "Times New Roman", .Size = 12}, .Kind = TBitBtnKind::bkOK});
  // Tab order is set apart from creation order because the two differ: HelpBtn is made first among
  // the buttons but comes sixth, after the three fields, CancelBtn and BitBtn1. Reordering the
  // Make calls to change tabbing would also change the Enter and Escape order and the stacking.
  Edit1->TabOrder = 0;
  Edit2->TabOrder = 1;
  Edit3->TabOrder = 2;
  CancelBtn->TabOrder = 3;
  BitBtn1->TabOrder = 4;
  HelpBtn->TabOrder = 5;
  BitBtn2->TabOrder = 6;

  // Laid over the row of real buttons, with the pictures as its children. Their positions count
  // from its corner: OK at 24, 8 is at 128, 336 in Panel1.
  Panel2 = Make<TPanel>(Panel1, {.Left = 104, .Top = 328, .Width = 337, .Height = 57, .Color = back,
                                 .BevelOuter = TBevelCut::bvNone});
  ImageOkUp = Make<TImage>(Panel2, {.Left = 24, .Top = 8, .Width = 70, .Height = 30, .Picture = ":/pictures/level_ok_up.svg"});
  // The pressed picture is made after the normal one in the same rectangle, so making it visible
  // is enough to cover the normal one. The Cancel and Help pairs follow the same order.
  ImageOkDown = Make<TImage>(Panel2, {.Left = 24, .Top = 8, .Width = 70, .Height = 30, .Visible = false,
                                      .Picture = ":/pictures/level_ok_down.svg"});
  ImageCancelUp = Make<TImage>(Panel2, {.Left = 136, .Top = 8, .Width = 70, .Height = 30,
                                        .Picture = ":/pictures/level_cancel_up.svg"});
  ImageCancelDown = Make<TImage>(Panel2, {.Left = 136, .Top = 8, .Width = 70, .Height = 30, .Visible = false,
                                          .Picture = ":/pictures/level_cancel_down.svg"});
  ImageHelpUp = Make<TImage>(Panel2, {.Left = 248, .Top = 8, .Width = 70, .Height = 30,
                                      .Picture = ":/pictures/level_help_up.svg"});
  ImageHelpDown = Make<TImage>(Panel2, {.Left = 248, .Top = 8, .Width = 70, .Height = 30, .Visible = false,
                                        .Picture = ":/pictures/level_help_down.svg"});
  // Starts 8 pixels above Panel2, whose edge clips it, so 17 of its 25 rows show. It fills part of
  // the gap between OK, which ends at 94, and Cancel, which starts at 136.
  Panel4 = Make<TPanel>(Panel2, {.Left = 112, .Top = -8, .Width = 17, .Height = 25, .Color = back,
                                 .BevelOuter = TBevelCut::bvNone});
  // Covers BitBtn1 completely: 40 to 65 across contains 42 to 57, and 264 to 289 down contains 264
  // to 281. The button is not hidden, so the keyboard can still reach it.
  Panel6 = Make<TPanel>(Panel1, {.Left = 40, .Top = 264, .Width = 25, .Height = 25, .Color = back,
                                 .BevelOuter = TBevelCut::bvNone});

  // The quick-choice grid.
  const TColor grey = clGray;
  // Parent of the whole grid, so hiding this one panel hides the cells, frames and axis pictures
  // together.
  Panel3 = Make<TPanel>(Panel1, {.Left = 304, .Top = 80, .Width = 201, .Height = 225, .Cursor = TCursor::crArrow,
                                 .Color = back, .BevelOuter = TBevelCut::bvNone});
  // Brush and pen both have the background colour, so the shape cannot be seen. It lies behind the
  // cells and reports mouse moves that miss them through its own handler.
  Shape5 = Make<TShape>(Panel3, {.Left = 8, .Top = 24, .Width = 201, .Height = 207, .BrushColor = back, .PenColor = back});
  Shape6 = Make<TShape>(Panel3, {.Left = 24, .Top = 47, .Width = 25, .Height = 163, .BrushColor = back, .PenColor = grey});
  // The four frames are 25 wide but 24 apart (80, 104, 128, 152), so neighbours share one pixel
  // column as their common line. A change of width needs the same change in spacing.
  Shape3 = Make<TShape>(Panel3, {.Left = 80, .Top = 48, .Width = 25, .Height = 161, .BrushColor = back, .PenColor = grey});
  Shape8 = Make<TShape>(Panel3, {.Left = 104, .Top = 48, .Width = 25, .Height = 161, .BrushColor = back, .PenColor = grey});
  Shape9 = Make<TShape>(Panel3, {.Left = 128, .Top = 48, .Width = 25, .Height = 161, .BrushColor = back, .PenColor = grey});
  Shape1 = Make<TShape>(Panel3, {.Left = 152, .Top = 48, .Width = 25, .Height = 161, .BrushColor = back, .PenColor = grey});
  Label9 = Make<TLabel>(Panel3, {.Left = 95, .Top = 210, .Caption = "Colums",
                                 .Font = {.Name = "Small Fonts", .Size = 7, .Color = grey}, .Transparent = true});

  // One label is made for each table row, so cells are added or moved in the table and not here.
  // AutoSize is off to keep the table's width and height whatever the caption, which also keeps
  // the area that reacts to the mouse.
  for (const QuickChoiceCell& cell : LevelCellTable()) {
    TLabel* l = Make<TLabel>(Panel3, {.Left = cell.Left, .Top = cell.Top, .Width = cell.Width, .Height = cell.Height,
                                      .Caption = cell.Caption, .Font = cell.Font, .Color = back, .AutoSize = false});
    l->Name = cell.Name;
    // Copied into a local so that the handlers capture the number by value. They run long after
    // the loop, when the reference named cell no longer exists.
    const int level = cell.Level;
    // Hovering and clicking pass the same level. The pointer position is dropped, because the cell
    // alone decides the choice.
    l->OnMouseMove = [this, level](TShiftState, int, int) { LevelCellMouseMove(level); };
    l->OnClick = [this, level] { LevelCellClick(level); };
    // Appended in table order, so if the list was empty before, the label at index k belongs to
    // row k of the table.
    LevelCells.push_back(l);
  }
  // Works like the level loop, but each cell stands for a pair of values.
  for (const QuickChoiceCell& cell : ArmyCellTable()) {
    TLabel* l = Make<TLabel>(Panel3, {.Left = cell.Left, .Top = cell.Top, .Width = cell.Width, .Height = cell.Height,
                                      .Caption = cell.Caption, .Font = cell.Font, .Color = back, .AutoSize = false});
    l->Name = cell.Name;
    // Columns come before rows in both handler calls. Both are int, so swapped arguments would
    // compile and silently choose another army shape.
    const int columns = cell.Columns, rows = cell.Rows;
    l->OnMouseMove = [this, columns, rows](TShiftState, int, int) { ArmyCellMouseMove(columns, rows); };
    l->OnClick = [this, columns, rows] { ArmyCellClick(columns, rows); };
    ArmyCells.push_back(l);
  }

  // The axis pictures come in pairs with one shared rectangle: Image2 and Image9, Image3 and
  // Image14, Image11 and Image13. None starts hidden, so the second of each pair lies in front
  // until one is hidden.
  Image2 = Make<TImage>(Panel3, {.Left = 66, .Top = 112, .Width = 12, .Height = 41,
                                 .Picture = ":/pictures/level_axis_rows16.svg", .PictureWidth = 11, .PictureHeight = 38});
  Image9 = Make<TImage>(Panel3, {.Left = 66, .Top = 112, .Width = 12, .Height = 41,
                                 .Picture = ":/pictures/level_axis_rows256.svg", .PictureWidth = 11, .PictureHeight = 38});
  Image3 = Make<TImage>(Panel3, {.Left = 12, .Top = 112, .Width = 9, .Height = 41,
                                 .Picture = ":/pictures/level_axis_level16.svg", .PictureWidth = 9, .PictureHeight = 35});
  Image14 = Make<TImage>(Panel3, {.Left = 12, .Top = 112, .Width = 9, .Height = 41,
                                  .Picture = ":/pictures/level_axis_level256.svg", .PictureWidth = 9, .PictureHeight = 35});
  Image11 = Make<TImage>(Panel3, {.Left = 136, .Top = 212, .Width = 17, .Height = 9,
                                  .Picture = ":/pictures/level_axis_arrow16.svg", .PictureWidth = 11, .PictureHeight = 7});
  Image13 = Make<TImage>(Panel3, {.Left = 136, .Top = 212, .Width = 17, .Height = 9,
                                  .Picture = ":/pictures/level_axis_arrow256.svg", .PictureWidth = 11, .PictureHeight = 7});
  // Shape2 draws the box and Label2 the "x" inside it. Both carry the same hint and cursor, so the
  // pair feels like one button wherever the pointer is.
  Shape2 = Make<TShape>(Panel3, {.Left = 160, .Top = 24, .Width = 17, .Height = 17, .Hint = "Hide the rectangles",
                                 .ShowHint = true, .Cursor = TCursor::crArrow, .BrushColor = back, .PenColor = grey});
  Label2 = Make<TLabel>(Panel3, {.Left = 164, .Top = 25, .Hint = "Hide the rectangles", .ShowHint = true,
                                 .Cursor = TCursor::crArrow, .Caption = "x",
                                 .Font = {.Name = "MS Sans Serif", .Size = 8, .Color = grey, .Style = fsBold},
                                 .Color = back});
  // A hidden cover for the left part of the grid. It spans 8 to 57 across and 40 to 217 down,
  // enough to hide the frame Shape6 and the pictures Image3 and Image14 when shown. It has to be
  // made after them to lie on top.
  Panel8 = Make<TPanel>(Panel3, {.Left = 8, .Top = 40, .Width = 49, .Height = 177, .Visible = false, .Color = back,
                                 .BevelOuter = TBevelCut::bvNone});
  // Covers the top strip of Panel3 but is a child of Panel1, so hiding Panel3 does not hide it. It
  // ends at 79 + 25 = 104, which is 24 in Panel3, exactly where the close box starts. One pixel
  // more in height would cut into that box.
  Panel9 = Make<TPanel>(Panel1, {.Left = 288, .Top = 79, .Width = 233, .Height = 25, .Color = back,
                                 .BevelOuter = TBevelCut::bvNone});

  // Events.
  Edit1->OnKeyUp = [this](std::uint16_t& key, TShiftState shift) { Edit1KeyUp(key, shift); };
  Edit2->OnKeyUp = [this](std::uint16_t& key, TShiftState shift) { Edit2KeyUp(key, shift); };
  Edit3->OnKeyUp = [this](std::uint16_t& key, TShiftState shift) { Edit3KeyUp(key, shift); };
  // The real buttons and the pictures over them have separate click handlers. OK can arrive
  // through BitBtn2Click, BitBtn1Click or ImageOkUpClick, so a change to what OK does has to
  // consider all three.
  HelpBtn->OnClick = [this] { HelpBtnClick(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  CancelBtn->OnClick = [this] { CancelBtnClick(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  ImageOkUp->OnClick = [this] { ImageOkUpClick(); };
  ImageCancelUp->OnClick = [this] { ImageCancelUpClick(); };
  ImageHelpUp->OnClick = [this] { ImageHelpUpClick(); };
  ImageOkUp->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { ImageOkUpMouseDown(b, s, x, y); };
  ImageCancelUp->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
    ImageCancelUpMouseDown(b, s, x, y);
  };
  ImageHelpUp->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { ImageHelpUpMouseDown(b, s, x, y); };
  ImageOkUp->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { ImageOkUpMouseUp(b, s, x, y); };
  ImageCancelUp->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { ImageCancelUpMouseUp(b, s, x, y); };
  ImageHelpUp->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { ImageHelpUpMouseUp(b, s, x, y); };
  // ImageHelpDown is the one pressed picture with a release handler of its own; those of OK and
  // Cancel have none here.
  ImageHelpDown->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { ImageHelpDownMouseUp(b, s, x, y); };
  // The list type is spelled out because images and panels have different pointer types, from
  // which a plain braced list could not deduce one. The shared handler gets coordinates without a
  // sender, so it cannot tell which of the five controls they come from.
  for (TControl* c : std::initializer_list<TControl*>{Image1, Image7, Panel2, Panel4, Panel3})
    c->OnMouseMove = [this](TShiftState s, int x, int y) { Image1MouseMove(s, x, y); };
  // Shape5 starts at 8, 24 and covers the rest of Panel3, so the panel's own move handler is
  // reached just from the margins at the left and top.
  Shape5->OnMouseMove = [this](TShiftState s, int x, int y) { Shape5MouseMove(s, x, y); };
  // The box answers the release of a button and the "x" on it a click. Both are bound because the
  // label covers part of the shape and takes the mouse there.
  Shape2->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { Shape2MouseUp(b, s, x, y); };
  Label2->OnClick = [this] { Label2Click(); };
}
