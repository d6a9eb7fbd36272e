#include "platform/unseen_windows.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/widgets.h"

namespace {
struct Cover {
  TForm* behind;
  TForm* front;
  bool frontSeen;  // the window system has shown the front since it covered the other
};
std::vector<Cover> covers;

bool Inside(const TForm& inner, const TForm& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Left + inner.Width <= outer.Left + outer.Width &&
         inner.Top + inner.Height <= outer.Top + outer.Height;
}

// Where the window system has the windows (a window manager moves and sizes windows by itself): the
// pixels of the one behind within the front and its frame.
bool InsideOnScreen(const TForm& inner, const TForm& outer) {
  return outer.Widget()->frameGeometry().contains(inner.Widget()->geometry());
}

// A covered window the window system shows again (the window above it went, or it was raised) is
// painted before the exposed part is shown. What it was asked to show before the front was first
// shown dates from before the front covered it.
void Exposed(TForm& form) {
  bool seen = false;
  for (Cover& c : covers) {
    if (c.front == &form) c.frontSeen = true;
    if (c.behind == &form && c.frontSeen) seen = true;
  }
  if (seen) UnseenWindows::Raised(form);
}

// Watches a window of a cover (front or behind) for the window system's exposures.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(TForm* form, QWindow* window) : QObject(window), form_(form) { window->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Expose) Exposed(*form_);
    return false;
  }

 private:
  TForm* form_;
};

void Watch(TForm& form) {
  QWindow* window = form.Widget() ? form.Widget()->windowHandle() : nullptr;
  if (window && !window->findChild<ExposeWatch*>(QString(), Qt::FindDirectChildrenOnly)) new ExposeWatch(&form, window);
}

// The store's size no longer matches the window's: the toolkit makes it whole again and paints
// everything when the window is next painted.
void FreeStore(QWidget* w) {
  if (QBackingStore* store = w->backingStore()) store->resize(QSize(1, 1));
}

void Release(TForm& form) {
  QWidget* w = form.Widget();
  if (!w || !w->windowHandle()) return;
  Watch(form);
  w->setUpdatesEnabled(false);  // nothing is painted while it is covered
  FreeStore(w);
}

void Restore(TForm& form) {
  if (QWidget* w = form.Widget()) ResumePainting(w);
}

bool Covers(const TForm& front, const TForm& behind) {
  return &front != &behind && front.Showing() && !front.Widget()->isMinimized() && behind.Showing() &&
         Inside(behind, front);
}
}  // namespace

namespace UnseenWindows {
bool IsCovered(const TForm& form) {
  return std::any_of(covers.begin(), covers.end(), [&](const Cover& c) { return c.behind == &form; });
}

void Shown(TForm& front) {
  // The windows the main window owns stay above it.
  if (Application && &front == Application->MainForm) return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* behind = dynamic_cast<TForm*>(ControlOf(w));
    if (!behind || !Covers(front, *behind)) continue;
    const bool was = IsCovered(*behind);
    covers.push_back({behind, &front, false});
    Watch(front);
    if (!was) Release(*behind);
  }
}

namespace {
template <class Drop>
void DropCovers(Drop drop) {
  std::vector<TForm*> behind;
  for (auto it = covers.begin(); it != covers.end();) {
    if (drop(*it)) {
      behind.push_back(it->behind);
      it = covers.erase(it);
    } else {
      ++it;
    }
  }
  for (TForm* b : behind)
    if (!IsCovered(*b)) Restore(*b);
}
}  // namespace

void Changed(TForm& form) {
  // A window shown again is painted whole in any case.
  if (QWidget* w = form.Widget(); w && !w->isVisible()) FreeStore(w);
  DropCovers([&](const Cover& c) { return (c.front == &form || c.behind == &form) && !Covers(*c.front, *c.behind); });
}

void Moved(TForm& form) {
  DropCovers([&](const Cover& c) {
    return (c.front == &form || c.behind == &form) && !InsideOnScreen(*c.behind, *c.front);
  });
}

void Raised(TForm& form) {
  DropCovers([&](const Cover& c) { return c.behind == &form; });
}

void Gone(TForm& form) {
  if (QWindow* window = form.Widget() ? form.Widget()->windowHandle() : nullptr)
    delete window->findChild<ExposeWatch*>(QString(), Qt::FindDirectChildrenOnly);
  covers.erase(std::remove_if(covers.begin(), covers.end(), [&](const Cover& c) { return c.behind == &form; }),
               covers.end());
  DropCovers([&](const Cover& c) { return c.front == &form; });
}
}  // namespace UnseenWindows
