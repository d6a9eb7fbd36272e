#pragma once
// Random battles for the property and soak tests: rows of even blocks from each army's back with at
// least one row holding both armies, both cannons on the front of a random row of their army, the
// four cannon timers ticked as the window system would, and a drain that quiets the pump after a
// battle. Derived fixtures may pass every scheduled action through a check of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "battle/computer.h"
#include "battle/grid.h"
#include "battle/state.h"
#include "battle/battle_view.h"
#include "battle/cannon.h"
#include "platform/application.h"
#include "platform/rtl.h"
#include "shot_support.h"

// The sizes a random battle is drawn from.
struct RandomBattleSizes {
  int maxPairsPerRow;  // columns an army = 2 * (1 .. this)
  int minRows, maxRows;
  int minLevel, maxLevel;
};

class RandomBattleFixture : public ShotFixture {
 protected:
  void RandomBattle(std::mt19937& rng, int mode, const RandomBattleSizes& sizes) {
    const int n = 2 * std::uniform_int_distribution<int>(1, sizes.maxPairsPerRow)(rng);
    const int rows = std::uniform_int_distribution<int>(sizes.minRows, sizes.maxRows)(rng);
    std::uniform_int_distribution<int> pairs(0, n / 2), number(1, 9);
    std::vector<std::vector<int>> cells(rows, std::vector<int>(2 * n, 0));
    const int shared = std::uniform_int_distribution<int>(0, rows - 1)(rng);
    for (int r = 0; r < rows; ++r) {
      const int l = r == shared ? std::max(1, pairs(rng)) : pairs(rng);
      const int k = r == shared ? std::max(1, pairs(rng)) : pairs(rng);
      for (int i = 0; i < 2 * l; ++i) cells[r][i] = number(rng);
      for (int i = 0; i < 2 * k; ++i) cells[r][2 * n - 1 - i] = number(rng);
    }
    Start(cells, std::uniform_int_distribution<int>(sizes.minLevel, sizes.maxLevel)(rng), mode);
    ComputerDelay = ComputerDelayForLevel(Level);
    view.noticeShown = false;
    view.shotShown[0] = view.shotShown[1] = false;
    for (int side : {1, 2}) {
      std::vector<int> candidates;
      for (int r = 1; r <= Rows; ++r)
        if (side == 1 ? LeftRowHasSoldier(r) : RightRowHasSoldier(r)) candidates.push_back(r);
      PlaceCannon(side, candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(rng)]);
    }
    RandSeed = static_cast<std::uint32_t>(rng());
  }

  // Runs `action` once the fake clock reaches `at`.
  virtual void Schedule(std::uint32_t at, std::function<void()> action) { fakes->pump.At(at, std::move(action)); }

  // Ticks the timers every 10 ms until tickUntil.
  void StartTicks(std::uint32_t until) {
    tickUntil = until;
    Schedule(fakes->clock.now + 10, [this] { Tick(); });
  }

  void Tick() {
    for (int side : {1, 2})
      if (view.TimerRunning(side, BattleView::CannonTimer::Wait)) CannonWaitTick(side);
    for (int side : {1, 2})
      if (view.TimerRunning(side, BattleView::CannonTimer::Glide)) CannonGlideTick(side);
    if (fakes->clock.now < tickUntil) Schedule(fakes->clock.now + 10, [this] { Tick(); });
  }

  // Stops the battle and runs what is left, so that the next battle starts on a quiet pump.
  void Drain() {
    BattleStopped = 1;
    while (!fakes->pump.Idle()) {
      Application->ProcessMessages();
      Application->WaitForEvents(1000);
    }
    BattleStopped = 0;
    Paused = 0;
  }

  std::uint32_t tickUntil = 0;
};
