#pragma once
// A battle ready to play without the set-up screen: fake services, a grid filled from a picture of its
// rows, cannons on their fronts and the flags as a fresh battle has them. The rules show themselves on
// a recording view; a fixture that sets onScreen in its constructor gets the battle screen instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/battle_view.h"
#include "battle/state.h"
#include "platform/application.h"
#include "support/battle_invariants.h"
#include "support/fakes.h"
#include "support/recording_view.h"

class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlatform();
    fakes = std::make_unique<FakeServices>();
    RandSeed = 12345;
    if (onScreen) {
      FormM = new TFormM(Application);
      SetBattleView(FormM);
    } else {
      SetBattleView(&view);
    }
  }
  void TearDown() override {
    delete FormM;
    FormM = nullptr;
    ReleaseBattleView(&view);
    fakes.reset();
  }

  // rows: one vector per grid row, 2n values each, left army first; 0 is empty.
  void Battle(const std::vector<std::vector<int>>& rows, int level = 1, int mode = 4) {
    Rows = static_cast<int>(rows.size());
    ColumnsPerArmy = static_cast<int>(rows[0].size()) / 2;
    Level = LevelShown = StartLevel = level;
    GameMode = mode;
    CellWidth = CellHeight = 30;
    RightArmyEdge = (2 * ColumnsPerArmy) * CellWidth + 160;
    if (FormM) {
      FormM->Panel6->SetBounds(0, 0, RightArmyEdge + 2, Rows * CellHeight + 2);
      FormM->Image1->SetBounds(1, 1, RightArmyEdge, Rows * CellHeight);
    } else {
      view.Resize(RightArmyEdge, Rows * CellHeight);
    }
    for (int c = 0; c <= MaxColumns; ++c)
      for (int r = 0; r <= MaxRows; ++r) ArmyGrid[c][r] = 0;
    for (int r = 1; r <= Rows; ++r)
      for (int c = 1; c <= 2 * ColumnsPerArmy; ++c) ArmyGrid[c][r] = rows[r - 1][c - 1];
    LeftCannonRow = Round(Rows / 2.0);
    RightCannonRow = LeftCannonRow + 1;
    LeftCannonColumn = ColumnsPerArmy;
    RightCannonColumn = ColumnsPerArmy + 1;
    LeftReady = RightReady = 1;
    LeftLocked = RightLocked = 0;
    FaceOffSide = 0;
    LeftChangeAttempts = RightChangeAttempts = 0;
    LeftOnOneRow = RightOnOneRow = 0;
    LeftCannonMoving = RightCannonMoving = 0;
    ComputerForcing = 0;
    ComputerLoopCounter = 0;
    BattleStopped = 0;
    Paused = 0;
    MaxSoldierNumber = 15;
    LeftScore = RightScore = 0;
    LeftScoreValue = RightScoreValue = 0.0;
  }
  TPanel* Panel6() { return FormM->Panel6; }
  // The playing surface the cells are painted on.
  TCanvas& Surface() { return FormM ? *FormM->Image1->Canvas() : view.Surface(); }
  const QImage& SurfaceBitmap() { return FormM ? (Surface(), *FormM->Image1->Bitmap()) : view.Bitmap(); }

  // Puts a cannon (1 left, 2 right) on the front soldier of a row; column 0 when the row holds none.
  static void PlaceCannon(int side, int row) {
    (side == 1 ? LeftCannonRow : RightCannonRow) = row;
    (side == 1 ? LeftCannonColumn : RightCannonColumn) = ArmyFront(side, row);
  }

  bool onScreen = false;
  RecordingView view;
  std::unique_ptr<FakeServices> fakes;
};

// The same battle shown on the battle screen, for the cases about what the screen shows.
class BattleScreenFixture : public BattleFixture {
 protected:
  BattleScreenFixture() { onScreen = true; }
};
