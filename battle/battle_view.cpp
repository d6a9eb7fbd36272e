/*
 * Holds the pointer to the current view, which it does not own, and lets View() fall back to a
 * view that does nothing, so the rules can call it without a null test.
 */
#include "battle/battle_view.h"

namespace {

class NoView : public BattleView {
 public:
  void ShowSoldier(int, int, int) override {}
  void ShowCannon(int, int, int) override {}
  void ShowEmptyCell(int, int) override {}
  void ShowArmySizes(int, int) override {}
  void ShowScore(int, int) override {}
  void ShowShotPicture(ShotPicture, bool) override {}
  void MoveShotPicture(ShotPicture, int, int) override {}
  void ShowRegroupNotice(bool) override {}
  bool RegroupNoticeShown() const override { return false; }
  void ShowLevelIndicator() override {}
  void SetCannonTimer(int, CannonTimer, bool) override {}
};

NoView noView;
BattleView* current = nullptr;

}  // namespace

BattleView& View() { return current ? *current : noView; }

void SetBattleView(BattleView* view) { current = view; }

// Freeing an old view after another was set leaves the newer one current.
void ReleaseBattleView(const BattleView* view) {
  if (current == view) current = nullptr;
}
