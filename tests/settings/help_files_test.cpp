/*
 * Checks that a help request opens the file for the current language at the requested context, and
 * that the files themselves contain those contexts. The first test puts a recording viewer in
 * place of the real one and steps the global language through a sequence; the second reads the
 * files from disk.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/application.h"
#include "settings/help_files.h"
#include "settings/shared_settings.h"

namespace {
class RecordingHelp : public IHelpViewer {
 public:
  std::string file;
  int context = -1;
  bool ShowHelp(const std::string& f, int c) override {
    file = f;
    context = c;
    return true;
  }
};

// Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole string is
// returned.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
}  // namespace

TEST(HelpStep, ChoosesTheFileByLanguageAndKeepsTheLastForOthers) {
  InitPlatform();
  RecordingHelp help;
  ServiceOverride<&Services::SetHelp, IHelpViewer> installed(&help);
  // The first step relies on no file being chosen yet: language 4 has none of its own and must
  // then get ZANBOR_E.HLP.
  Application->HelpFile.clear();
  // The order of the rows matters, as 4 after 3 keeps ZANBOR_N.HLP and 9 after 6 keeps
  // ZANBOR_F.HLP.
  const struct {
    int language, context;
    const char* file;
  } steps[] = {{4, 0, "ZANBOR_E.HLP"}, {1, 0, "ZANBOR_E.HLP"}, {2, 2, "ZANBOR_S.HLP"}, {3, 3, "ZANBOR_N.HLP"},
               {4, 4, "ZANBOR_N.HLP"}, {5, 5, "ZANBOR_D.HLP"}, {6, 3, "ZANBOR_F.HLP"}, {9, 2, "ZANBOR_F.HLP"}};
  const int saved = Language;
  for (const auto& s : steps) {
    Language = s.language;
    ShowHelpContext(s.context);
    EXPECT_EQ(BaseName(help.file), s.file) << "language " << s.language;
    EXPECT_EQ(help.context, s.context);
  }
  Language = saved;
}

TEST(HelpStep, TheFiveFilesLieBesideTheProgram) {
  // The test programs live one folder below the program itself.
  const QDir programDir(QCoreApplication::applicationDirPath() + "/..");
  ASSERT_TRUE(QFileInfo::exists(programDir.filePath("zanbor"))) << programDir.absolutePath().toStdString();
  for (int language : {1, 2, 3, 5, 6}) {
    QFile f(programDir.filePath(HelpFileForLanguage(language)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << HelpFileForLanguage(language);
    const QByteArray text = f.readAll();
    // The closing quote makes the number match exactly, so context-50 would not pass for
    // context-5.
    for (int context : {0, 2, 3, 4, 5})
      EXPECT_TRUE(text.contains(QByteArray("name=\"context-") + QByteArray::number(context) + "\""))
          << HelpFileForLanguage(language) << " context " << context;
  }
}
