#include "platform/application_style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <functional>
#include <optional>
#include <utility>

namespace {
// An icon that is the one `make` returns, made the first time it is drawn or measured.
class DeferredIcon : public QIconEngine {
 public:
  explicit DeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QIconEngine* clone() const override { return new DeferredIcon(*this); }

 private:
  QIcon& Icon() {
    if (!icon_) icon_ = make_();
    return *icon_;
  }
  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;
};

// Every menu bar asks for the arrow of its overflow button when it is made; the toolkit's icon for it
// is a picture file, and finding the reader for it loads every image-format plugin, a tenth of the
// start. The arrow is made when the button first needs it.
class ApplicationStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(icon, option, widget);
    return QIcon(new DeferredIcon([this, icon] { return QProxyStyle::standardIcon(icon, nullptr, nullptr); }));
  }
};
}  // namespace

void UseApplicationStyle() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (dynamic_cast<ApplicationStyle*>(QApplication::style())) return;
  QApplication::setStyle(new ApplicationStyle());
}
