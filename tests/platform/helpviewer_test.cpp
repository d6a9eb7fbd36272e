// The help window and the five help files.
#include "platform/helpviewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

namespace {

// Kept in ascending order because the help files are expected to hold their anchors in this same
// order, which the loop over growing positions relies on.
const int kContexts[] = {0, 2, 3, 4, 5};
// The eighth character must exist and differ between names, since it becomes the name of the test
// instance: "ZANBOR_E.HLP" gives "E".
const char* const kHelpFiles[] = {"ZANBOR_E.HLP", "ZANBOR_S.HLP", "ZANBOR_N.HLP", "ZANBOR_D.HLP", "ZANBOR_F.HLP"};

QString AnchorName(int context) { return QStringLiteral("context-%1").arg(context); }

// Document position of the text that carries a named anchor, or -1.
int AnchorPosition(const QTextDocument& doc, const QString& name) {
  // Qt keeps an anchor as a property of the character format, so each block is searched fragment
  // by fragment and the first match wins.
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().anchorNames().contains(name)) return fragment.position();
    }
  }
  return -1;
}

// True when the anchor's line stands at the top of the view, or the view is scrolled to the end
// and the anchor's line is visible.
::testing::AssertionResult AnchorOnView(QTextBrowser& browser, const QString& name) {
  // The cursor rectangle is in viewport coordinates, so y 0 is the top of the view however far it
  // is scrolled. An anchor at y 3 passes anywhere; one at y 120 passes only with the bar at its
  // maximum and a viewport taller than 120, because the page can scroll no further up.
  const int position = AnchorPosition(*browser.document(), name);
  if (position < 0) return ::testing::AssertionFailure() << name.toStdString() << " not in the document";
  QTextCursor cursor(browser.document());
  cursor.setPosition(position);
  const int top = browser.cursorRect(cursor).top();
  const QScrollBar* bar = browser.verticalScrollBar();
  // A page that fits the view whole has 0 of 0 here and so counts as scrolled to the end.
  const bool atEnd = bar->value() == bar->maximum();
  if (std::abs(top) <= 4 || (atEnd && top >= 0 && top < browser.viewport()->height()))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name.toStdString() << " stands at y " << top << ", scroll "
                                       << bar->value() << " of " << bar->maximum();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // A failed ASSERT leaves only this function, which must return void for it; the caller goes on.
  // The QFile closes on return, so the bytes are on disk before a viewer reads them.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Each heading is followed by 150 paragraphs, so the second one lies well below the first screen
// and still has enough text after it to reach the top of the view. The letters outside ASCII in
// title and body show whether the page was decoded as UTF-8.
QByteArray LongDocument() {
  QByteArray html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Probe Größe</title></head><body>\n"
      "<h1><a name=\"context-0\"></a>First</h1>\n";
  for (int i = 0; i < 150; ++i) html += "<p>Line " + QByteArray::number(i) + " of the first part, año.</p>\n";
  html += "<h1><a name=\"context-2\"></a>Second</h1>\n";
  for (int i = 0; i < 150; ++i) html += "<p>Line " + QByteArray::number(i) + " of the second part.</p>\n";
  html += "</body></html>\n";
  return html;
}

class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath("probe.HLP");
    WriteFile(path_, LongDocument());
  }
  // Members are destroyed in reverse order, so the viewer is gone before the temporary folder with
  // its file is removed.
  QTemporaryDir dir_;
  QString path_;
  QtHelpViewer viewer_;
};

TEST_F(HelpViewerTest, OpensAtTheAnchorAndReusesItsWindow) {
  ASSERT_TRUE(viewer_.ShowHelp(path_.toStdString(), 2));
  // Both pointers are fetched once and used through all later requests, so the test depends on the
  // viewer keeping the same window and browser.
  QWidget* window = viewer_.Window();
  QTextBrowser* browser = viewer_.Browser();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Probe Größe"));
  EXPECT_EQ(browser->source().toLocalFile(), QFileInfo(path_).absoluteFilePath());
  EXPECT_EQ(browser->source().fragment(), QStringLiteral("context-2"));
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(AnchorOnView(*browser, AnchorName(2)));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("año")));

  // Back to the first context in the same window; then the second again after scrolling away.
  const int secondTop = browser->verticalScrollBar()->value();
  ASSERT_TRUE(viewer_.ShowHelp(path_.toStdString(), 0));
  EXPECT_EQ(viewer_.Window(), window);
  EXPECT_LT(browser->verticalScrollBar()->value(), secondTop);
  EXPECT_TRUE(AnchorOnView(*browser, AnchorName(0)));
  ASSERT_TRUE(viewer_.ShowHelp(path_.toStdString(), 2));
  // Only the scroll bar moves; the browser's source still names context-2. The next request
  // therefore asks for the page and anchor already set, and must scroll all the same.
  browser->verticalScrollBar()->setValue(0);
  ASSERT_TRUE(viewer_.ShowHelp(path_.toStdString(), 2));
  EXPECT_TRUE(AnchorOnView(*browser, AnchorName(2)));

  // A closed window comes back on the next request.
  window->close();
  EXPECT_FALSE(window->isVisible());
  ASSERT_TRUE(viewer_.ShowHelp(path_.toStdString(), 0));
  EXPECT_TRUE(window->isVisible());
  // With this attribute off, Qt leaves the help window out when it decides whether the last window
  // has closed and the application should quit.
  EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(HelpViewerTest, RelativePathIsTakenFromTheCurrentDirectory) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  // The result is stored rather than asserted at once, since a failing ASSERT would return before
  // the old current directory is restored and later tests would run in the wrong one.
  const bool shown = viewer_.ShowHelp("probe.HLP", 2);
  QDir::setCurrent(before);
  ASSERT_TRUE(shown);
  EXPECT_EQ(viewer_.Browser()->source().toLocalFile(), QFileInfo(path_).absoluteFilePath());
}

TEST_F(HelpViewerTest, UnreadableFileIsReportedInTheWindowWithoutWaiting) {
  const struct {
    std::string file;
  } cases[] = {{dir_.filePath("MISSING.HLP").toStdString()}, {dir_.path().toStdString()}, {""},
               {dir_.filePath("EMPTY.HLP").toStdString()}};
  // The table above holds only the path; the file is made here. It exists and can be opened but
  // has no bytes, and must be reported like the missing one.
  WriteFile(dir_.filePath("EMPTY.HLP"), QByteArray());
  for (const auto& c : cases) {
    EXPECT_FALSE(viewer_.ShowHelp(c.file, 0)) << c.file;
    ASSERT_NE(viewer_.Window(), nullptr);
    EXPECT_TRUE(viewer_.Window()->isVisible());
    EXPECT_TRUE(viewer_.Browser()->toPlainText().contains("cannot be opened")) << c.file;
  }
  // A readable file afterwards shows its page again.
  ASSERT_TRUE(viewer_.ShowHelp(path_.toStdString(), 2));
  EXPECT_FALSE(viewer_.Browser()->toPlainText().contains("cannot be opened"));
}

TEST_F(HelpViewerTest, EscapeClosesTheWindow) {
  ASSERT_TRUE(viewer_.ShowHelp(path_.toStdString(), 0));
  // The key goes to the browser, not to the window around it, so Escape has to work while the text
  // has the focus.
  QTest::keyClick(viewer_.Browser(), Qt::Key_Escape);
  EXPECT_FALSE(viewer_.Window()->isVisible());
  ASSERT_TRUE(viewer_.ShowHelp(path_.toStdString(), 2));  // and it opens again
  EXPECT_TRUE(viewer_.Window()->isVisible());
}

TEST(HelpViewerInstance, IsOneViewer) {
  EXPECT_EQ(&QtHelpViewerInstance(), &QtHelpViewerInstance());
  EXPECT_NE(dynamic_cast<QtHelpViewer*>(&QtHelpViewerInstance()), nullptr);
}

// The source folder's help/, found by walking up from the current directory or the test program.
QString FindHelpFolder() {
  for (const QString& start : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
    QDir dir(start);
    // The start folder itself is tried before its parents: from /a/build/tests the order is that
    // folder, /a/build, /a, then the root, where cdUp() fails and the next start is taken.
    do {
      if (QFileInfo::exists(dir.filePath("help/ZANBOR_E.HLP"))) return dir.filePath("help");
    } while (dir.cdUp());
  }
  return {};
}

class HelpFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpFileTest, IsUtf8HtmlWithEachContextOnce) {
  const QString folder = FindHelpFolder();
  ASSERT_FALSE(folder.isEmpty()) << "help/ZANBOR_E.HLP not found above " << QDir::currentPath().toStdString();
  QFile f(QDir(folder).filePath(GetParam()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << GetParam();
  const QByteArray bytes = f.readAll();

  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  // The decoder reports errors only for what it has already converted, so this check has to follow
  // the decoding.
  ASSERT_FALSE(utf8.hasError()) << GetParam() << " is not valid UTF-8";

  for (int context : kContexts) {
    // The closing quote is part of the search, so context-2 would not be counted inside
    // context-20.
    const QString attribute = QStringLiteral("name=\"%1\"").arg(AnchorName(context));
    EXPECT_EQ(text.count(attribute), 1) << GetParam() << ": " << attribute.toStdString();
  }
  // Self-contained: nothing to run and nothing to fetch.
  for (const char* banned : {"<script", "src=", "<link", "http:", "https:", "<iframe", "<object"})
    EXPECT_FALSE(text.contains(QLatin1String(banned), Qt::CaseInsensitive)) << GetParam() << ": " << banned;

  QTextDocument doc;
  doc.setHtml(text);
  EXPECT_FALSE(doc.metaInformation(QTextDocument::DocumentTitle).trimmed().isEmpty()) << GetParam();
  // Starting at -1 also catches a missing anchor, whose position is -1 and so never greater than
  // the one before.
  int previous = -1;
  for (int context : kContexts) {
    const int position = AnchorPosition(doc, AnchorName(context));
    EXPECT_GT(position, previous) << GetParam() << ": " << AnchorName(context).toStdString();
    previous = position;
  }
}

TEST_P(HelpFileTest, OpensInTheViewerAtEveryContext) {
  const QString folder = FindHelpFolder();
  ASSERT_FALSE(folder.isEmpty());
  const std::string path = QDir(folder).filePath(GetParam()).toStdString();
  // One viewer serves all contexts, so those after the first are reached in a window that already
  // shows the file.
  QtHelpViewer viewer;
  for (int context : kContexts) {
    ASSERT_TRUE(viewer.ShowHelp(path, context)) << GetParam();
    QTextBrowser& browser = *viewer.Browser();
    EXPECT_TRUE(AnchorOnView(browser, AnchorName(context))) << GetParam();
    EXPECT_EQ(viewer.Window()->windowTitle(), browser.documentTitle());
    const QString plain = browser.toPlainText();
    // Read with the wrong encoding, UTF-8 letters turn into pairs starting with 'Ã'.
    EXPECT_FALSE(plain.contains(QChar(0xFFFD)) || plain.contains(QChar(0xC3))) << GetParam();
  }
  // The last context must need scrolling; otherwise a page short enough to fit the view would pass
  // the anchor checks without moving.
  EXPECT_GT(viewer.Browser()->verticalScrollBar()->value(), 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, HelpFileTest, ::testing::ValuesIn(kHelpFiles),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).substr(7, 1);
                         });

}  // namespace
