#pragma once
// The outside world behind small interfaces, so that tests can replace each one.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rtl.h"

class IClock {
 public:
  virtual ~IClock() = default;
  virtual std::uint32_t TickCount() = 0;  // monotonic milliseconds, wrapping at 2^32
  virtual TTimeOfDay LocalTime() = 0;
};

// Tones: Beep plays one tone and returns when it has sounded; MessageBeep is the system's alert.
class IToneSink {
 public:
  virtual ~IToneSink() = default;
  virtual void Beep(unsigned frequency, unsigned durationMs) = 0;
  virtual void MessageBeep(unsigned type) = 0;
};

// Message boxes. Results follow the classic button ids.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64, mbHelp = 128 };
using TMsgDlgButtons = unsigned;

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // A modal question or notice; returns the TModalResult of the button chosen.
  virtual int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) = 0;
  // The classic MessageBox: flags as MB_* values; returns the id of the button chosen.
  virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

class IHelpViewer {
 public:
  virtual ~IHelpViewer() = default;
  // Opens the help file at a context; returns at once. False when the file cannot be shown.
  virtual bool ShowHelp(const std::string& file, int context) = 0;
};

class IShell {
 public:
  virtual ~IShell() = default;
  // Hands an address to the desktop; false when it was not opened.
  virtual bool OpenAddress(const std::string& address) = 0;
};

// The message pump: what Application->ProcessMessages and the waits drive.
class IEventPump {
 public:
  virtual ~IEventPump() = default;
  // Dispatches every pending event, then returns.
  virtual void ProcessPending() = 0;
  // The same, but the person's keys and mouse wait for a later round.
  virtual void ProcessPendingExceptInput() { ProcessPending(); }
  // Blocks until an event arrives or timeoutMs has passed (no spinning).
  virtual void WaitForEvents(int timeoutMs) = 0;
};

namespace Services {
IClock& Clock();
IToneSink& Tones();
IDialogs& Dialogs();
IHelpViewer& Help();
IShell& Shell();
IEventPump& Pump();

// Replace a service; nullptr restores the real one. The caller keeps ownership.
void SetClock(IClock*);
void SetTones(IToneSink*);
void SetDialogs(IDialogs*);
void SetHelp(IHelpViewer*);
void SetShell(IShell*);
void SetPump(IEventPump*);

// The real implementations, for code that wants to wrap them.
IClock& SystemClock();
IToneSink& SystemTones();
IEventPump& QtPump();
}  // namespace Services

// Scoped replacement of one service, for tests.
template <auto Setter, class I>
class ServiceOverride {
 public:
  explicit ServiceOverride(I* s) { Setter(s); }
  ~ServiceOverride() { Setter(nullptr); }
  ServiceOverride(const ServiceOverride&) = delete;
  ServiceOverride& operator=(const ServiceOverride&) = delete;
};
