/*
 * Builds component-style controls on Qt widgets: who owns and who contains a control, how property
 * changes reach its widget, how mouse and key events reach its handlers, and how the painted kinds
 * draw themselves. Ownership decides who deletes a component, while the parent decides where a
 * control is shown and stacked; the two links are kept apart. A control's constructor takes its
 * stored values quietly, creates the widget, passes it to AttachWidget and then binds handlers for
 * later changes. A TImage's picture may be waiting to be rendered, unpacked or packed, and code
 * that needs its plain pixels goes through RenderPending and UnpackPicture first.
 */
#include "platform/controls.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/form.h"
#include "platform/packed_picture.h"
#include "platform/picture_memory.h"
#include "platform/widgets.h"

namespace {
// Cursors without a case of their own show as the arrow. crDefault would too, so the Cursor
// handler below catches it first and unsets the cursor instead.
Qt::CursorShape CursorShapeOf(TCursor c) {
  switch (c) {
    case TCursor::crHandPoint: return Qt::PointingHandCursor;
    case TCursor::crIBeam: return Qt::IBeamCursor;
    case TCursor::crCross: return Qt::CrossCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
TComponent::TComponent(TComponent* owner) : owner_(owner) {
  // Registering here makes the owner delete this component, newest first, unless it is deleted
  // earlier.
  if (owner_) owner_->owned_.push_back(this);
}

// What this component owns goes first. Then it takes itself off its owner's list, or the owner
// would delete it a second time; when the owner is the one deleting, owner_ is already null and
// that step is skipped.
TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto& v = owner_->owned_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

void TComponent::DestroyComponents() {
  // Each component leaves the list and loses its owner before it is deleted, so its destructor
  // does not touch the list. The list is looked at anew each round, so a destructor may delete a
  // sibling: that one still has its owner and removes itself.
  while (!owned_.empty()) {
    TComponent* c = owned_.back();
    owned_.pop_back();
    c->owner_ = nullptr;
    delete c;
  }
}

// Picks the parent itself when it is a form, else the nearest form above it, else the parent as
// given. A null parent gives null.
TComponent* OwnerFormOf(TWinControl* parent) {
  if (auto* f = dynamic_cast<TForm*>(parent)) return f;
  if (TForm* f = parent ? parent->ParentForm() : nullptr) return f;
  return parent;
}

// ---------------------------------------------------------------------------------------------
TControl::TControl(TComponent* owner, TWinControl* parent) : TComponent(owner), parent_(parent) {
  // One handler serves all four, so setting them one by one moves the widget each time; SetBounds
  // sets them together and moves it once.
  auto geometry = [this](const int&) { ApplyGeometry(); };
  Left.Bind(geometry);
  Top.Bind(geometry);
  Width.Bind(geometry);
  Height.Bind(geometry);
  // The handler is given the old value, so setting the value already held leaves the widget alone.
  Visible.Bind([this](const bool& old) {
    if (old != Visible()) ApplyVisible();
  });
  Enabled.Bind([this](const bool&) { ApplyEnabled(); });
  // A carriage return in a hint breaks its line.
  auto tooltip = [this] {
    // The pair \r\n is replaced before the lone \r; the other way round each pair would become two
    // line breaks. With ShowHint off the tooltip is emptied, not left as it was.
    if (widget_) widget_->setToolTip(ShowHint ? QString::fromStdString(Hint()).replace("\r\n", "\n").replace('\r', '\n') : QString());
  };
  Hint.Bind([tooltip](const std::string&) { tooltip(); });
  ShowHint.Bind([tooltip](const bool&) { tooltip(); });
  // The default cursor is the parent's.
  Cursor.Bind([this](const TCursor&) {
    if (!widget_) return;
    if (Cursor() == TCursor::crDefault)
      widget_->unsetCursor();
    else
      widget_->setCursor(CursorShapeOf(Cursor));
  });
}

// The parent's list lets go first, so it never restacks or resizes a dying control. The painting
// widget, the event bridge and the widget's property are then parted from this object before the
// widget is deleted, because Qt can still deliver events while a widget goes, and the derived
// parts of the control are already destroyed by now.
TControl::~TControl() {
  if (parent_) parent_->RemoveChild(this);
  if (widget_) {
    if (auto* cw = dynamic_cast<ControlWidget*>(widget_.data())) cw->detach();
    if (bridge_) static_cast<EventBridge*>(bridge_.data())->detach();
    widget_->setProperty("zanborControl", QVariant());
    delete widget_.data();
  }
}

QWidget* TControl::Widget() const { return widget_; }

// Call it after the stored values are in place: position, size and visibility are copied from the
// properties here. The enabled state is not, so constructors that need it call ApplyEnabled
// themselves.
void TControl::AttachWidget(QWidget* w) {
  widget_ = w;
  w->setProperty("zanborControl", QVariant::fromValue(static_cast<void*>(this)));
  // Without tracking, Qt reports moves only while a button is held.
  w->setMouseTracking(true);
  auto* bridge = new EventBridge(this, w);
  bridge_ = bridge;
  w->installEventFilter(bridge);
  // Needs widget_ set above, since AddChild stacks a control by its widget.
  if (parent_) parent_->AddChild(this);
  ApplyGeometry();
  // Qt does not show a child that is added to an already visible parent until it is told to.
  w->setVisible(Visible);
}

// The quiet setters skip the bound handlers, so the widget moves once and never passes through a
// half-changed rectangle.
void TControl::SetBounds(int left, int top, int width, int height) {
  Left.SetQuiet(left);
  Top.SetQuiet(top);
  Width.SetQuiet(width);
  Height.SetQuiet(height);
  ApplyGeometry();
}

void TControl::ApplyGeometry() {
  // A negative size stays in the property, but the widget gets 0. BoundsChanged runs with or
  // without a widget, so its overrides have to cope with there being none.
  if (widget_) widget_->setGeometry(Left, Top, std::max(0, Width()), std::max(0, Height()));
  BoundsChanged();
}

void TControl::ApplyVisible() {
  if (widget_) widget_->setVisible(Visible);
}

void TControl::ApplyEnabled() {
  if (widget_) widget_->setEnabled(Enabled);
}

// A later place in controls_ means higher on the screen, but only within a kind: a graphic control
// moved to the end still lies under the windowed ones, because Restack raises those in its second
// pass.
void TControl::BringToFront() {
  if (parent_) {
    auto& v = parent_->controls_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    v.push_back(this);
    parent_->Restack();
  }
}

void TControl::SendToBack() {
  if (parent_) {
    auto& v = parent_->controls_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // The front of the list is the lowest place within the control's kind.
    v.insert(v.begin(), this);
    parent_->Restack();
  }
}

// Paints before it returns, and does nothing for a hidden widget. Invalidate only asks for a
// paint, and Qt merges such requests until the event loop runs.
void TControl::Repaint() {
  if (widget_ && widget_->isVisible()) widget_->repaint();
}
void TControl::Invalidate() {
  if (widget_) widget_->update();
}
void TControl::Update() { Repaint(); }

// Without a widget there is nothing to map by, and the point comes back unchanged.
TPoint TControl::ClientToScreen(TPoint p) const {
  if (!widget_) return p;
  QPoint q = widget_->mapToGlobal(QPoint(p.x, p.y));
  return {q.x(), q.y()};
}

// The search starts at this control, so a form gives itself. Null means that no form was found up
// the chain of parents.
TForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c) {
    if (auto* f = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(f);
    c = c->parent_;
  }
  return nullptr;
}

void TControl::PaintControl(QPainter&) {}

void TControl::DoMouseDown(TMouseButton b, TShiftState s, int x, int y) {
  if (b == TMouseButton::mbLeft) pressed_ = true;
  if (OnMouseDown) OnMouseDown(b, s, x, y);
}

void TControl::DoMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  // The release of any button ends the press: if the right button goes up while the left is held,
  // the later left release makes no click. Windowed controls make no click here; TButton, for one,
  // gets its click from the QPushButton's signal.
  const bool wasPressed = pressed_;
  pressed_ = false;
  // A graphic control clicks when the button goes up over it after going down on it; the click
  // comes before the release handler.
  if (b == TMouseButton::mbLeft && wasPressed && !IsWindowed() && x >= 0 && y >= 0 && x < Width && y < Height)
    DoClick();
  if (OnMouseUp) OnMouseUp(b, s, x, y);
}

void TControl::DoMouseMove(TShiftState s, int x, int y) {
  if (OnMouseMove) OnMouseMove(s, x, y);
}

void TControl::DoClick() {
  if (OnClick) OnClick();
}

void TControl::DoDblClick() {
  if (OnDblClick) OnDblClick();
}

// ---------------------------------------------------------------------------------------------
TWinControl::~TWinControl() {
  // Children are not deleted here. They only lose their parent pointer, so that their own
  // destructors do not call RemoveChild on an object that is gone.
  for (TControl* c : controls_) c->parent_ = nullptr;
}

// Child widgets are created inside this widget, and children aligned to the client area are sized
// to it.
QWidget* TWinControl::ClientWidget() const { return widget_; }

// Refits the alClient children after each change of this control's geometry. A panel refitted here
// runs its own BoundsChanged through SetBounds, so panels nested in panels follow in the same
// call. The new bounds replace the child's stored ones.
void TWinControl::BoundsChanged() {
  QWidget* client = ClientWidget();
  if (!client) return;
  for (TControl* c : controls_) {
    TAlign align = TAlign::alNone;
    if (auto* image = dynamic_cast<TImage*>(c)) align = image->Align;
    if (auto* panel = dynamic_cast<TPanel*>(c)) align = panel->Align;
    if (align == TAlign::alClient) c->SetBounds(0, 0, client->width(), client->height());
  }
}

void TWinControl::AddChild(TControl* c) {
  controls_.push_back(c);
  // Graphic controls lie below windowed ones, stored order within each kind: a new windowed control
  // goes on top, a new graphic one just below the lowest windowed one. The others stay where they are.
  QWidget* w = c->Widget();
  // A child without a widget is listed but has nothing to stack.
  if (!w) return;
  if (!c->IsWindowed())
    for (TControl* other : controls_)
      if (other->IsWindowed() && other->Widget()) {
        // Windowed controls are stacked in stored order, so the first one found is the lowest.
        // With buttons A and B listed, a new label goes right under A, above the labels added
        // earlier.
        w->stackUnder(other->Widget());
        return;
      }
  w->raise();
}

void TWinControl::RemoveChild(TControl* c) { controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end()); }

// Each raise puts a widget above all its siblings, so raising them in the wanted order rebuilds
// the whole stack. A list of button A, label B, label C ends as B lowest, then C, then A.
void TWinControl::Restack() {
  // Graphic controls lowest, then windowed ones; stored order within each kind.
  for (int pass = 0; pass < 2; ++pass)
    for (TControl* c : controls_)
      if (c->IsWindowed() == (pass == 1) && c->Widget()) c->Widget()->raise();
}

void TWinControl::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return widget_ && widget_->hasFocus(); }

// Qt counts a widget as hidden or disabled when one of its ancestors is, so this is false inside a
// hidden or disabled panel too.
bool TWinControl::CanFocus() const { return widget_ && widget_->isVisible() && widget_->isEnabled(); }

// The key is passed by reference, here and in the two methods below, so what the handler writes
// into it gets back to the caller.
void TWinControl::DoKeyDown(std::uint16_t& key, TShiftState s) {
  if (OnKeyDown) OnKeyDown(key, s);
}
void TWinControl::DoKeyUp(std::uint16_t& key, TShiftState s) {
  if (OnKeyUp) OnKeyUp(key, s);
}
void TWinControl::DoKeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(key);
}

// ---------------------------------------------------------------------------------------------
TLabel::TLabel(TComponent* owner, TWinControl* parent, const Init& init) : TControl(owner, parent) {
  // Values are taken quietly and handlers bound last, so nothing is measured or repainted until
  // the widget exists. The closing AdjustSize then replaces the stored size when AutoSize asks for
  // it.
  TakeStoredBounds(init);
  ApplyFontInit(font_, init.Font);
  Caption.SetQuiet(init.Caption);
  Color.SetQuiet(init.Color);
  Transparent.SetQuiet(init.Transparent);
  AutoSize.SetQuiet(init.AutoSize);
  Alignment.SetQuiet(init.Alignment);
  WordWrap.SetQuiet(init.WordWrap);
  AttachWidget(new ControlWidget(this, parent ? parent->ClientWidget() : nullptr));
  TakeStoredHints(init);
  auto relayout = [this] {
    AdjustSize();
    Invalidate();
  };
  font_.OnChange = relayout;
  Caption.Bind([relayout](const std::string&) { relayout(); });
  AutoSize.Bind([relayout](const bool&) { relayout(); });
  Alignment.Bind([this](const TAlignment&) { Invalidate(); });
  Color.Bind([this](const TColor&) { Invalidate(); });
  Transparent.Bind([this](const bool&) { Invalidate(); });
  AdjustSize();
}

std::string TLabel::DisplayText() const { return StripAccelerator(Caption); }

void TLabel::AdjustSize() {
  // With word wrap the given width decides where the lines break, so the size is left alone.
  if (!AutoSize || WordWrap) return;
  // An empty caption measures as one blank, so the label keeps the font's height.
  const std::string shown = DisplayText();
  const std::string text = shown.empty() ? std::string(1, ' ') : shown;
  const int w = TextMeasurer().TextWidth(font_, text);
  const int h = TextMeasurer().TextHeight(font_, text);
  int left = Left;
  // The right edge stays where it was: at Left 100 and Width 50, a text 30 wide moves Left to 120,
  // and both end at 150.
  if (Alignment() == TAlignment::taRightJustify) left = Left + Width - w;
  SetBounds(left, Top, w, h);
}

void TLabel::PaintControl(QPainter& p) {
  if (!Transparent) p.fillRect(0, 0, Width, Height, QtColor(Color));
  DrawCaption(p, font_, QRect(0, 0, Width, Height), Alignment, false, WordWrap, Enabled, Caption);
}

// ---------------------------------------------------------------------------------------------
TImage::TImage(TComponent* owner, TWinControl* parent, const Init& init) : TControl(owner, parent), Align(init.Align) {
  TakeStoredBounds(init);
  // Takes the parent's size at creation; later resizes arrive through the parent's BoundsChanged.
  if (Align == TAlign::alClient && parent) SetBounds(0, 0, parent->Width, parent->Height);
  Stretch.SetQuiet(init.Stretch);
  Transparent.SetQuiet(init.Transparent);
  Center.SetQuiet(init.Center);
  AttachWidget(new ControlWidget(this, parent ? parent->ClientWidget() : nullptr));
  TakeStoredHints(init);
  // Stretch and Transparent decide whether the picture hides what is under it, so the flag is
  // renewed before the repaint is asked for.
  auto repaint = [this](const bool&) {
    UpdateOpaque();
    Invalidate();
  };
  Stretch.Bind(repaint);
  Transparent.Bind(repaint);
  Center.Bind(repaint);
  // Comes after the bounds are taken, because a picture size of zero or less stands for the
  // control's own size.
  if (!init.Picture.empty()) LoadPicture(init.Picture, init.PictureWidth, init.PictureHeight);
}

// Where the picture covers the whole control with opaque pixels, what lies under the control is
// not painted first: a battle's field repaints without the window's background under it.
void TImage::UpdateOpaque() const {
  QWidget* w = widget_.data();
  if (!w) return;
  // A picture still waiting to be rendered counts as not covering, since its alpha is not known
  // yet. While packed, bitmap_ is a null image, so the alpha question goes to packed_.
  // Unstretched, an 800x600 picture covers a 640x480 control, while a 600x480 one does not.
  const bool covers = bitmap_ && !pending_ && !Transparent &&
                      !(packed_ ? packed_->HasAlphaChannel() : bitmap_->hasAlphaChannel()) &&
                      (Stretch || (PictureSize().width() >= Width && PictureSize().height() >= Height));
  // With this attribute Qt expects the paint to fill every pixel; set wrongly, it would leave old
  // pixels in the uncovered parts.
  w->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

TImage::~TImage() = default;

namespace {
// A picture of one colour at a byte a pixel; it takes more colours as it is drawn on (TCanvas).
QImage OneColourPicture(QSize size, unsigned rgb) {
  // A QImage without width or height is null and cannot be drawn on, so the size is raised to at
  // least 1x1.
  QImage picture = PictureWithOwnPages(size.expandedTo(QSize(1, 1)), QImage::Format_Indexed8);
  picture.setColorTable({rgb});  // colour 0, which every pixel of the fresh pages has
  return picture;
}
}  // namespace

TCanvas* TImage::Canvas() {
  // A picture that is waiting is rendered first, so that drawing lands on it and not on a new
  // white one.
  RenderPending();
  if (!bitmap_) {
    bitmap_ = std::make_unique<QImage>(OneColourPicture(QSize(Width(), Height()), ToQRgb(clWhite)));
    UpdateOpaque();
  }
  if (!canvas_) {
    // The canvas keeps a plain pointer to this QImage. Code that puts another object in bitmap_
    // has to call SetImage, while assigning into *bitmap_, as packing and unpacking do, keeps the
    // pointer good.
    canvas_ = std::make_unique<TCanvas>(bitmap_.get());
    canvas_->BeforeUse = [this] { UnpackPicture(); };
    canvas_->OnChange = [this](const TRect& box) { InvalidateBitmapBox(box); };
  }
  return canvas_.get();
}

void TImage::LoadPicture(const std::string& resource, int width, int height) {
  if (width <= 0) width = Width;
  if (height <= 0) height = Height;
  if (!QFile::exists(QString::fromStdString(resource))) return;  // a missing picture leaves the image as it is
  // Only notes what to load. The rendering waits until the picture is needed, so one replaced
  // before that is never rendered.
  pending_ = std::make_unique<PendingPicture>(PendingPicture{resource, width, height});
  if (canvas_) RenderPending();  // the canvas draws on the picture from now on
  UpdateOpaque();
  Invalidate();
}

void TImage::FillPicture(int width, int height, TColor colour) {
  // A waiting picture has to be dropped, or the next paint would render it over the fill.
  pending_.reset();
  const QSize size(std::max(1, width), std::max(1, height));
  packed_.reset();
  keepUnpacked_ = false;
  // A picture of the same size is filled where it is: a second one beside it would double the
  // memory of a whole-screen picture for a moment and touch every page of it anew.
  if (bitmap_ && bitmap_->isNull()) {
    *bitmap_ = OneColourPicture(size, ToQRgb(colour));  // it was packed
  } else if (bitmap_ && bitmap_->size() == size && bitmap_->format() == QImage::Format_Indexed8) {
    // Every pixel becomes index 0 and the table shrinks to that one colour, so colours added by
    // earlier drawing are gone as well.
    bitmap_->setColorTable({ToQRgb(colour)});
    bitmap_->fill(0);
  } else {
    bitmap_ = std::make_unique<QImage>(OneColourPicture(size, ToQRgb(colour)));
  }
  // Called even when the QImage is the same object, because SetImage also counts that a new
  // picture was set.
  if (canvas_) canvas_->SetImage(bitmap_.get());
  UpdateOpaque();
  Invalidate();
}

void TImage::RenderPending() const {
  if (!pending_) return;
  // Emptied before rendering, so a picture that fails to render is not tried again at each paint
  // and UpdateOpaque below no longer sees it as waiting. On failure the previous picture, if there
  // is one, stays.
  const std::unique_ptr<PendingPicture> p = std::move(pending_);
  QImage picture = RenderSvg(p->resource, p->width, p->height);
  if (picture.isNull()) return;
  packed_.reset();
  keepUnpacked_ = false;
  bitmap_ = std::make_unique<QImage>(std::move(picture));
  if (canvas_) canvas_->SetImage(bitmap_.get());
  UpdateOpaque();
}

// A waiting picture counts, although rendering it may still fail.
bool TImage::HasPicture() const { return bitmap_ != nullptr || pending_ != nullptr; }

// Gives null when there is no picture. If the picture was packed, unpacking it also keeps later
// paints from packing it again, so the pixels behind the pointer stay until the picture is
// replaced.
const QImage* TImage::Bitmap() const {
  RenderPending();
  UnpackPicture();
  return bitmap_.get();
}

void TImage::BoundsChanged() { UpdateOpaque(); }

// Only the part of the control that shows the changed pixels is painted again.
void TImage::InvalidateBitmapBox(const TRect& box) {
  // The box is in picture pixels with right and bottom exclusive, so equal edges mean that nothing
  // changed.
  if (!widget_ || !bitmap_ || box.Left >= box.Right || box.Top >= box.Bottom) return;
  const int bw = PictureSize().width(), bh = PictureSize().height();
  QRect r;
  if (Stretch) {
    if (bw <= 0 || bh <= 0) return;
    // A stretched pixel covers parts of the control's pixels on both sides: one more each way.
    auto from = [](int v, int size, int full) { return int(std::int64_t(v) * size / full) - 1; };
    // The start is rounded down and the end up, in 64 bits because the product can outgrow an int.
    // For a picture 100 wide shown 250 wide, the box 10..20 gives 25 - 1 = 24 and 50 + 1 = 51.
    auto to = [](int v, int size, int full) { return int((std::int64_t(v) * size + full - 1) / full) + 1; };
    const int w = Width, h = Height;
    r = QRect(QPoint(from(box.Left, w, bw), from(box.Top, h, bh)), QPoint(to(box.Right, w, bw), to(box.Bottom, h, bh)));
  } else {
    // Must match the position used in PaintControl, or the wrong part is repainted. A picture
    // larger than the control gets a negative origin: 300 in 200 starts at -50.
    const QPoint origin = Center ? QPoint((Width - bw) / 2, (Height - bh) / 2) : QPoint(0, 0);
    r = QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top).translated(origin);
  }
  widget_->update(r);
}

namespace {
// An 8-bit picture is drawn only where the window is being painted, a band of rows at a time made
// 32-bit in one buffer kept for all pictures: the toolkit's own drawing of such a picture reads it a
// pixel at a time. `row(y)` gives the 8-bit pixels of the picture's row y.
template <class Row>
void DrawInBands(QPainter& p, QPoint at, QSize size, const QList<QRgb>& colours, Row row) {
  QRect area = QRect(QPoint(0, 0), size).translated(at);
  // The system clip is the region being repainted, in device coordinates, so it is mapped back to
  // the painter's before it cuts the area. Without a clip the whole picture is drawn.
  if (const QPaintEngine* engine = p.paintEngine(); engine && !engine->systemClip().isEmpty())
    area &= p.deviceTransform().inverted().mapRect(engine->systemClip().boundingRect());
  if (area.isEmpty()) return;
  // As the toolkit's converter makes them: an index past the table is opaque black.
  QRgb table[256];
  // One entry for each value a byte can have, so the conversion loop needs no range check.
  std::fill(std::begin(table), std::end(table), 0xFF000000u);
  std::copy_n(colours.begin(), std::min<qsizetype>(colours.size(), 256), table);
  constexpr int kBand = 16;
  static QImage band;
  // The buffer only grows. It may be wider than the area, which does no harm because drawImage
  // below is given the part to use.
  if (band.width() < area.width()) band = QImage(area.width(), kBand, QImage::Format_RGB32);
  if (band.isNull()) return;
  // A row the same as the one before (a packed picture's rows share their pixels) is copied.
  const uchar* last = nullptr;
  // The row of the band buffer that holds the pixels of `last`.
  int lastAt = 0;
  for (int y = area.top(); y <= area.bottom(); y += kBand) {
    // The last band may be shorter: an area of 40 rows is drawn as 16, 16 and 8.
    const int rows = std::min(kBand, area.bottom() + 1 - y);
    for (int i = 0; i < rows; ++i) {
      // Goes from painter coordinates back to the picture's own row and column, so a clipped area
      // starts in the middle of a row.
      const uchar* from = row(y + i - at.y()) + (area.left() - at.x());
      auto* to = reinterpret_cast<QRgb*>(band.scanLine(i));
      // Addresses are compared, not pixels, so rows of an unpacked picture are each converted. The
      // first row of a band can still copy the last row of the band before, since the buffer holds
      // it until it is overwritten.
      if (from == last) {
        if (lastAt != i) std::memcpy(to, band.constScanLine(lastAt), std::size_t(area.width()) * 4);
      } else {
        for (int x = 0; x < area.width(); ++x) to[x] = table[from[x]];
      }
      last = from;
      lastAt = i;
    }
    p.drawImage(QPoint(area.left(), y), band, QRect(0, 0, area.width(), rows));
  }
}

void DrawPicture(QPainter& p, QPoint at, const QImage& picture) {
  // Other formats go to Qt as they are; only byte-a-pixel pictures need the bands.
  if (picture.format() != QImage::Format_Indexed8) return p.drawImage(at, picture);
  DrawInBands(p, at, picture.size(), picture.colorTable(), [&](int y) { return picture.constScanLine(y); });
}

void DrawPicture(QPainter& p, QPoint at, const PackedPicture& picture) {
  DrawInBands(p, at, picture.Size(), picture.Colours(), [&](int y) { return picture.Row(y); });
}

// Pictures from a quarter of a whole screen up are worth keeping packed between their drawings.
constexpr qsizetype kPackFrom = 256 * 1024;
}  // namespace

// A picture is packed once it is painted: a whole-screen background then holds its few distinct
// rows. It is unpacked when it is drawn on again, and then stays so, as does one that did not pack,
// until it is made anew.
void TImage::PackPicture() {
  // The size test counts bytes, not pixels: at a byte a pixel 640x480 is 307200 and qualifies,
  // 400x300 is 120000 and does not. A null image has 0 bytes and stops here too.
  if (keepUnpacked_ || packed_ || !bitmap_ || bitmap_->sizeInBytes() < kPackFrom) return;
  if (std::optional<PackedPicture> packed = PackedPicture::Pack(*bitmap_)) {
    packed_ = std::make_unique<PackedPicture>(std::move(*packed));
    *bitmap_ = QImage();  // the canvas keeps its pointer; it unpacks before it draws
  } else {
    keepUnpacked_ = true;  // a picture of many distinct rows (a field of cells) keeps them
  }
}

void TImage::UnpackPicture() const {
  // The pixels go back into the same QImage object, so the canvas needs no SetImage. packed_ is
  // dropped only after it has been read.
  if (!packed_) return;
  *bitmap_ = packed_->Unpack();
  packed_.reset();
  keepUnpacked_ = true;  // drawn on after its paint, it may be drawn on between every two paints
}

bool TImage::IsPacked() const { return packed_ != nullptr; }

// Needs bitmap_ to be set, which callers test first. While the picture is packed, bitmap_ is a
// null image and its own size would be empty.
QSize TImage::PictureSize() const { return packed_ ? packed_->Size() : bitmap_->size(); }

void TImage::PaintControl(QPainter& p) {
  RenderPending();
  if (!bitmap_) return;
  // A stretched picture that already has the control's size needs no scaling and takes the path
  // below. The scaled path does not pack, as it would have to unpack again at the next paint.
  if (Stretch && PictureSize() != QSize(Width, Height)) {
    UnpackPicture();
    MakeDrawable(*bitmap_);  // scaled, it is drawn by the toolkit as a whole
    p.drawImage(QRect(0, 0, Width, Height), *bitmap_);
    return;
  }
  // From here on bitmap_ may be a null image, so the size is asked through PictureSize and packed_
  // decides which drawing is used.
  PackPicture();
  const QSize size = PictureSize();
  const QPoint at = Center ? QPoint((Width - size.width()) / 2, (Height - size.height()) / 2) : QPoint(0, 0);
  if (packed_)
    DrawPicture(p, at, *packed_);
  else
    DrawPicture(p, at, *bitmap_);
}

// ---------------------------------------------------------------------------------------------
TShape::TShape(TComponent* owner, TWinControl* parent, const Init& init) : TControl(owner, parent) {
  TakeStoredBounds(init);
  Shape.SetQuiet(init.Shape);
  brush_.Color.SetQuiet(init.BrushColor);
  brush_.Style.SetQuiet(init.BrushStyle);
  pen_.Color.SetQuiet(init.PenColor);
  pen_.Width.SetQuiet(init.PenWidth);
  AttachWidget(new ControlWidget(this, parent ? parent->ClientWidget() : nullptr));
  TakeStoredHints(init);
  brush_.Color.Bind([this](const TColor&) { Invalidate(); });
  brush_.Style.Bind([this](const TBrushStyle&) { Invalidate(); });
  pen_.Color.Bind([this](const TColor&) { Invalidate(); });
  Shape.Bind([this](const TShapeType&) { Invalidate(); });
}

void TShape::PaintControl(QPainter& p) {
  const int w = Width, h = Height;
  if (w <= 0 || h <= 0) return;
  // The shape is drawn on an image of its own so that TCanvas's pixel rules apply; the transparent
  // ground lets what is under the control show around it.
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  TCanvas c(&img);
  c.Pen->Color = pen_.Color;
  c.Brush->Color = brush_.Color;
  c.Brush->Style = brush_.Style;
  int x = 0, y = 0, sw = w, sh = h;
  if (Shape() == TShapeType::stSquare || Shape() == TShapeType::stCircle || Shape() == TShapeType::stRoundSquare) {
    // The largest square that fits, centred: a 100x60 control gives side 60 at x 20, y 0.
    sw = sh = std::min(w, h);
    x = (w - sw) / 2;
    y = (h - sh) / 2;
  }
  if (Shape() == TShapeType::stEllipse || Shape() == TShapeType::stCircle) {
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(QtColor(pen_.Color));
    // A new QPainter has no brush, so with any other style only the outline is drawn.
    if (brush_.Style() == TBrushStyle::bsSolid) q.setBrush(QtColor(brush_.Color));
    // Qt's one-pixel outline reaches one pixel past the given size, hence the - 1: a side of 60
    // covers pixels 0 to 59. Rectangle below leaves out its right and bottom edges itself and
    // takes the full size.
    q.drawEllipse(x, y, sw - 1, sh - 1);
  } else {
    c.Rectangle(x, y, x + sw, y + sh);
  }
  p.drawImage(0, 0, img);
}

// ---------------------------------------------------------------------------------------------
TBevel::TBevel(TComponent* owner, TWinControl* parent, const Init& init) : TControl(owner, parent) {
  TakeStoredBounds(init);
  Shape.SetQuiet(init.Shape);
  Style.SetQuiet(init.Style);
  AttachWidget(new ControlWidget(this, parent ? parent->ClientWidget() : nullptr));
  Shape.Bind([this](const TBevelShape&) { Invalidate(); });
  Style.Bind([this](const TBevelCut&) { Invalidate(); });
}

void TBevel::PaintControl(QPainter& p) {
  const QColor light = QtColor(clWhite), dark = QtColor(clGray);
  // `first` is the top or left colour, `second` the bottom or right one. A lowered bevel is dark
  // first; any other style is drawn as raised.
  const QColor first = Style() == TBevelCut::bvLowered ? dark : light;
  const QColor second = Style() == TBevelCut::bvLowered ? light : dark;
  const int w = Width, h = Height;
  switch (Shape()) {
    case TBevelShape::bsBox:
    case TBevelShape::bsFrame:
      p.setPen(first);
      p.drawLine(0, 0, w - 1, 0);
      p.drawLine(0, 0, 0, h - 1);
      // Drawn after the first pair, so this colour takes the top right and bottom left corners,
      // where the lines meet.
      p.setPen(second);
      p.drawLine(0, h - 1, w - 1, h - 1);
      p.drawLine(w - 1, 0, w - 1, h - 1);
      break;
    case TBevelShape::bsTopLine:
      p.setPen(first);
      p.drawLine(0, 0, w - 1, 0);
      p.setPen(second);
      p.drawLine(0, 1, w - 1, 1);
      break;
    case TBevelShape::bsBottomLine:
      // The line is two pixels thick and lies against the bottom edge: at height 10 it takes rows
      // 8 and 9.
      p.setPen(first);
      p.drawLine(0, h - 2, w - 1, h - 2);
      p.setPen(second);
      p.drawLine(0, h - 1, w - 1, h - 1);
      break;
    case TBevelShape::bsLeftLine:
      p.setPen(first);
      p.drawLine(0, 0, 0, h - 1);
      p.setPen(second);
      p.drawLine(1, 0, 1, h - 1);
      break;
    case TBevelShape::bsRightLine:
      p.setPen(first);
      p.drawLine(w - 2, 0, w - 2, h - 1);
      p.setPen(second);
      p.drawLine(w - 1, 0, w - 1, h - 1);
      break;
  }
}

// ---------------------------------------------------------------------------------------------
TPanel::TPanel(TComponent* owner, TWinControl* parent, const Init& init) : TWinControl(owner, parent), Align(init.Align) {
  TakeStoredBounds(init);
  // As for an image, the parent's size replaces the stored bounds at creation.
  if (Align == TAlign::alClient && parent) SetBounds(0, 0, parent->Width, parent->Height);
  Color.SetQuiet(init.Color);
  Caption.SetQuiet(init.Caption);
  ApplyFontInit(font_, init.Font);
  BevelOuter.SetQuiet(init.BevelOuter);
  BevelInner.SetQuiet(init.BevelInner);
  BevelWidth.SetQuiet(init.BevelWidth);
  Alignment.SetQuiet(init.Alignment);
  AttachWidget(new ControlWidget(this, parent ? parent->ClientWidget() : nullptr));
  TakeStoredHints(init);
  auto repaint = [this] { Invalidate(); };
  Color.Bind([repaint](const TColor&) { repaint(); });
  Caption.Bind([repaint](const std::string&) { repaint(); });
  BevelOuter.Bind([repaint](const TBevelCut&) { repaint(); });
  BevelInner.Bind([repaint](const TBevelCut&) { repaint(); });
  Alignment.Bind([repaint](const TAlignment&) { repaint(); });
  font_.OnChange = repaint;
}

void TPanel::PaintControl(QPainter& p) {
  const int w = Width, h = Height;
  p.fillRect(0, 0, w, h, QtColor(Color));
  // Shared by both bevels and the caption: the inner bevel starts where the outer one ended, and
  // bvNone takes no room. With BevelWidth 2 and both bevels drawn, a 100x40 panel leaves the
  // caption 92x32 at 4, 4.
  int inset = 0;
  auto bevel = [&](TBevelCut cut) {
    if (cut == TBevelCut::bvNone) return;
    const QColor tl = QtColor(cut == TBevelCut::bvRaised ? clWhite : clGray);
    const QColor br = QtColor(cut == TBevelCut::bvRaised ? clGray : clWhite);
    for (int i = 0; i < BevelWidth; ++i, ++inset) {
      p.setPen(tl);
      p.drawLine(inset, inset, w - 1 - inset, inset);
      p.drawLine(inset, inset, inset, h - 1 - inset);
      p.setPen(br);
      p.drawLine(inset, h - 1 - inset, w - 1 - inset, h - 1 - inset);
      p.drawLine(w - 1 - inset, inset, w - 1 - inset, h - 1 - inset);
    }
  };
  bevel(BevelOuter);
  bevel(BevelInner);
  // The caption sits inside the bevels, aligned as stored and centred vertically.
  if (!Caption().empty())
    DrawCaption(p, font_, QRect(inset, inset, w - 2 * inset, h - 2 * inset), Alignment, true, false, Enabled, Caption);
}

// ---------------------------------------------------------------------------------------------
TTimer::TTimer(TComponent* owner, const Init& init) : TComponent(owner), timer_(new QTimer()) {
  Interval.SetQuiet(init.Interval);
  Enabled.SetQuiet(init.Enabled);
  // OnTimer is looked up at each tick, so it may be set or cleared while the timer runs. The
  // connection ends with the QTimer, which the destructor deletes.
  QObject::connect(timer_, &QTimer::timeout, [this] {
    if (OnTimer) OnTimer();
  });
  Enabled.Bind([this](const bool& old) {
    if (old != Enabled()) Restart();
  });
  Interval.Bind([this](const int& old) {
    if (old != Interval()) Restart();
  });
  // The quiet setters above started nothing, so the stored state takes effect here.
  Restart();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::Restart() {
  timer_->stop();
  // A QTimer with interval 0 would fire on each pass of the event loop, so zero and below mean
  // stopped. A restart begins a full interval again.
  if (Enabled && Interval > 0) timer_->start(Interval);
}

// ---------------------------------------------------------------------------------------------
TButton::TButton(TComponent* owner, TWinControl* parent, const Init& init)
    : TWinControl(owner, parent), Default(init.Default), Cancel(init.Cancel), ModalResult(init.ModalResult) {
  TakeStoredBounds(init);
  Caption.SetQuiet(init.Caption);
  TabStop.SetQuiet(init.TabStop);
  ApplyFontInit(font_, init.Font);
  auto* b = new QPushButton(parent ? parent->ClientWidget() : nullptr);
  SetButtonCaption(b, Caption);
  // A button outside the tab order can still take the focus by a mouse click.
  b->setFocusPolicy(init.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  b->setFont(font_.ToQFont());
  ApplyTextColors(b, font_.Color);
  // Otherwise Qt could let Enter press whichever such button has the focus in a dialog.
  b->setAutoDefault(false);
  // Mouse and keyboard presses both arrive through this signal.
  QObject::connect(b, &QPushButton::clicked, [this] { DoClick(); });
  AttachWidget(b);
  TakeStoredHints(init);
  Caption.Bind([this](const std::string&) {
    if (auto* pb = qobject_cast<QPushButton*>(widget_.data())) SetButtonCaption(pb, Caption);
  });
  font_.OnChange = [this] {
    if (!widget_) return;
    widget_->setFont(font_.ToQFont());
    ApplyTextColors(widget_, font_.Color);
  };
  // AttachWidget does not pass on Enabled, so it is done here.
  ApplyEnabled();
}

// Goes straight to DoClick and not through the QPushButton, so the button does not show itself
// pressed.
void TButton::Click() { DoClick(); }

// ---------------------------------------------------------------------------------------------
TMemo::TMemo(TComponent* owner, TWinControl* parent, const Init& init) : TWinControl(owner, parent) {
  TakeStoredBounds(init);
  TabStop.SetQuiet(init.TabStop);
  Color.SetQuiet(init.Color);
  ApplyFontInit(font_, init.Font);
  auto* e = new QPlainTextEdit(parent ? parent->ClientWidget() : nullptr);
  if (init.BorderNone) e->setFrameStyle(QFrame::NoFrame);
  e->setReadOnly(init.ReadOnly);
  e->setLineWrapMode(init.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setFont(font_.ToQFont());
  e->setFocusPolicy(init.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  std::string text;
  // Line breaks go between the lines and not after the last, so the memo does not end in an extra
  // empty line.
  for (size_t i = 0; i < init.Lines.size(); ++i) {
    if (i) text += '\n';
    text += init.Lines[i];
  }
  e->setPlainText(QString::fromStdString(text));
  // Connected after the stored text is set, so that text does not run OnChange. SetText comes
  // later and does run it when the text changes.
  QObject::connect(e, &QPlainTextEdit::textChanged, [this] {
    if (OnChange) OnChange();
  });
  AttachWidget(e);
  TakeStoredHints(init);
  ApplyEnabled();
}

// Lines come back separated by \n. Without a widget the text is empty.
std::string TMemo::Text() const {
  auto* e = qobject_cast<QPlainTextEdit*>(widget_.data());
  return e ? e->toPlainText().toStdString() : std::string();
}

void TMemo::SetText(const std::string& s) {
  if (auto* e = qobject_cast<QPlainTextEdit*>(widget_.data())) e->setPlainText(QString::fromStdString(s));
}
