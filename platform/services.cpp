/*
 * Gives the program its clock, tones, dialogs, help, desktop and event loop behind interfaces.
 * Each accessor in Services returns the replacement set for it, or else the real implementation.
 * The choice is made anew at each call, so a replacement acts from the next call on, while a
 * reference already held keeps its old target. Tones and dialogs block their caller; the dialogs
 * and the pump run Qt events meanwhile, so other handlers can run inside those calls.
 */
#include "platform/services.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QWindow>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include <QTextBrowser>

#include "platform/alsa.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/helpviewer.h"
#include "platform/widgets.h"

namespace {

class SteadyClock : public IClock {
 public:
  // The cast keeps the low 32 bits, so the count wraps after about 49.7 days; unsigned subtraction
  // of two readings still gives the right span across one wrap.
  std::uint32_t TickCount() override {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  TTimeOfDay LocalTime() override {
    QTime t = QTime::currentTime();
    return {static_cast<std::uint16_t>(t.hour()), static_cast<std::uint16_t>(t.minute()),
            static_cast<std::uint16_t>(t.second()), static_cast<std::uint16_t>(t.msec())};
  }
};

// Takes the place of ALSA's default handler, which prints its errors to stderr.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Square-wave tones on the ALSA default device; without a device each tone is a silent wait of the same length.
class AlsaTones : public IToneSink {
 public:
  ~AlsaTones() override {
    if (pcm_) alsa_->close(pcm_);
  }
  void Beep(unsigned frequency, unsigned durationMs) override { Play(frequency, durationMs); }
  void MessageBeep(unsigned) override { Play(880, 40); }

 private:
  static constexpr unsigned kRate = 22050;
  // Tries the device once, at the first tone; a failure is remembered and later tones do not try
  // again. After it returns, a non-null pcm_ means the device is open and configured, and that
  // alsa_ is set.
  bool Open() {
    if (tried_) return pcm_ != nullptr;
    tried_ = true;
    alsa_ = Alsa();
    if (!alsa_) return false;
    alsa_->set_error_handler(&QuietAlsa);
    if (alsa_->open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
      pcm_ = nullptr;
      return false;
    }
    if (alsa_->set_params(pcm_, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, 20000) < 0) {
      alsa_->close(pcm_);
      pcm_ = nullptr;
    }
    return pcm_ != nullptr;
  }
  void Play(unsigned frequency, unsigned durationMs) {
    // Taken before the device is opened, so opening, writing and draining count towards the tone's
    // duration.
    const auto start = std::chrono::steady_clock::now();
    if (Open() && frequency > 0) {
      // For 40 ms this is 22050 * 40 / 1000 = 882 samples; at 880 Hz a period is about 25.06
      // samples, so some 35 waves fit.
      const unsigned frames = kRate * durationMs / 1000;
      std::vector<std::int16_t> samples(frames);
      const double period = static_cast<double>(kRate) / frequency;
      for (unsigned i = 0; i < frames; ++i)
        samples[i] = std::fmod(i, period) < period / 2 ? 6000 : -6000;
      snd_pcm_sframes_t n = alsa_->writei(pcm_, samples.data(), frames);
      if (n < 0) n = alsa_->recover(pcm_, static_cast<int>(n), 1);
      if (n >= 0) alsa_->drain(pcm_);
      // Draining stops the stream, and ALSA needs a prepare before it takes the next write.
      alsa_->prepare(pcm_);
    }
    // The tone takes its full time whatever the device did.
    std::this_thread::sleep_until(start + std::chrono::milliseconds(durationMs));
  }
  const AlsaCalls* alsa_ = nullptr;
  snd_pcm_t* pcm_ = nullptr;
  bool tried_ = false;
};

// The standard buttons speak the game's language through Qt's own translations.
void ApplyButtonLanguage() {
  static QTranslator* current = nullptr;
  static std::string loaded = "en";
  const std::string lang = Application && Application->ButtonLanguage ? Application->ButtonLanguage() : "en";
  if (lang == loaded) return;
  // Noted before the load is tried, so a language whose translation fails to load is not tried
  // again for each box; its buttons stay English.
  loaded = lang;
  if (current) {
    QCoreApplication::removeTranslator(current);
    delete current;
    current = nullptr;
  }
  if (lang == "en") return;
  auto* t = new QTranslator();
  if (t->load(QStringLiteral("qtbase_") + QString::fromStdString(lang), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(t);
    current = t;
  } else {
    delete t;
  }
}

// A message box belongs to the main window, takes the activation (also without a window manager)
// and hands it back when it closes.
int RunBox(QMessageBox& box) {
  TForm* main = Application ? Application->MainForm : nullptr;
  if (main && main->Widget() && main->Showing()) SetOwnerWindow(&box, main->Widget());
  // Queued here but run by the event loop inside exec, once the box is being shown. With the box
  // as context, the call is dropped if the box goes first.
  QTimer::singleShot(0, &box, [&box] {
    box.raise();
    box.activateWindow();
  });
  const int chosen = box.exec();
  TForm::RestoreActivation();
  return chosen;
}

class QtDialogs : public IDialogs {
 public:
  // Turns the button set into Qt's, shows the box and maps the answer back through the same table.
  // An empty set shows OK; the last argument is ignored.
  int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int) override {
    ApplyButtonLanguage();
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(QString::fromStdString(text));
    switch (type) {
      case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
      case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
      case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
      case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
      case TMsgDlgType::mtCustom: break;
    }
    struct Map {
      unsigned bit;
      QMessageBox::StandardButton qt;
      int result;
    };
    const Map map[] = {{mbYes, QMessageBox::Yes, mrYes},         {mbNo, QMessageBox::No, mrNo},
                       {mbOK, QMessageBox::Ok, mrOk},            {mbCancel, QMessageBox::Cancel, mrCancel},
                       {mbAbort, QMessageBox::Abort, mrAbort},   {mbRetry, QMessageBox::Retry, mrRetry},
                       {mbIgnore, QMessageBox::Ignore, mrIgnore}};
    QMessageBox::StandardButtons qb;
    for (const Map& m : map)
      if (buttons & m.bit) qb |= m.qt;
    if (!qb) qb = QMessageBox::Ok;
    box.setStandardButtons(qb);
    const int chosen = RunBox(box);
    for (const Map& m : map)
      if (chosen == m.qt) return m.result;
    // Reached when Qt reports none of the buttons in the table; the answer is then a declining
    // one.
    return (buttons & mbCancel) ? mrCancel : mrNo;
  }
  // Flags and results use the Windows numbers: the low four bits pick the buttons, the next four
  // the icon. So 0x24 is a question icon (0x20) with Yes and No (4), and Yes returns 6. A button
  // set not listed shows OK alone.
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    ApplyButtonLanguage();
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (flags & 0xF0) {
      case 0x10: box.setIcon(QMessageBox::Critical); break;
      case 0x20: box.setIcon(QMessageBox::Question); break;
      case 0x30: box.setIcon(QMessageBox::Warning); break;
      case 0x40: box.setIcon(QMessageBox::Information); break;
      default: break;
    }
    switch (flags & 0x0F) {
      case 1: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case 4: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case 3: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
      default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (RunBox(box)) {
      case QMessageBox::Ok: return 1;
      case QMessageBox::Cancel: return 2;
      case QMessageBox::Yes: return 6;
      case QMessageBox::No: return 7;
      default: return 2;
    }
  }
};

class DesktopShell : public IShell {
 public:
  bool OpenAddress(const std::string& address) override {
    // Strict mode makes a malformed address invalid where the default mode would try to repair it.
    // An address without a scheme is refused below.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only web and mail addresses go to the desktop; nothing that could start a program.
    if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto")) return false;
    return QDesktopServices::openUrl(url);
  }
};

class QtEventPump : public IEventPump {
 public:
  void ProcessPending() override {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // User input stays queued for a later call that accepts it; other pending events are handled
  // now.
  void ProcessPendingExceptInput() override {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // May return before the timeout, as soon as some events have been handled, so a caller waiting
  // for a condition has to check it again. Handlers run inside the wait, those for input included.
  // A thread without an event dispatcher just sleeps.
  void WaitForEvents(int timeoutMs) override {
    if (timeoutMs <= 0) return;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (!d) {
      std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
      return;
    }
    QTimer wake;  // ends the wait at the latest after the timeout
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(timeoutMs);
    d->processEvents(QEventLoop::WaitForMoreEvents);
  }
};

// Replacements are not owned: whoever sets one keeps it alive until it is replaced or set back to
// null, which brings the real service back. There is no locking around these pointers.
IClock* clockOverride = nullptr;
IToneSink* tonesOverride = nullptr;
IDialogs* dialogsOverride = nullptr;
IHelpViewer* helpOverride = nullptr;
IShell* shellOverride = nullptr;
IEventPump* pumpOverride = nullptr;

}  // namespace

namespace Services {
// Reachable even while a replacement is set, so the replacement can pass calls on to the real
// clock.
IClock& SystemClock() {
  static SteadyClock c;
  return c;
}
IToneSink& SystemTones() {
  static AlsaTones t;
  return t;
}
IEventPump& QtPump() {
  static QtEventPump p;
  return p;
}
IClock& Clock() { return clockOverride ? *clockOverride : SystemClock(); }
IToneSink& Tones() { return tonesOverride ? *tonesOverride : SystemTones(); }
IDialogs& Dialogs() {
  static QtDialogs d;
  return dialogsOverride ? *dialogsOverride : d;
}
IHelpViewer& Help() { return helpOverride ? *helpOverride : QtHelpViewerInstance(); }
IShell& Shell() {
  static DesktopShell s;
  return shellOverride ? *shellOverride : s;
}
IEventPump& Pump() { return pumpOverride ? *pumpOverride : QtPump(); }

void SetClock(IClock* c) { clockOverride = c; }
void SetTones(IToneSink* t) { tonesOverride = t; }
void SetDialogs(IDialogs* d) { dialogsOverride = d; }
void SetHelp(IHelpViewer* h) { helpOverride = h; }
void SetShell(IShell* s) { shellOverride = s; }
void SetPump(IEventPump* p) { pumpOverride = p; }
}  // namespace Services
