/*
 * Tests the welcome screen: its texts in several languages, the sound and window-size switches,
 * the picture for the colour mode, and the website and mail links. The fixture opens it over a
 * main window whose layout is replaced by a hook that records the setting and the bounds at the
 * moment of the call. Questions, beeps and launches go to fakes, so a test queues its answers
 * before a click and reads the records after it. The screen takes the settings from globals as it
 * is shown, which is why tests set them before opening it or showing it again.
 */
#include "shell/welcome_screen.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "dialogs/high_score_window.h"
#include "dialogs/level_dialog.h"
#include "dialogs/options_dialog.h"
#include "platform/application.h"
#include "settings/settings_file.h"
#include "shell/links.h"
#include "shell/main_menu.h"
#include "support/fakes.h"

namespace {

// Records addresses without starting a program. launches is the result handed to the caller: false
// plays a refused launch, and the address is recorded all the same.
class RecordingShell : public IShell {
 public:
  std::vector<std::string> opened;
  bool launches = true;
  bool OpenAddress(const std::string& address) override {
    opened.push_back(address);
    return launches;
  }
};

// A plain copy of a window's rectangle. It does not follow the window, so it can serve as the
// state from before a click, and the defaulted comparison checks four numbers in one expectation.
struct Bounds {
  int left, top, width, height;
  bool operator==(const Bounds&) const = default;
};
Bounds BoundsOf(const TForm* f) { return {f->Left, f->Top, f->Width, f->Height}; }

// A welcome screen over the main window on a 1920 x 1080 screen, with fake services; the main
// window's layout is recorded, not run.
class WelcomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    Screen->SetSizeForTests(1920, 1080);
    // In the order of the fields of saved, since this is aggregate assignment; exchanging two of
    // the int settings would go unnoticed until TearDown wrote them back.
    saved = {Language, ScreenSize, ColorMode, SoundOn, SoundSwitchable};
    previousMain = Application->MainForm;
    FormP = mainWindow = new TFormP(Application);
    Application->MainForm = mainWindow;
    // Takes the place of the real layout. The bounds are read inside the call, so a test can tell
    // whether the window was resized before the layout was asked for or only afterwards.
    WelcomeLayoutHook = [this] {
      layouts.push_back(ScreenSize);
      boundsAtLayout = BoundsOf(mainWindow);
    };
    Language = 1;
    ScreenSize = 2;
    ColorMode = 2;
    SoundOn = 1;
    SoundSwitchable = 1;
  }
  void TearDown() override {
    // The sound switch builds the windows that come after this screen when they do not exist yet.
    delete FormHs;
    delete FormLevel;
    delete FormOptions;
    FormHs = nullptr;
    FormLevel = nullptr;
    FormOptions = nullptr;
    // The screen goes before the main window it lies over. Deleting a null pointer does nothing,
    // so tests that have already discarded their screen pass through here without harm.
    Discard();
    // The hook holds a pointer to this fixture and must not survive it.
    WelcomeLayoutHook = nullptr;
    delete mainWindow;
    FormP = nullptr;
    Application->MainForm = previousMain;
    Screen->SetSizeForTests(0, 0);
    Language = saved.language;
    ScreenSize = saved.screenSize;
    ColorMode = saved.colorMode;
    SoundOn = saved.soundOn;
    SoundSwitchable = saved.soundSwitchable;
  }

  // The screen shows itself as it is created, with the settings as they stand.
  TFormBegin* Open() {
    // Overwrites the global without deleting an earlier screen, so a test that opens several calls
    // Discard between them.
    FormBegin = new TFormBegin(Application);
    return FormBegin;
  }
  void Discard() {
    delete FormBegin;
    FormBegin = nullptr;
  }
  // The options dialog as the start-up creates it, after the welcome screen.
  TFormOptions* OpenOptions() {
    FormOptions = new TFormOptions(Application);
    return FormOptions;
  }
  // Keeps the setting and the real window in step. Changing ScreenSize alone would leave the
  // window with its old bounds and border.
  void WholeScreen() {
    ScreenSize = 1;
    mainWindow->MakeWholeScreen();
  }

  struct {
    int language, screenSize, colorMode;
    Flag soundOn;
    int soundSwitchable;
  } saved{};
  FakeServices services;
  RecordingShell shell;
  // Declared after shell and so destroyed before it; the installed service never outlives the
  // object it refers to.
  ServiceOverride<&Services::SetShell, IShell> shellInstalled{&shell};
  TForm* previousMain = nullptr;
  TFormP* mainWindow = nullptr;
  std::vector<int> layouts;  // ScreenSize at each layout of the main window
  Bounds boundsAtLayout{};
};

}  // namespace

TEST_F(WelcomeTest, ShowsItselfInTheLanguageOfTheSettings) {
  const struct {
    int language;
    const char *caption, *firstLine, *lastLine, *link, *proceed, *proceedHint;
    // bodyLeft is the left edge shared by seven text lines, closingLeft that of Label8.
    int bodyLeft, closingLeft;
  } cases[] = {
      {1, " Welcome in Zanbor v1.4", "Do not make war, but play", "", "https://www.example.org/zanbor", "&Proceed",
       "To the main menu", 245, 248},
      {5, " Willkommen in der Zanbor Original-Version 1.4", "Mache keinen Krieg, sondern",
       "es auch geniessen können.", "https://www.example.org/zanbor", "&Weitergehen",
       "Sie gehen weiter zum Haupt-Menü", 245, 248},
      // Spanish shows the plain address although it opens the Spanish pages.
      {2, " Bienvenido a Zanbor v1.4", "¡No hagas la guerra,", "", "https://www.example.org/zanbor", "&Seguir",
       "Al menú principal", 245, 248},
      {3, " Welkom in Zanbor v1.4", "Voer geen oorlog, maar speel", "genieten.", "https://www.example.org/zanbor/nl",
       "Ga &verder", "Naar het hoofdmenu", 236, 236},
  };
  // A new screen for each language, so a text that one language fails to set cannot be hidden by
  // the row before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Language = c.language;
    TFormBegin* f = Open();
    EXPECT_TRUE(f->Visible);
    EXPECT_EQ(f->Caption(), c.caption);
    EXPECT_EQ(f->Label1->Caption(), c.firstLine);
    EXPECT_EQ(f->Label6->Caption(), c.lastLine);
    EXPECT_EQ(f->Label10->Caption(), c.link);
    EXPECT_EQ(f->Label11->Caption(), "zanbor@example.org");
    EXPECT_EQ(f->Button3->Caption(), c.proceed);
    EXPECT_EQ(f->Button3->Hint(), c.proceedHint);
    // Dutch moves these lines from 245 to 236 and Label8 from 248 to the same 236; the other three
    // languages share one set of positions.
    for (TLabel* line : {f->Label1, f->Label2, f->Label7, f->Label9, f->Label12, f->Label5, f->Label6})
      EXPECT_EQ(line->Left, c.bodyLeft);
    EXPECT_EQ(f->Label8->Left, c.closingLeft);
    Discard();
  }
}

// Dutch first puts known texts on the screen. Codes 4 and 6 are then shown on that same window, so
// whatever they have no text for must still read in Dutch.
TEST_F(WelcomeTest, CodesWithoutTextsKeepWhatTheScreenShows) {
  Language = 3;
  TFormBegin* f = Open();
  f->Hide();
  Language = 4;
  f->Show();
  EXPECT_EQ(f->Caption(), " Welkom in Zanbor v1.4");
  EXPECT_EQ(f->Label10->Caption(), "https://www.example.org/zanbor/nl");
  EXPECT_EQ(f->Label1->Left, 236);
  EXPECT_EQ(f->Button3->Caption(), "Ga &verder");
  EXPECT_EQ(f->Button2->Caption(), "Gehele &scherm");
  EXPECT_EQ(f->Button1->Caption(), "&Lûd ûtdwaan");  // the only text code 4 has here
  f->Hide();
  Language = 6;
  // For a language with texts this would turn the caption into the offer to switch sound on. Code
  // 6 has none, so the caption written under code 4 must stay although the setting has changed.
  SoundOn = 0;
  f->Show();
  EXPECT_EQ(f->Button1->Caption(), "&Lûd ûtdwaan");
  EXPECT_EQ(f->Caption(), " Welkom in Zanbor v1.4");
}

// The captions name what a click would do and not the present state: with sound on the button
// offers to switch it off, and ScreenSize 1 offers to reduce while 2 and 4 offer to enlarge.
TEST_F(WelcomeTest, TheSwitchesOfferWhatTheSettingsAllow) {
  const struct {
    Flag soundOn;
    int screenSize;
    const char *sound, *size;
  } cases[] = {{1, 1, "&Switch off sound", "&Reduce screen"},
               {0, 2, "&Switch on sound", "&Enlarge screen"},
               {0, 4, "&Switch on sound", "&Enlarge screen"}};
  for (const auto& c : cases) {
    SoundOn = c.soundOn;
    SoundSwitchable = 1;
    ScreenSize = c.screenSize;
    TFormBegin* f = Open();
    EXPECT_EQ(f->Button1->Caption(), c.sound);
    EXPECT_EQ(f->Button2->Caption(), c.size);
    Discard();
  }
}

// Sound that is on lifts the lock: {1, 0} comes out with SoundSwitchable at 1. Only sound off
// together with a switchable value of 0 keeps the lock and shows the note.
TEST_F(WelcomeTest, TheSoundLockAtShowing) {
  const struct {
    Flag soundOn;
    int switchable;
    int switchableAfter;
    bool note;
  } cases[] = {{1, 1, 1, false}, {1, 0, 1, false}, {0, 1, 1, false}, {0, 0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "SoundOn " << int(c.soundOn) << ", SoundSwitchable " << c.switchable);
    SoundOn = c.soundOn;
    SoundSwitchable = c.switchable;
    TFormBegin* f = Open();
    EXPECT_EQ(SoundSwitchable, c.switchableAfter);
    EXPECT_EQ(f->Label111->Visible(), c.note);
    if (c.note) {
      // This note writes "Options" with a capital, while the one after a click on the sound button
      // has "options". They are two separate texts.
      EXPECT_EQ(f->Label111->Caption(), " Sound is off; in \"Options\" it cannot switched on again.  ");
    }
    Discard();
  }
}

TEST_F(WelcomeTest, TheSixteenColourNoteFollowsTheColourMode) {
  Language = 5;
  ColorMode = 1;
  TFormBegin* f = Open();
  for (TLabel* line : {f->Label3, f->Label15, f->Label16, f->Label17}) EXPECT_TRUE(line->Visible);
  EXPECT_EQ(f->Label3->Caption(), "Vereinfachte 16 Farben-Einstellung.");
  EXPECT_EQ(f->Label17->Caption(), "schönere 256 Farben-Einstellung wählen.");
  f->Hide();
  // The same window is shown a second time, so the four lines have to be hidden again and not
  // merely left out.
  ColorMode = 2;
  f->Show();
  for (TLabel* line : {f->Label3, f->Label15, f->Label16, f->Label17}) EXPECT_FALSE(line->Visible);
}

TEST_F(WelcomeTest, StartUpChoosesThePictureAndWidensForGerman) {
  const struct {
    int colorMode;
    bool image1, image2;
    Bounds shown;  // of the picture that shows
  } cases[] = {{2, true, false, {16, 16, 217, 241}}, {1, false, true, {32, 21, 180, 220}},
               {3, true, false, {32, 32, 217, 241}}};  // any other mode leaves the stored picture
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colorMode);
    ColorMode = c.colorMode;
    TFormBegin* f = Open();
    // Opening the screen does not run the two start-up steps, so the test calls ChoosePicture, and
    // WidenForGerman further down, by hand.
    f->ChoosePicture();
    EXPECT_EQ(f->Image1->Visible(), c.image1);
    EXPECT_EQ(f->Image2->Visible(), c.image2);
    const TImage* shown = c.image1 ? f->Image1 : f->Image2;
    EXPECT_EQ((Bounds{shown->Left, shown->Top, shown->Width, shown->Height}), c.shown);
    Discard();
  }

  TFormBegin* f = Open();
  // With Language 1 the call must change nothing: the width stays at 430 plus a border on each
  // side.
  f->WidenForGerman();
  EXPECT_EQ(f->Width, 430 + 2 * FrameMetrics::FixedBorder);
  EXPECT_EQ(f->ClientHeight(), 338);
  // The same window as before: the language counts at the moment of the call and not when the
  // screen was opened.
  Language = 5;
  f->WidenForGerman();
  EXPECT_EQ(f->Width, 456);
  EXPECT_EQ((Bounds{f->Button2->Left, f->Button2->Top, f->Button2->Width, f->Button2->Height}),
            (Bounds{156, 296, 129, 25}));
  EXPECT_EQ(f->Panel1->Width, 427);
  EXPECT_EQ(f->Label111->Left, 5);
}

TEST_F(WelcomeTest, ThePicturesHaveTheirStoredSizesAndTheSmallOneSixteenColours) {
  TFormBegin* f = Open();
  ASSERT_TRUE(f->Image1->Bitmap());
  ASSERT_TRUE(f->Image2->Bitmap());
  EXPECT_EQ(f->Image1->Bitmap()->size(), QSize(209, 233));
  const QImage& small = *f->Image2->Bitmap();
  EXPECT_EQ(small.size(), QSize(150, 120));
  // The sixteen standard colours in the form QImage::pixel returns, with the alpha byte FF in
  // front.
  const std::set<QRgb> standard = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                   0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                   0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
  // Strange colours are gathered in a set, so a bad picture gives one message with a count and not
  // up to 150 x 120 = 18000 failures.
  std::set<QRgb> others;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x)
      if (!standard.count(small.pixel(x, y))) others.insert(small.pixel(x, y));
  EXPECT_TRUE(others.empty()) << others.size() << " colours outside the sixteen, e.g. " << std::hex
                              << (others.empty() ? 0 : *others.begin());
}

TEST_F(WelcomeTest, SwitchingSoundOffLocksTheOptionsDialogsSoundRadios) {
  TFormBegin* f = Open();
  TFormOptions* options = OpenOptions();
  options->RadioButton9->Checked = true;  // a choice the dialog was left with (it writes ColorMode 2)
  // Has to follow the radio button, which writes ColorMode 2. Now the setting says 1 while the
  // dialog still shows the other choice, which gives the click below something to put right.
  ColorMode = 1;

  f->Button1->Click();
  EXPECT_EQ(SoundOn, 0);
  EXPECT_EQ(SoundSwitchable, 0);
  // RadioButton3 stands for sound on and RadioButton5 for sound off. Both are disabled while the
  // lock holds, and the OK button becomes the active control.
  EXPECT_FALSE(options->RadioButton3->Checked);
  EXPECT_TRUE(options->RadioButton5->Checked);
  EXPECT_FALSE(options->RadioButton3->Enabled);
  EXPECT_FALSE(options->RadioButton5->Enabled);
  EXPECT_EQ(options->ActiveControl, options->OKBtn);
  EXPECT_TRUE(options->RadioButton8->Checked);  // the colour radio follows ColorMode again
  EXPECT_FALSE(options->RadioButton9->Checked);
  EXPECT_EQ(ColorMode, 1);
  EXPECT_EQ(f->Button1->Caption(), "&Switch on sound");
  EXPECT_TRUE(f->Label111->Visible);
  EXPECT_EQ(f->Label111->Caption(), " Sound is off; in \"options\" it cannot switched on again.  ");
  // Switching off is silent. The second click below must give exactly one beep.
  EXPECT_TRUE(services.tones.messageBeeps.empty());

  // The lock holds when the dialog is shown.
  options->Show();
  EXPECT_FALSE(options->RadioButton3->Enabled);
  // Leaving the dialog by Cancel must not bring the sound back.
  options->CancelBtnClick();
  EXPECT_EQ(SoundOn, 0);

  // The second click undoes the first: sound on, lock lifted, and both radio buttons usable again.
  f->Button1->Click();
  EXPECT_EQ(SoundOn, 1);
  EXPECT_EQ(SoundSwitchable, 1);
  EXPECT_TRUE(options->RadioButton3->Checked);
  EXPECT_FALSE(options->RadioButton5->Checked);
  EXPECT_TRUE(options->RadioButton3->Enabled);
  EXPECT_TRUE(options->RadioButton5->Enabled);
  EXPECT_EQ(f->Button1->Caption(), "&Switch off sound");
  EXPECT_EQ(f->Label111->Caption(), " Sound is on. If you want, you can switch it off in \"options\".");
  EXPECT_EQ(services.tones.messageBeeps, std::vector<unsigned>{0xFFFF});
}

TEST_F(WelcomeTest, TheSoundSwitchSpeaksTheLanguage) {
  const struct {
    int language;
    // The button caption and the note after the first click, which switches off, and then after
    // the second, which switches on again. For code 4 the last note is an English sentence
    // although its button speaks its own language.
    const char *offButton, *offNote, *onButton, *onNote;
  } cases[] = {
      {2, "&Encender Sonido", " El sonido está apagado; en \"Opciones\" no se puede encender de nuevo. ",
       "&Apagar Sonido", " El sonido está encendido. En caso, podrías apagarlo en \"Opciones\"."},
      // Code 4 has no note for switching off: the line keeps what it showed.
      {4, "&Lûd oan dwaan", "", "&Lûd ûtdwaan", " Sound is on now. In case, you can switch it off in the main menu."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Language = c.language;
    // Set for each row before opening, so that the first click is the one that switches off.
    SoundOn = 1;
    TFormBegin* f = Open();
    f->Button1->Click();
    EXPECT_EQ(f->Button1->Caption(), c.offButton);
    EXPECT_EQ(f->Label111->Caption(), c.offNote);
    f->Button1->Click();
    EXPECT_EQ(f->Button1->Caption(), c.onButton);
    EXPECT_EQ(f->Label111->Caption(), c.onNote);
    Discard();
  }
}

TEST_F(WelcomeTest, TheWindowSizeSwitchOnAFullHdScreen) {
  // From 1 the switch goes to 2, and from 2, 3 or 4 it goes to 1. The earlier size is not
  // remembered: a window enlarged from 3 and then reduced ends at 2.
  const struct {
    int language, from, to;
    const char *note, *button;
  } cases[] = {{1, 1, 2, "The program occupies only a part of the screen now.", "&Enlarge Screen"},
               {1, 2, 1, "The program occupies the whole screen now.", "&Reduce Screen"},
               {1, 3, 1, "The program occupies the whole screen now.", "&Reduce Screen"},
               {1, 4, 1, "The program occupies the whole screen now.", "&Reduce Screen"},
               {3, 1, 2, "Het programma beslaat nu een gedeelte van het scherm.", "&Scherm vergroten"},
               {5, 4, 1, "Das Programm nimmt jetzt den ganzen Bildschirm ein.", "&Bildschirm reduzieren"},
               // Code 4 has no status texts: the line keeps what it showed.
               {4, 1, 2, "", "S&kerm grutter meitsje"},
               {4, 2, 1, "", "S&kerm lytser meitsje"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << " from " << c.from);
    Language = c.language;
    layouts.clear();
    // Brings the window's border into line with the starting size, so that the change expected
    // below really has to happen.
    if (c.from == 1) {
      WholeScreen();
    } else {
      ScreenSize = c.from;
      mainWindow->BorderStyle = TBorderStyle::bsSizeable;
    }
    TFormBegin* f = Open();
    f->Button2->Click();
    EXPECT_EQ(ScreenSize, c.to);
    // One click asks for exactly one layout, and ScreenSize already has its new value by then.
    EXPECT_EQ(layouts, std::vector<int>{c.to});
    if (c.to == 2) {
      // The main window has its 90 % bounds and its frame before it is laid out.
      EXPECT_EQ(boundsAtLayout, (Bounds{96, 32, 1728, 972}));
      EXPECT_EQ(mainWindow->BorderStyle(), TBorderStyle::bsSizeable);
    }
    EXPECT_TRUE(f->Visible);
    EXPECT_TRUE(f->Label111->Visible);
    EXPECT_EQ(f->Label111->Caption(), c.note);
    EXPECT_EQ(f->Button2->Caption(), c.button);
    Discard();
  }
}

TEST_F(WelcomeTest, TheLinksAskInTheLanguageAndOpenTheirTargets) {
  // Each expected question is exactly 20 characters long, the form in which the fake's record is
  // compared, so most of them break off early. Codes 4 and 5 open the general pages after a
  // question in their own language, and code 6 falls back to English for both.
  const struct {
    int language;
    const char *websiteQuestion, *website, *mailQuestion;
  } cases[] = {
      {1, "Connect to the Inter", "https://www.example.org/zanbor", "Write an E-mail now?"},
      {2, "Conectar a Internet ", "https://www.example.org/zanbor/es", "¿Escribir un E-mail "},
      {3, "Nu contact maken met", "https://www.example.org/zanbor/nl", "Nu een E-mail schrij"},
      {4, "Nou yn it Internet g", "https://www.example.org/zanbor", "Nou in E-mail skriuw"},
      {5, "Möchten Sie sich jet", "https://www.example.org/zanbor", "Möchten Sie jetzt ei"},
      {6, "Connect to the Inter", "https://www.example.org/zanbor", "Write an E-mail now?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Language = c.language;
    shell.opened.clear();
    services.dialogs.asked.clear();
    // Two answers, because each of the two links asks one question. Both links are clicked on the
    // same screen, so the first launch must leave it usable.
    services.dialogs.answers = {mrYes, mrYes};
    TFormBegin* f = Open();
    f->Label10->DoClick();
    f->Label11->DoClick();
    EXPECT_EQ(services.dialogs.asked, (std::vector<std::string>{c.websiteQuestion, c.mailQuestion}));
    EXPECT_EQ(shell.opened, (std::vector<std::string>{c.website, "mailto:zanbor@example.org"}));
    Discard();
  }
}

TEST_F(WelcomeTest, AnsweringNoOpensNothingAndLeavesTheScreenHidden) {
  WholeScreen();
  const Bounds whole = BoundsOf(mainWindow);
  TFormBegin* f = Open();
  services.dialogs.answers = {mrNo};
  f->Label11->DoClick();
  EXPECT_TRUE(shell.opened.empty());
  // The click hides the screen for its question, and a No does not bring it back.
  EXPECT_FALSE(f->Visible);
  EXPECT_FALSE(f->Label111->Visible);
  EXPECT_EQ(ScreenSize, 1);
  EXPECT_EQ(BoundsOf(mainWindow), whole);
}

TEST_F(WelcomeTest, ARefusedLaunchShowsTheLaunchErrorBoxAndChangesNothing) {
  WholeScreen();
  const Bounds whole = BoundsOf(mainWindow);
  TFormBegin* f = Open();
  shell.launches = false;
  services.dialogs.answers = {mrYes};
  f->Label10->DoClick();
  // The question and the error box go into the same record, so index 1 is the box. The assertion
  // guards the indexing below.
  ASSERT_EQ(services.dialogs.asked.size(), 2u);
  EXPECT_EQ(services.dialogs.asked[1], "Launch Error");
  EXPECT_EQ(services.dialogs.captions[1], "Could not start your Internet browser");
  EXPECT_FALSE(f->Visible);
  EXPECT_EQ(ScreenSize, 1);
  EXPECT_EQ(BoundsOf(mainWindow), whole);
  // Still without a border: the main window gives up the whole screen only after a launch has
  // succeeded.
  EXPECT_EQ(mainWindow->BorderStyle(), TBorderStyle::bsNone);
}

TEST_F(WelcomeTest, ALaunchFromWholeScreenLeavesRoomForTheBrowser) {
  WholeScreen();
  // Set explicitly, so that the return to wsNormal below is a real change.
  mainWindow->WindowState = TWindowState::wsMaximized;
  TFormBegin* f = Open();
  services.dialogs.answers = {mrYes};
  f->Label10->DoClick();
  EXPECT_EQ(ScreenSize, 2);
  // The same bounds as the window-size switch gives, but reached here without a call of the layout
  // hook.
  EXPECT_EQ(BoundsOf(mainWindow), (Bounds{96, 32, 1728, 972}));
  EXPECT_EQ(mainWindow->WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(mainWindow->BorderStyle(), TBorderStyle::bsSizeable);
  EXPECT_TRUE(layouts.empty());  // the inner arrangement stays as it was
  EXPECT_TRUE(f->Visible);
  EXPECT_TRUE(f->Label111->Visible);
  EXPECT_EQ(f->Label111->Caption(), "The program occupies only a part of the screen now.");
  EXPECT_EQ(f->Button2->Caption(), "&Enlarge Screen");
}

TEST_F(WelcomeTest, ALaunchAtHalfTheScreenKeepsTheWindowButSaysPartOfTheScreen) {
  ScreenSize = 4;
  mainWindow->BorderStyle = TBorderStyle::bsSizeable;
  // The half-size window for this screen, placed by hand because the layout hook moves nothing:
  // left is 25 % of 1920, 480, and top is 22 % of 1080, 237.6 rounded to 238.
  mainWindow->SetBounds(480, 238, 960, 540);
  Language = 3;
  TFormBegin* f = Open();
  services.dialogs.answers = {mrYes};
  f->Label11->DoClick();
  EXPECT_EQ(shell.opened, std::vector<std::string>{"mailto:zanbor@example.org"});
  EXPECT_EQ(ScreenSize, 4);
  EXPECT_EQ(BoundsOf(mainWindow), (Bounds{480, 238, 960, 540}));
  EXPECT_TRUE(layouts.empty());
  EXPECT_TRUE(f->Visible);
  // In Dutch this path has texts of its own: the note contains "slechts" and the button reads
  // "&Hele scherm", where the window-size switch writes "&Scherm vergroten".
  EXPECT_EQ(f->Label111->Caption(), "Het programma beslaat nu slechts een gedeelte van het scherm.");
  EXPECT_EQ(f->Button2->Caption(), "&Hele scherm");
}

TEST_F(WelcomeTest, TheLinksLightUpUnderThePointer) {
  TFormBegin* f = Open();
  // The rows run in order on one screen and build on each other. Going from Label10 straight to
  // Label11 must clear the first link, and Label11 is then left twice, once for the panel and once
  // for the window itself, so both have to take the red away.
  const struct {
    TControl* under;
    TColor website, mail;
  } moves[] = {{f->Label10, clRed, clNavy}, {f->Label11, clNavy, clRed}, {f->Panel1, clNavy, clNavy},
               {f->Label11, clNavy, clRed}, {f, clNavy, clNavy}};
  for (const auto& m : moves) {
    m.under->DoMouseMove(0, 2, 2);
    EXPECT_EQ(f->Label10->Font->Color(), m.website);
    EXPECT_EQ(f->Label11->Font->Color(), m.mail);
  }
}

TEST_F(WelcomeTest, ProceedAndEveryLossOfActivationHideTheScreen) {
  TFormBegin* f = Open();
  EXPECT_EQ(f->ActiveControl, f->Button3);
  f->Button3->Click();
  EXPECT_FALSE(f->Visible);
  // Proceeding only hides the screen. The program runs on, and the same object can be shown again.
  EXPECT_FALSE(Application->Terminated());
  f->Show();
  // The handler is called directly, so the test does not depend on a window system moving the
  // activation elsewhere.
  f->OnDeactivate();
  EXPECT_FALSE(f->Visible);
}
