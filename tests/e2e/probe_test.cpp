/*
 * Takes one game from FormBegin through the level dialog to the end of a battle, printing at each
 * stage which forms show, which is active and what holds the keyboard focus. It compares nothing
 * itself; failures come from the driving class, when a step cannot be carried out.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>
#include <iostream>
#include "program.h"
#include "shell/firstsettings.h"
#include "shell/unitp.h"
#include "shell/unitbg.h"
#include "dialogs/unitl.h"
#include "battle/unitm.h"
#include "platform/widgets.h"

using namespace e2e;
static std::string Name(QWidget* w) { if (!w) return "null"; TControl* c = ControlOf(w); return std::string(w->metaObject()->className()) + (c ? " ctl" : ""); }
static void Dump(Program& p, const char* when) {
  std::cout << when << ": begin vis=" << FormBegin->Visible() << " P vis=" << FormP->Visible() << " P enabled=" << FormP->Enabled()
            << " active=" << (p.ActiveForm()==FormBegin?"Begin":p.ActiveForm()==FormP?"P":p.ActiveForm()==FormLevel?"Level":p.ActiveForm()?"other":"none")
            << " focus=" << Name(QApplication::focusWidget()) << std::endl;
}
TEST(Probe, Start) {
  Program p(FirstSettingsRecord());
  p.Start();
  Dump(p, "start");
  p.Click(FormBegin->Button3);
  Dump(p, "after proceed"); p.Activate(FormP); Dump(p, "after activate");
  p.Key(Qt::Key_1, Qt::AltModifier);
  Dump(p, "after alt1");
  std::cout << "level vis " << FormLevel->Visible() << " edit1 " << FormLevel->Edit1->Text() << " focus is edit1 " << (QApplication::focusWidget()==FormLevel->Edit1->Widget()) << std::endl;
  // Each entry is emptied before its new number goes in, and Return carries on to the next; the
  // second gets two Backspaces, enough for two old digits.
  p.Key(Qt::Key_Backspace); p.Type("3"); p.Key(Qt::Key_Return);
  p.Key(Qt::Key_Backspace); p.Key(Qt::Key_Backspace); p.Type("4"); p.Key(Qt::Key_Return);
  p.Key(Qt::Key_Backspace); p.Type("2"); p.Key(Qt::Key_Return);
  std::cout << "Level " << Level << " Rows " << Rows << " cols " << ColumnsPerArmy << " FormM " << (FormM!=nullptr) << std::endl;
  if (FormM) std::cout << "FormM vis " << FormM->Visible() << " focus memo " << (QApplication::focusWidget()==FormM->Memo1->Widget()) << " focus " << Name(QApplication::focusWidget()) << std::endl;
  Dump(p, "battle");
  p.Menu("Language"); 
  // 600,000 ms is ten minutes on the fake clock, so a battle still undecided by then ends the wait
  // with false.
  bool ok = p.RunUntil([]{ return GameOverShown == 1; }, 600000);
  std::cout << "gameover " << ok << std::endl;
}
