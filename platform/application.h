#pragma once
// The application object: the main loop, the idle event, message processing, help and the screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"

class TForm;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // The idle handler runs from the main loop only, once the queue has drained, never re-entered,
  // one call every IdleCadenceMs while a handler is bound.
  std::function<void(TObject* sender, bool& done)> OnIdle;
  static constexpr int IdleCadenceMs = 10;

  TForm* MainForm = nullptr;
  std::string Title;
  std::string HelpFile;
  std::string ExeDir;  // folder of the running program
  // The language of the message boxes' standard buttons: "en", "es", "nl" or "de".
  std::function<std::string()> ButtonLanguage;

  // The first form created becomes the main form.
  void RegisterForm(TForm* f);
  void Run();
  void ProcessMessages();
  // Lets the window system's reports in while the program is still setting its windows up: a key
  // pressed meanwhile waits and then goes to the window that stands in front, and what a window is
  // asked to paint meanwhile, the message loop paints.
  void ProcessMessagesExceptInput();
  // Blocks until an event arrives or timeoutMs passes (what arrives may be dispatched meanwhile).
  void WaitForEvents(int timeoutMs);
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Opens HelpFile at a context through the help service.
  bool HelpContext(int context);
  // Frees a component once control is back in the main loop.
  void FreeLater(TComponent* c);
  // One round of the main loop: drains the queue, frees what waits, runs the idle handler when due.
  // Returns false once terminated. Run() calls it until then; tests may call it directly.
  bool RunOnce();
  int IdleCalls() const { return idleCalls_; }

 private:
  void FreePending();
  bool terminated_ = false;
  bool inIdle_ = false;
  int idleCalls_ = 0;
  std::uint32_t lastIdle_ = 0;
  std::vector<TComponent*> toFree_;
};

extern TApplication* Application;

class TScreen {
 public:
  int Width() const;
  int Height() const;
  // Tests may pin the screen size; 0 uses the real screen.
  void SetSizeForTests(int w, int h);

 private:
  int w_ = 0, h_ = 0;
};
extern TScreen* Screen;

// Sets up Application and Screen; call once after the QApplication exists.
void InitPlatform();

// Message boxes through the dialog service.
int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNO = 0x4, MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20,
                   MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

// Tones.
void Beep(unsigned frequency, unsigned durationMs);
void MessageBeep(unsigned type);
