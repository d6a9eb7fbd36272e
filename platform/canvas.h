#pragma once
// A drawing surface with the old GDI pixel rules, over a persistent 32-bit image.
//  - Rectangle(x1,y1,x2,y2) covers x1..x2-1 by y1..y2-1: outline in the pen, inside in the brush
//    (a clear brush leaves the inside alone).
//  - Polygon is closed, filled even-odd with the brush and outlined with the pen through every vertex.
//  - LineTo paints from the pen position up to, not including, its end point.
//  - TextOut anchors the text cell's top-left and paints the cell's background in the brush colour
//    unless the brush is clear. Text is drawn without antialiasing.
//  - Everything is clipped to the image.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/prop.h"
#include "platform/types.h"

class QImage;

class TPen {
 public:
  Prop<TColor> Color{clBlack};
  Prop<int> Width{1};
};

class TBrush {
 public:
  Prop<TColor> Color{clWhite};
  Prop<TBrushStyle> Style{TBrushStyle::bsSolid};
};

class TCanvas {
 public:
  // Draws on `image`, which the owner keeps alive (and may replace with SetImage).
  explicit TCanvas(QImage* image = nullptr);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  void SetImage(QImage* image) {
    image_ = image;
    ++pictureGeneration_;
  }
  QImage* Image() const { return Target(); }

  TPen* const Pen = &pen_;
  TBrush* const Brush = &brush_;
  TFont* const Font = &font_;

  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(const TRect& r);  // brush only, x1..x2-1 by y1..y2-1
  void Polygon(const std::vector<TPoint>& points);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }

  TColor Pixel(int x, int y) const;  // clBlack outside the image
  void SetPixel(int x, int y, TColor c);

  void TextOut(int x, int y, const std::string& text);  // UTF-8 text
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  // Copies a whole image (a rendered picture) with its top-left at (x, y).
  void Draw(int x, int y, const QImage& picture);

  // A drawing made once and copied after. `draw` paints every pixel of `box` (right and bottom
  // exclusive), and `key` names everything its pixels and the pen, brush and font it leaves follow
  // from (including whatever of the canvas's own state it reads; never the pen position). Its pixels
  // and that state (the pen position relative to the box) are kept under the key; a later call with
  // the same key copies them instead of drawing. A drawing that paints outside its box is never
  // kept. The kept drawings are bounded in memory, and all are dropped when a box of another size
  // comes.
  template <class Draw>
  void DrawKept(std::initializer_list<std::int64_t> key, const TRect& box, Draw&& draw) {
    KeepingDrawing k;
    if (CopyKept(key, box, k)) return;
    draw();
    EndKeeping(k);
  }

  // Runs after every drawing call with the box of pixels it may have changed (right and bottom
  // exclusive, within the image; empty when nothing could change), so the owner can repaint that box.
  std::function<void(const TRect& box)> OnChange;
  // Runs before every call that reads or draws the image: the owner makes its pixels whole.
  std::function<void()> BeforeUse;

 private:
  void Changed(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  QImage* Target() const {
    if (BeforeUse) BeforeUse();
    return image_;
  }
  struct Kept;
  struct KeepingDrawing {
    TRect box{}, drawn{};
    std::string key;
    TRect* outer = nullptr;
    unsigned penMoves = 0;
    bool keep = false;
  };
  // Copies the kept drawing of `key` into `box`; else, when it can be kept, starts watching the
  // drawing that follows. EndKeeping keeps it.
  bool CopyKept(std::initializer_list<std::int64_t> key, const TRect& box, KeepingDrawing& k);
  void EndKeeping(KeepingDrawing& k);
  std::unique_ptr<Kept> kept_;
  TRect* drawn_ = nullptr;  // while a kept drawing is made: the union of what it changed
  unsigned penMoves_ = 0;   // counts every setting of the pen position
  QImage* image_;
  unsigned pictureGeneration_ = 0;  // counts the pictures set
  TPen pen_;
  TBrush brush_;
  TFont font_;
  TPoint penPos_;
};

// The smallest box holding both (an empty box holds nothing).
TRect UnionBox(const TRect& a, const TRect& b);

// Makes an 8-bit picture (a picture of few colours, see TImage) a 32-bit one with the same pixels,
// for the toolkit to paint on; others stay as they are.
void MakeDrawable(QImage& image);

// The bytes of a pixel the canvas writes in place (and keeps in its kept drawings): 4 in the 32-bit
// formats, 1 in an 8-bit picture, 0 in any other (written through QImage).
int BytesPerPixelInPlace(const QImage& image);

// Qt colour of a TColor and back.
unsigned ToQRgb(TColor c);
TColor FromQRgb(unsigned rgb);
