/*
 * Runs the main loop and passes messages, help, dialogs and tones on to the services. InitPlatform
 * makes the two global objects; Run then repeats RunOnce, which dispatches events, deletes queued
 * components and calls the idle handler or waits. Terminate stops nothing at once: it sets a flag
 * that RunOnce tests, and the loop ends when RunOnce returns false.
 */
#include "platform/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/application_style.h"
#include "platform/font.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/unseen_windows.h"
#include "platform/widgets.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

void InitPlatform() {
  if (!Application) Application = new TApplication();
  if (!Screen) Screen = new TScreen();
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // Closing the last window does not end the program; the loop runs on until Terminate is
    // called.
    app->setQuitOnLastWindowClosed(false);
    Application->ExeDir = QCoreApplication::applicationDirPath().toStdString();
    UseApplicationStyle();
  }
  RegisterPlatformFonts();
}

TApplication::TApplication() : TComponent(nullptr) {}
TApplication::~TApplication() {
  FreePending();
  DestroyComponents();  // while the application object is still whole
}

void TApplication::RegisterForm(TForm* f) {
  if (!MainForm) MainForm = f;
}

void TApplication::ProcessMessages() { Services::Pump().ProcessPending(); }
void TApplication::ProcessMessagesExceptInput() {
  // Nor does a window paint meanwhile: what it is asked to paint waits for the message loop. A window
  // that hides meanwhile (the welcome screen, losing the activation) has then not painted in vain,
  // and the others' first frames do not wait behind its paint.
  std::vector<QPointer<QWidget>> held;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // A window whose updates were already off is not held, so the loop below cannot turn them back
    // on. The held pointers become null if a window is destroyed while events are processed.
    if (!w->isVisible() || !w->updatesEnabled()) continue;
    w->setUpdatesEnabled(false);
    held.emplace_back(w);
  }
  Services::Pump().ProcessPendingExceptInput();
  for (const QPointer<QWidget>& w : held) {
    if (!w) continue;
    auto* form = dynamic_cast<TForm*>(ControlOf(w));
    if (form && UnseenWindows::IsCovered(*form)) continue;  // it paints when it may be seen
    ResumePainting(w);
  }
}

void TApplication::WaitForEvents(int timeoutMs) { Services::Pump().WaitForEvents(timeoutMs); }

void TApplication::Terminate() {
  terminated_ = true;
  // Wakes a dispatcher blocked in a wait, so that the flag is seen without waiting for the
  // timeout.
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

bool TApplication::HelpContext(int context) {
  if (HelpFile.empty()) return false;
  return Services::Help().ShowHelp(HelpFile, context);
}

void TApplication::FreeLater(TComponent* c) {
  if (std::find(toFree_.begin(), toFree_.end(), c) == toFree_.end()) toFree_.push_back(c);
}

void TApplication::FreePending() {
  while (!toFree_.empty()) {
    TComponent* c = toFree_.front();
    // The entry leaves the list before the delete, because a destructor may call FreeLater and
    // change the vector; what it adds is freed by this same loop.
    toFree_.erase(toFree_.begin());
    delete c;
  }
}

bool TApplication::RunOnce() {
  if (terminated_) return false;
  ProcessMessages();
  // A handler run by ProcessMessages may have called Terminate; what still waits to be freed is
  // then left to the destructor.
  if (terminated_) return false;
  FreePending();
  if (!OnIdle) {
    WaitForEvents(250);
    return !terminated_;
  }
  const std::uint32_t now = GetTickCount();
  // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFFB to 5 gives 10, so
  // the handler is due.
  const std::uint32_t since = now - lastIdle_;
  if (since >= static_cast<std::uint32_t>(IdleCadenceMs) && !inIdle_) {
    lastIdle_ = now;
    inIdle_ = true;
    bool done = true;
    ++idleCalls_;
    auto handler = OnIdle;  // the handler may rebind OnIdle while it runs
    handler(this, done);
    inIdle_ = false;
    return !terminated_;
  }
  // With 3 ms gone since the last idle call, this waits at most the remaining 7.
  WaitForEvents(static_cast<int>(IdleCadenceMs - since));
  return !terminated_;
}

void TApplication::Run() {
  while (RunOnce()) {
  }
}

int TScreen::Width() const {
  // Width and height fall back separately, so a test may pin just one of them.
  if (w_ > 0) return w_;
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const {
  if (h_ > 0) return h_;
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

void TScreen::SetSizeForTests(int w, int h) {
  w_ = w;
  h_ = h;
}

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
  return Services::Dialogs().MessageDlg(text, type, buttons, helpContext);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  return Services::Dialogs().MessageBox(text, caption, flags);
}

void Beep(unsigned frequency, unsigned durationMs) { Services::Tones().Beep(frequency, durationMs); }
void MessageBeep(unsigned type) { Services::Tones().MessageBeep(type); }
