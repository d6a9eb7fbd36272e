#pragma once
// What the battle's rules show. The rules never touch a window: they tell the current view, which the
// battle screen is during a game (tests put a recording one in its place). Side 1 is left, 2 right.

class BattleView {
 public:
  enum class ShotPicture { Hit, Miss };
  enum class CannonTimer { Wait, Glide };  // the wait after a one-row move, the glide over empty rows

  virtual ~BattleView() = default;

  // The cells of the playing surface; a cannon of value 0 is drawn without a number.
  virtual void ShowSoldier(int value, int col, int row) = 0;
  virtual void ShowCannon(int value, int col, int row) = 0;
  virtual void ShowEmptyCell(int col, int row) = 0;

  // The score panels: both armies' sizes, one side's score.
  virtual void ShowArmySizes(int left, int right) = 0;
  virtual void ShowScore(int side, int score) = 0;

  // The flying shot: a picture shown or hidden, and moved to its place on the field.
  virtual void ShowShotPicture(ShotPicture picture, bool visible) = 0;
  virtual void MoveShotPicture(ShotPicture picture, int left, int top) = 0;

  // The regroup notice above the field in a red or blue frame; while it shows no key acts.
  virtual void ShowRegroupNotice(bool redFrame) = 0;
  virtual bool RegroupNoticeShown() const = 0;
  // The level above the field (LevelShown), which takes the notice's place.
  virtual void ShowLevelIndicator() = 0;

  // Starts or stops a cannon timer; a running one calls CannonWaitTick or CannonGlideTick.
  virtual void SetCannonTimer(int side, CannonTimer timer, bool running) = 0;
};

// The current view; one that shows nothing while none is set.
BattleView& View();
void SetBattleView(BattleView* view);
// Forgets the view when it is the current one (a view being freed).
void ReleaseBattleView(const BattleView* view);
