#pragma once
// The platform's own header: the game's code never includes it (tests and benchmarks may).
// Our own help window: one top-level window with a text browser, reused for every request.
// A help file is an HTML document with one anchor "context-N" per help context.
#include <string>

#include <QPointer>

#include "platform/services.h"

class QTextBrowser;
class QWidget;

class QtHelpViewer : public IHelpViewer {
 public:
  QtHelpViewer() = default;
  ~QtHelpViewer() override;
  QtHelpViewer(const QtHelpViewer&) = delete;
  QtHelpViewer& operator=(const QtHelpViewer&) = delete;

  // Loads the file (relative paths from the current directory), shows the window at the
  // anchor "context-N" and returns at once. False, and nothing shown, when the file cannot be read.
  bool ShowHelp(const std::string& file, int context) override;

  // The window and its browser; null until the first successful ShowHelp.
  QWidget* Window() const { return window_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  void BuildWindow();

  QPointer<QWidget> window_;
  QPointer<QTextBrowser> browser_;
};

// The help viewer that the services layer hands out as the real one.
IHelpViewer& QtHelpViewerInstance();
