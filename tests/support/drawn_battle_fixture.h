#pragma once
// A battle drawn on the battle screen as the set-up draws it, for the cannon and regroup cases: 256
// colours, sound on, no shot in flight and no cannon wait or glide left over from an earlier case.
#include <string>
#include <vector>

#include "battle/cannon.h"
#include "battle/grid.h"
#include "battle/state.h"
#include "support/battle_fixture.h"
#include "support/battle_script.h"

class DrawnBattleFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    ColorMode = 2;
    SoundOn = 1;
    ShotDepth = 0;
    ResetCannonMoves();
  }
  void TearDown() override {
    BattleStopped = 0;
    ResetCannonMoves();
    BattleFixture::TearDown();
  }

  // The field of Field(rows) with every cell drawn, soldiers and empty cells; no cannon drawn.
  void DrawnField(const std::vector<std::string>& rows, int mode = 4) {
    Battle(Field(rows), 1, mode);
    for (int c = 1; c <= 2 * ColumnsPerArmy; ++c)
      for (int r = 1; r <= Rows; ++r) {
        if (ArmyGrid[c][r] != 0)
          DrawSoldier(ArmyGrid[c][r], c, r);
        else
          DrawEmptyCell(c, r);
      }
  }

  const std::vector<Tone>& Tones() const { return fakes->tones.beeps; }
};
