/*
 * Passes the battle's requests on to hooks in one shared object, testing each hook first because
 * calling an empty std::function throws; the window bounds have a fallback.
 */
#include "battle/handover.h"

#include "platform/application.h"

BattleHandover Handover;

void HandOverShowHighScores() {
  if (Handover.ShowHighScores) Handover.ShowHighScores();
}

void HandOverEnableMainWindow() {
  if (Handover.EnableMainWindow) Handover.EnableMainWindow();
}

void HandOverShowHelp(int context) {
  if (Handover.ShowHelp) Handover.ShowHelp(context);
}

WindowBounds HandOverMainWindowBounds() {
  if (Handover.MainWindowBounds) return Handover.MainWindowBounds();
  return {0, 0, Screen->Width(), Screen->Height()};
}
