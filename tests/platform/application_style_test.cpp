#include "platform/application_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "platform/application.h"

namespace {

// The overflow arrows are made late, but they are the toolkit's own once drawn; every other icon is
// the toolkit's at once.
TEST(ApplicationStyle, IconsAreTheToolkitsOwn) {
  InitPlatform();
  UseApplicationStyle();  // a second time changes nothing
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
  for (QStyle::StandardPixmap icon : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                      QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning,
                                      QStyle::SP_MessageBoxQuestion, QStyle::SP_TitleBarCloseButton}) {
    const QIcon ours = QApplication::style()->standardIcon(icon);
    const QIcon theirs = plain->standardIcon(icon);
    EXPECT_FALSE(ours.isNull()) << icon;
    for (int size : {8, 16, 32}) {
      EXPECT_EQ(ours.actualSize(QSize(size, size)), theirs.actualSize(QSize(size, size))) << icon << " " << size;
      EXPECT_TRUE(ours.pixmap(size, size).toImage() == theirs.pixmap(size, size).toImage()) << icon << " " << size;
      EXPECT_TRUE(ours.pixmap(size, size, QIcon::Disabled).toImage() ==
                  theirs.pixmap(size, size, QIcon::Disabled).toImage())
          << icon << " " << size;
    }
  }
}

}  // namespace
