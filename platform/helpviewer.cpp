#include "platform/helpviewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/widgets.h"

namespace {
// Escape closes the help window; the window that asked for it gets the activation back.
class HelpWindow : public QWidget {
 public:
  HelpWindow() : QWidget(nullptr, Qt::Dialog) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QWidget::keyPressEvent(e);
  }
  void setVisible(bool visible) override {
    const bool wasActive = isActiveWindow();  // Qt forgets it while hiding
    QWidget::setVisible(visible);
    if (!visible && wasActive) TForm::RestoreActivation();
  }
};

// Over the window that asked, kept on the screen; owned by the main window.
void PlaceOverAsker(QWidget* window) {
  TForm* main = Application ? Application->MainForm : nullptr;
  if (main && main->Widget() && main->Showing()) SetOwnerWindow(window, main->Widget());
  TForm* asker = TForm::LastActive();
  if (!asker || !asker->Widget()) return;
  const QRect over = asker->Widget()->frameGeometry();
  QRect r(QPoint(0, 0), window->frameGeometry().size());
  r.moveCenter(over.center());
  if (QScreen* screen = asker->Widget()->screen()) {
    const QRect area = screen->availableGeometry();
    r.moveRight(std::min(r.right(), area.right()));
    r.moveBottom(std::min(r.bottom(), area.bottom()));
    r.moveLeft(std::max(r.left(), area.left()));
    r.moveTop(std::max(r.top(), area.top()));
  }
  window->move(r.topLeft());
}
}  // namespace

QtHelpViewer::~QtHelpViewer() {
  // After the application object is gone a widget can no longer be deleted safely;
  // the process is ending then anyway.
  if (QCoreApplication::instance() != nullptr) delete window_.data();
}

void QtHelpViewer::BuildWindow() {
  auto* window = new HelpWindow();
  // An open help window must not keep the program running once the game's windows are closed.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  window->setWindowTitle(QStringLiteral("Zanbor"));
  window->resize(640, 480);

  auto* browser = new QTextBrowser(window);
  browser->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);

  window_ = window;
  browser_ = browser;
}

bool QtHelpViewer::ShowHelp(const std::string& file, int context) {
  const QFileInfo info(QString::fromStdString(file));
  // An empty file is no help either: the same note as for a missing one.
  bool readable = info.isFile() && info.size() > 0;
  if (readable) {
    QFile probe(info.absoluteFilePath());
    readable = probe.open(QIODevice::ReadOnly);
  }
  if (window_ == nullptr) BuildWindow();
  if (!readable) {
    // Says so in the help window itself; nothing waits for the person.
    browser_->setHtml(QStringLiteral("<p>The help file <b>%1</b> cannot be opened.</p>")
                          .arg(QString::fromStdString(file).toHtmlEscaped()));
    window_->setWindowTitle(QStringLiteral("Zanbor"));
    if (!window_->isVisible()) PlaceOverAsker(window_);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return false;
  }
  const QString path = info.absoluteFilePath();

  // Shown before loading, so that the browser has its size when it scrolls to the anchor.
  window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  if (!window_->isVisible()) PlaceOverAsker(window_);
  window_->show();

  const QString anchor = QStringLiteral("context-%1").arg(context);
  QUrl url = QUrl::fromLocalFile(path);
  url.setFragment(anchor);
  browser_->setSource(url, QTextDocument::HtmlResource);
  // The same page asked for again does not reload; scroll explicitly in every case.
  browser_->scrollToAnchor(anchor);

  const QString title = browser_->documentTitle();
  window_->setWindowTitle(title.isEmpty() ? QStringLiteral("Zanbor") : title);
  window_->raise();
  window_->activateWindow();
  return true;
}

IHelpViewer& QtHelpViewerInstance() {
  static QtHelpViewer viewer;
  return viewer;
}
