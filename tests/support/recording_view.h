#pragma once
// A battle view that records what the rules show, in place of the battle screen: every cell drawn
// (also painted on a surface of its own, as the screen paints it), the captions of the army sizes and
// scores, the shot pictures, the regroup notice, the level indicator and the cannon timers.
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_view.h"
#include "battle/cell_painting.h"
#include "platform/canvas.h"
#include "platform/rtl.h"

class RecordingView : public BattleView {
 public:
  enum class Kind { Soldier, Cannon, Empty };
  struct Cell {
    Kind kind;
    int value, col, row;  // value 0 for an empty cell
    bool operator==(const Cell&) const = default;
  };
  struct Place {
    int left, top;
    bool operator==(const Place&) const = default;
  };

  std::vector<Cell> cells;
  std::string armySize[3], score[3];  // the captions by side (1 left, 2 right)
  bool shotShown[2] = {false, false};  // by ShotPicture
  std::vector<Place> shotPlaces[2];
  bool noticeShown = false, redFrame = false;
  int notices = 0, levelIndicators = 0;
  bool timers[3][2] = {};  // by side and CannonTimer

  // A fresh surface of the playing field's size (the screen's playing surface starts white).
  void Resize(int width, int height) {
    surface_ = QImage(width, height, QImage::Format_RGB32);
    surface_.fill(Qt::white);
    canvas_ = std::make_unique<TCanvas>(&surface_);
  }
  TCanvas& Surface() {
    if (!canvas_) Resize(1, 1);
    return *canvas_;
  }
  const QImage& Bitmap() const { return surface_; }

  bool TimerRunning(int side, CannonTimer timer) const { return timers[side][static_cast<int>(timer)]; }
  bool ShotShown(ShotPicture picture) const { return shotShown[static_cast<int>(picture)]; }
  const std::vector<Place>& ShotPlaces(ShotPicture picture) const { return shotPlaces[static_cast<int>(picture)]; }

  void ShowSoldier(int value, int col, int row) override {
    cells.push_back({Kind::Soldier, value, col, row});
    PaintSoldier(Surface(), value, col, row);
  }
  void ShowCannon(int value, int col, int row) override {
    cells.push_back({Kind::Cannon, value, col, row});
    PaintCannon(Surface(), value, col, row);
  }
  void ShowEmptyCell(int col, int row) override {
    cells.push_back({Kind::Empty, 0, col, row});
    PaintEmptyCell(Surface(), col, row);
  }
  void ShowArmySizes(int left, int right) override {
    armySize[1] = IntToStr(left);
    armySize[2] = IntToStr(right);
  }
  void ShowScore(int side, int value) override { score[side] = IntToStr(value); }
  void ShowShotPicture(ShotPicture picture, bool visible) override { shotShown[static_cast<int>(picture)] = visible; }
  void MoveShotPicture(ShotPicture picture, int left, int top) override {
    shotPlaces[static_cast<int>(picture)].push_back({left, top});
  }
  void ShowRegroupNotice(bool red) override {
    noticeShown = true;
    redFrame = red;
    ++notices;
  }
  bool RegroupNoticeShown() const override { return noticeShown; }
  void ShowLevelIndicator() override {
    ++levelIndicators;
    noticeShown = false;
  }
  void SetCannonTimer(int side, CannonTimer timer, bool running) override {
    timers[side][static_cast<int>(timer)] = running;
  }

 private:
  QImage surface_;
  std::unique_ptr<TCanvas> canvas_;
};
