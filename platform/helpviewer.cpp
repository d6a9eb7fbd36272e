#include "platform/helpviewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

QtHelpViewer::~QtHelpViewer() {
  // After the application object is gone a widget can no longer be deleted safely;
  // the process is ending then anyway.
  if (QCoreApplication::instance() != nullptr) delete window_.data();
}

void QtHelpViewer::BuildWindow() {
  auto* window = new QWidget(nullptr, Qt::Window);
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
  bool readable = info.isFile();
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
    window_->show();
    window_->raise();
    return false;
  }
  const QString path = info.absoluteFilePath();

  // Shown before loading, so that the browser has its size when it scrolls to the anchor.
  window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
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
