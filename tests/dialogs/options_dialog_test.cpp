#include "dialogs/options_dialog.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/player_keys.h"
#include "platform/application.h"
#include "settings/settings_file.h"
#include "support/fakes.h"

namespace {

// Every text is 7 pixels a character wide and 13 high.
class FixedMeasurer : public ITextMeasurer {
 public:
  int TextWidth(const TFont&, const std::string& t) override { return 7 * static_cast<int>(t.size()); }
  int TextHeight(const TFont&, const std::string&) override { return 13; }
};

// The fifteen values the dialog can change.
struct Values {
  Flag soundOn, remember, quick;
  int screenSize, colorMode;
  std::vector<std::uint16_t> keys;
  bool operator==(const Values&) const = default;
};

Values Current() {
  return {SoundOn, RememberLevelArmy, QuickChoiceWithMouse, ScreenSize, ColorMode,
          std::vector<std::uint16_t>(std::begin(PlayerKeys), std::end(PlayerKeys))};
}

void Apply(const Values& v) {
  SoundOn = v.soundOn;
  RememberLevelArmy = v.remember;
  QuickChoiceWithMouse = v.quick;
  ScreenSize = v.screenSize;
  ColorMode = v.colorMode;
  std::copy(v.keys.begin(), v.keys.end(), PlayerKeys);
}

// Q W R T space on the left; U J, arrow right, arrow left, Enter on the right.
const Values Start{0, 0, 0, 1, 1, {'Q', 'W', 'R', 'T', 32, 'U', 'J', 39, 37, 13}};

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    SetTextMeasurer(&measurer);
    Screen->SetSizeForTests(1024, 768);
    previousMain = Application->MainForm;
    mainWindow = new TForm(Application);
    mainWindow->ApplyInit({.Width = 400, .Height = 300});
    Application->MainForm = mainWindow;
    // Counts the close requests that get through, and refuses them so the test program runs on.
    mainWindow->OnCloseQuery = [this](bool& canClose) {
      ++mainCloses;
      canClose = false;
    };
    mainWindow->Show();
    Language = 1;
    SoundSwitchable = 1;
    Apply(Start);
    OptionsLayoutHook = [this] { layouts.push_back(ScreenSize); };
    OptionsHelpHook = [this](int context) { helps.push_back(context); };
    form = new TFormOptions(Application);
  }
  void TearDown() override {
    delete form;
    OptionsLayoutHook = nullptr;
    OptionsHelpHook = nullptr;
    delete mainWindow;
    Application->MainForm = previousMain;
    Screen->SetSizeForTests(0, 0);
    SetTextMeasurer(nullptr);
  }

  static void Click(TRadioButton* radio) {
    QTest::mouseClick(radio->Widget(), Qt::LeftButton, {}, QPoint(6, radio->Height / 2));
  }
  // Types one character over what the entry holds.
  static void Type(TEdit* edit, char c) {
    edit->SelectAll();
    QTest::keyClick(edit->Widget(), c);
  }
  std::string EntryTexts() const {
    std::string s;
    for (int n = 1; n <= 10; ++n) s += form->KeyEdit(n)->Text() + (n < 10 ? "," : "");
    return s;
  }

  FakeServices services;
  FixedMeasurer measurer;
  TForm* previousMain = nullptr;
  TForm* mainWindow = nullptr;
  int mainCloses = 0;
  std::vector<int> layouts;  // ScreenSize at each layout of the main window
  std::vector<int> helps;
  TFormOptions* form = nullptr;
};

}  // namespace

TEST_F(OptionsTest, ShowingTakesTheSettingsIn) {
  form->Show();
  EXPECT_EQ(EntryTexts(), "Q,W,R,T,6,U,J,3,4,5");
  EXPECT_TRUE(form->RadioButton10->Checked);
  EXPECT_TRUE(form->RadioButton5->Checked);
  EXPECT_FALSE(form->RadioButton3->Checked);
  EXPECT_TRUE(form->RadioButton8->Checked);
  EXPECT_FALSE(form->RadioButton9->Checked);
  EXPECT_TRUE(form->RadioButton14->Checked);
  EXPECT_TRUE(form->RadioButton4->Checked);
  EXPECT_FALSE(form->RadioButton6->Checked);
  EXPECT_FALSE(mainWindow->Enabled);
  EXPECT_EQ(form->ActiveControl, form->OKBtn);
  EXPECT_TRUE(form->Panel1->Visible);
  EXPECT_EQ(form->Caption(), "Zanbor - Options");
  // Outer size 491 x 433 on 1024 x 768: both halves go to the even neighbour.
  EXPECT_EQ(form->ClientWidth(), 485);
  EXPECT_EQ(form->ClientHeight(), 408);
  EXPECT_EQ(form->Top, 158);   // 157.5
  EXPECT_EQ(form->Left, 266);  // 266.5
  // Each entry stands 14 pixels right of its label: "Move downwards" is 14 characters.
  EXPECT_EQ(form->Edit2->Left, 16 + 14 * 7 + 14);
  EXPECT_EQ(form->Edit10->Left, 16 + 4 * 7 + 14);
  Language = 3;
  form->Hide();
  form->Show();
  EXPECT_EQ(form->Edit2->Left, 16 + 13 * 7 + 14);  // "Beweeg omlaag"
}

TEST_F(OptionsTest, ASettingOutsideItsRangeLeavesItsRadios) {
  form->Show();
  form->CancelBtnClick();
  ScreenSize = 7;
  ColorMode = 0;
  form->Show();
  EXPECT_TRUE(form->RadioButton10->Checked);
  EXPECT_TRUE(form->RadioButton8->Checked);
  EXPECT_EQ(ScreenSize, 7);
}

TEST_F(OptionsTest, TheSoundLockDisablesTheSoundRadiosAtEveryShowing) {
  SoundSwitchable = 0;
  form->Show();
  EXPECT_FALSE(form->RadioButton3->Enabled);
  EXPECT_FALSE(form->RadioButton5->Enabled);
  EXPECT_TRUE(form->RadioButton5->Checked);  // set also while locked
  form->CancelBtnClick();
  SoundSwitchable = 1;  // only the welcome screen enables them again
  form->Show();
  EXPECT_FALSE(form->RadioButton3->Enabled);
}

enum class Ending { Cancel, TitleBarClose, OK };

class OptionsEndingTest : public OptionsTest, public ::testing::WithParamInterface<Ending> {};

// Every radio and two keys change; only OK keeps the changes.
TEST_P(OptionsEndingTest, OnlyOKKeepsTheChanges) {
  form->Show();
  Click(form->RadioButton13);  // 50 %
  Click(form->RadioButton9);   // 256 colours
  Click(form->RadioButton3);   // sound on
  Click(form->RadioButton6);   // quick choice
  Click(form->RadioButton7);   // remember
  Click(form->RadioButton1);   // the left standard keys
  Type(form->Edit6, 'k');
  Type(form->Edit10, 'm');
  const Values changed{1, 1, 1, 4, 2, {'A', 'Z', 'C', 'X', 32, 'U', 'J', 39, 37, 13}};
  EXPECT_EQ(Current(), changed);  // the radios write at once; typed keys wait for OK
  EXPECT_EQ(EntryTexts(), "A,Z,C,X,6,K,J,3,4,M");
  EXPECT_FALSE(mainWindow->Enabled);

  switch (GetParam()) {
    case Ending::Cancel: form->CancelBtn->Click(); break;
    case Ending::TitleBarClose: form->HandleCloseRequest(); break;
    case Ending::OK: form->OKBtn->Click(); break;
  }

  EXPECT_FALSE(form->Visible);
  EXPECT_TRUE(mainWindow->Enabled);
  ASSERT_FALSE(layouts.empty());
  if (GetParam() == Ending::OK) {
    const Values committed{1, 1, 1, 4, 2, {'A', 'Z', 'C', 'X', 32, 'K', 'J', 39, 37, 'M'}};
    EXPECT_EQ(Current(), committed);
    EXPECT_EQ(layouts.back(), 4);  // the main window takes half the screen
    // The next showing starts from the committed values and gives them back.
    form->Show();
    Click(form->RadioButton12);
    form->CancelBtn->Click();
    EXPECT_EQ(Current(), committed);
  } else {
    EXPECT_EQ(Current(), Start);
    EXPECT_EQ(layouts.back(), 1);  // laid out again with the old size
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, OptionsEndingTest,
                         ::testing::Values(Ending::Cancel, Ending::TitleBarClose, Ending::OK));

TEST_F(OptionsTest, EnterInAnEntryPressesOKAndEscapeCancel) {
  form->Show();
  Click(form->RadioButton12);
  QTest::keyClick(form->Edit3->Widget(), Qt::Key_Escape);
  EXPECT_FALSE(form->Visible);
  EXPECT_EQ(ScreenSize, 1);
  form->Show();
  Click(form->RadioButton12);
  QTest::keyClick(form->Edit3->Widget(), Qt::Key_Return);
  EXPECT_FALSE(form->Visible);
  EXPECT_EQ(ScreenSize, 3);
}

TEST_F(OptionsTest, WrongKeysWarnAndCommitNothing) {
  form->Show();
  Type(form->Edit8, 'q');  // the left up key again
  Type(form->Edit2, '7');  // not a key, so key 2 stays
  services.dialogs.answers = {mrCancel};
  form->OKBtn->Click();
  ASSERT_EQ(services.dialogs.asked.size(), 1u);
  EXPECT_EQ(services.dialogs.asked[0],
            "The keys are not correctly filled in!\rThey will be changed into the standard ones.");
  EXPECT_EQ(services.dialogs.captions[0], "Warning");
  EXPECT_TRUE(form->Visible);
  EXPECT_FALSE(mainWindow->Enabled);
  // The keys took the entries before the rules were applied.
  EXPECT_EQ(Current().keys, (std::vector<std::uint16_t>{'Q', 'W', 'R', 'T', 32, 'U', 'J', 'Q', 37, 13}));
  EXPECT_EQ(EntryTexts(), "Q,7,R,T,6,U,J,Q,4,5");

  services.dialogs.answers = {mrOk};
  form->OKBtn->Click();
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(Current().keys, (std::vector<std::uint16_t>{65, 90, 67, 88, 32, 38, 40, 39, 37, 13}));
  EXPECT_EQ(EntryTexts(), "A,Z,C,X,6,1,2,3,4,5");
  EXPECT_TRUE(form->RadioButton1->Checked);
  EXPECT_TRUE(form->RadioButton2->Checked);

  form->CancelBtn->Click();
  EXPECT_EQ(Current(), Start);
}

TEST_F(OptionsTest, AnEmptyEntryGivesTheWarning) {
  form->Show();
  form->Edit5->Text = "";
  services.dialogs.answers = {mrCancel};
  form->OKBtn->Click();
  EXPECT_EQ(services.dialogs.asked.size(), 1u);
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(PlayerKeys[4], 32);  // an empty entry leaves its key
}

TEST_F(OptionsTest, StandardRadiosAndTheEntries) {
  form->Show();
  EXPECT_FALSE(form->RadioButton1->Checked);
  Click(form->RadioButton2);
  EXPECT_TRUE(form->RadioButton2->Checked);
  EXPECT_EQ(EntryTexts(), "Q,W,R,T,6,1,2,3,4,5");
  EXPECT_EQ(Current().keys, (std::vector<std::uint16_t>{'Q', 'W', 'R', 'T', 32, 38, 40, 39, 37, 13}));

  Click(form->RadioButton1);
  EXPECT_TRUE(form->RadioButton1->Checked);
  Type(form->Edit3, 'v');  // a typed letter becomes a capital and clears its side's radio only
  EXPECT_EQ(form->Edit3->Text(), "V");
  EXPECT_FALSE(form->RadioButton1->Checked);
  EXPECT_TRUE(form->RadioButton2->Checked);
  Type(form->Edit9, 'n');
  EXPECT_FALSE(form->RadioButton2->Checked);

  // Selecting a selected radio from code runs nothing.
  Click(form->RadioButton1);
  PlayerKeys[0] = 'Y';
  form->RadioButton1->Checked = true;
  EXPECT_EQ(PlayerKeys[0], 'Y');
  Click(form->RadioButton12);
  ScreenSize = 1;
  form->RadioButton12->Checked = true;
  EXPECT_EQ(ScreenSize, 1);
}

TEST_F(OptionsTest, ShowingAChangedKeyClearsThatSidesStandardRadio) {
  form->Show();
  Click(form->RadioButton1);
  Click(form->RadioButton2);
  form->OKBtn->Click();
  PlayerKeys[9] = 'L';
  form->Show();
  EXPECT_TRUE(form->RadioButton1->Checked);  // its entries did not change
  EXPECT_FALSE(form->RadioButton2->Checked);
}

TEST_F(OptionsTest, TheFirstEntryTurnsArrowUpIntoAWhenLeft) {
  form->Show();
  Type(form->Edit1, '1');
  Type(form->Edit2, '1');
  form->Edit1->OnExit();
  EXPECT_EQ(form->Edit1->Text(), "A");
  EXPECT_FALSE(form->Edit2->OnExit);  // the other entries keep what they hold
  EXPECT_EQ(form->Edit2->Text(), "1");
}

TEST_F(OptionsTest, ACodeOutsideTheTableShowsItsLowByte) {
  PlayerKeys[0] = 0x0141;
  PlayerKeys[1] = 0xC0;
  form->Show();
  EXPECT_EQ(form->Edit1->Text(), "A");
  EXPECT_EQ(form->Edit2->Text(), "\xC3\x80");
}

TEST_F(OptionsTest, TheStandardButtonKeepsTheSoundLock) {
  struct Case {
    int soundSwitchable;
    Flag soundAfter;
  };
  for (const Case c : {Case{1, 1}, Case{0, 0}}) {
    SoundSwitchable = c.soundSwitchable;
    form->Show();
    form->BitBtn1->Click();
    const Values standard{c.soundAfter, 1, 0, 2, 2, {65, 90, 67, 88, 32, 38, 40, 39, 37, 13}};
    EXPECT_EQ(Current(), standard) << c.soundSwitchable;
    EXPECT_EQ(EntryTexts(), "A,Z,C,X,6,1,2,3,4,5");
    EXPECT_EQ(form->RadioButton3->Checked(), c.soundAfter == 1);
    EXPECT_EQ(form->RadioButton5->Checked(), c.soundAfter == 0);
    EXPECT_TRUE(form->RadioButton11->Checked);
    EXPECT_TRUE(form->RadioButton7->Checked);
    EXPECT_TRUE(form->RadioButton4->Checked);
    EXPECT_TRUE(form->RadioButton9->Checked);
    EXPECT_TRUE(form->RadioButton1->Checked && form->RadioButton2->Checked);
    form->CancelBtn->Click();  // nothing was committed
    EXPECT_EQ(Current(), Start);
  }
}

TEST_F(OptionsTest, TextsFollowTheLanguageAndGermanKeepsItsArrangement) {
  Language = 4;  // no texts of its own: the stored ones stay
  form->Show();
  EXPECT_EQ(form->Caption(), " Options");
  EXPECT_EQ(form->GroupBox4->Caption(), " Choose level - army ");
  form->CancelBtnClick();

  Language = 5;
  form->Show();
  EXPECT_EQ(form->Caption(), "Zanbor - Einstellungen");
  EXPECT_EQ(form->Label3->Caption(), "Vergrößern");
  EXPECT_EQ(form->Label8->Caption(), "Vergrößern");
  EXPECT_EQ(form->CancelBtn->Caption(), "Abbrechen");
  EXPECT_EQ(form->GroupBox4->Hint(),
            " Erfahrene Spieler können schnell mit der Maus das Niveau und die\r"
            " Größe der Armeen wählen, wenn sie ein neues Spiel beginnen.");
  EXPECT_EQ(form->RadioButton9->Caption(), " 256");  // kept in every language
  form->CancelBtnClick();

  Language = 6;
  form->Show();
  EXPECT_EQ(form->Caption(), "Zanbor - Einstellungen");
  form->CancelBtnClick();

  Language = 1;
  form->Show();
  EXPECT_EQ(form->Caption(), "Zanbor - Options");
  EXPECT_EQ(form->Label11->Caption(), "Arrow-up=1");
  EXPECT_EQ(form->CancelBtn->Caption(), "Cancel");
  // The sound box stays at the left and the colour box at the right.
  EXPECT_EQ(form->GroupBox3->Left, 14);
  EXPECT_EQ(form->GroupBox3->Top, 100);
  EXPECT_EQ(form->GroupBox5->Left, 360);
  EXPECT_EQ(form->GroupBox5->Top, 152);
  EXPECT_EQ(form->Panel1->Width, 110);
  EXPECT_EQ(form->Bevel1->Width, 110);
  EXPECT_EQ(form->CancelBtn->Left, 148);
  EXPECT_EQ(form->CancelBtn->Width, 85);
  EXPECT_EQ(form->RadioButton10->Width, 112);
}

TEST_F(OptionsTest, HelpOpensTheOptionsContext) {
  form->Show();
  form->HelpBtn->Click();
  EXPECT_EQ(helps, std::vector<int>{5});
  EXPECT_TRUE(form->Visible);
}

// Leaving the program while the dialog is open must not write what the radios last set.
TEST_F(OptionsTest, WhileShownTheMainWindowStaysOpenAndLeavingGivesTheBackupBack) {
  form->Show();
  Click(form->RadioButton13);
  Click(form->RadioButton2);
  mainWindow->HandleCloseRequest();
  EXPECT_EQ(mainCloses, 0);
  form->GiveBackOnExit();
  EXPECT_EQ(Current(), Start);

  Click(form->RadioButton12);  // 13 still shows as selected: pick another size
  form->OKBtn->Click();
  form->GiveBackOnExit();  // hidden: what OK committed stays
  EXPECT_EQ(ScreenSize, 3);
  mainWindow->HandleCloseRequest();
  EXPECT_EQ(mainCloses, 1);
}
