// Start-up's home on real folders: an installed layout in a temporary root
// with the teacher's documents beside it, and the portable one as before.
#include "app/TForm1.h"
#include "home/ProgramHome.h"
#include "platform/Folders.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace home;

// Name of the sample file in the source tree's data folder; the fixture ships it into the share
// data folder, and the tests look for its copy in the teacher's data folder.
const char kSample[] = "さくら_漢字書字_休森花校学雨_25-0401-0930.txt";

// Lays out an installed program under a temporary root: usr/bin holds no traces, the traces and
// the sample sit under usr/share/kanjilesson, and home/Documents is left for OpenProgramHome to
// make.
class InstalledHome : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir root(dir.path());
    root.mkpath(QStringLiteral("usr/bin"));
    root.mkpath(QStringLiteral("usr/share/kanjilesson/traces"));
    root.mkpath(QStringLiteral("usr/share/kanjilesson/data"));
    // Only these two trace files are copied into the share traces folder; the window test reads
    // its grade list from them.
    for (const char* name : {"小学校漢字.csv", "KDic.txt"})
      QFile::copy(SourcePath(QStringLiteral("traces/") + QString::fromUtf8(name)),
                  Root(QStringLiteral("usr/share/kanjilesson/traces/") + QString::fromUtf8(name)));
    QFile::copy(SourcePath(QStringLiteral("data/") + QString::fromUtf8(kSample)), Shipped());
  }
  // Passes an empty folder to SetProgramFolder after each test, so a folder set during one test
  // does not carry into the next.
  void TearDown() override { SetProgramFolder(QString()); }

  QString Root(const QString& relative) const { return dir.path() + '/' + relative; }
  QString Shipped() const { return Root(QStringLiteral("usr/share/kanjilesson/data/") + QString::fromUtf8(kSample)); }
  QString Teacher(const QString& relative) const {
    return Root(QStringLiteral("home/Documents/漢字の読み書き/") + relative);
  }
  // Starts up as if run from usr/bin, with home/Documents as the user's documents folder; on
  // failure it returns no folders and the reason lands in tp.dialogs.errors.
  std::optional<ProgramFolders> Open() {
    return OpenProgramHome(tp.dialogs, Root(QStringLiteral("usr/bin")), Root(QStringLiteral("home/Documents")));
  }
  // A missing or unreadable file reads as an empty array.
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir;
  TestPlatform tp;
};

TEST_F(InstalledHome, FirstStartMakesTheTeachersFoldersWithTheSample) {
  const auto folders = Open();
  ASSERT_TRUE(folders);
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_EQ(folders->traces, Root(QStringLiteral("usr/share/kanjilesson/traces/")));
  EXPECT_EQ(folders->data, Teacher(QStringLiteral("data/")));
  EXPECT_EQ(folders->results, Teacher(QStringLiteral("結果/")));
  EXPECT_TRUE(QFileInfo(Teacher(QStringLiteral("結果"))).isDir());
  EXPECT_EQ(Bytes(Teacher(QStringLiteral("data/")) + QString::fromUtf8(kSample)), Bytes(Shipped()));
  // Without this check, two missing files would also compare equal above, since Bytes gives both
  // as empty.
  EXPECT_FALSE(Bytes(Shipped()).isEmpty());
}

// An edited sample and a result file survive a second start, and a sample the teacher deleted is
// not copied back by a third.
TEST_F(InstalledHome, LaterStartsOverwriteNothingAndBringNothingBack) {
  ASSERT_TRUE(Open());
  const QString sample = Teacher(QStringLiteral("data/")) + QString::fromUtf8(kSample);
  QFile edited(sample);
  ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
  edited.write("edited by the teacher\r\n");
  edited.close();
  QFile result(Teacher(QStringLiteral("結果/r.txt")));
  ASSERT_TRUE(result.open(QIODevice::WriteOnly));
  result.write("kept\r\n");
  result.close();

  ASSERT_TRUE(Open());
  EXPECT_EQ(Bytes(sample), QByteArray("edited by the teacher\r\n"));
  EXPECT_EQ(Bytes(Teacher(QStringLiteral("結果/r.txt"))), QByteArray("kept\r\n"));

  QFile::remove(sample);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(QFileInfo::exists(sample));
  EXPECT_TRUE(tp.dialogs.errors.empty());
}

// With no traces beside the executable or in the share folder, start-up stops with one error that
// lists both places, and it makes no documents folder.
TEST_F(InstalledHome, NoTracesAnywhereShowsOneMessageNamingThePlacesLooked) {
  QDir(Root(QStringLiteral("usr/share/kanjilesson/traces"))).removeRecursively();
  EXPECT_FALSE(Open());
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  const QString message = tp.dialogs.errors[0];
  EXPECT_TRUE(message.contains(Root(QStringLiteral("usr/bin/traces/")))) << message.toStdString();
  EXPECT_TRUE(message.contains(Root(QStringLiteral("usr/share/kanjilesson/traces/")))) << message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Root(QStringLiteral("home/Documents"))));
}

// A plain file named home keeps the documents folders from being made; the one error begins with
// the folder label and the data folder that could not be made.
TEST_F(InstalledHome, DocumentsThatCannotBeMadeEndTheStartWithTheFolderNamed) {
  QFile blocker(Root(QStringLiteral("home")));  // a file where the folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(Open());
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(tp.dialogs.errors[0].startsWith(QStringLiteral("フォルダー ") + Teacher(QStringLiteral("data/"))))
      << tp.dialogs.errors[0].toStdString();
}

// The window built on these folders reads its grade list from the share traces, opens and writes
// registrations in the teacher's data folder, and opens responses in 結果.
TEST_F(InstalledHome, TheWindowReadsTheSharedTracesAndOpensAndWritesInTheDocuments) {
  const auto folders = Open();
  ASSERT_TRUE(folders);
  SetProgramFolders(*folders);
  TForm1 form(tp.platform);
  EXPECT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors.front().toStdString();
  EXPECT_GT(form.GradeList[0]->count(), 0);  // the catalogue came from the share folder

  // The scripted open dialog hands back this file, and it records the folder it was opened in
  // under openFolders.
  tp.dialogs.files.push_back(Teacher(QStringLiteral("data/")) + QString::fromUtf8(kSample));
  form.BitBtn9Click();
  EXPECT_EQ(tp.dialogs.openFolders, std::vector<QString>{Teacher(QStringLiteral("data/"))});
  EXPECT_EQ(form.RegistrationLoaded, 1);
  form.Button12Click();  // records the loaded registration again, under today's stamp
  // The shipped sample plus the newly recorded registration.
  EXPECT_EQ(QDir(Teacher(QStringLiteral("data"))).entryList(QDir::Files).size(), 2);

  form.Button6Click();  // 反応読込, cancelled
  // No file is queued for this dialog; only the folder it opened in is checked.
  ASSERT_EQ(tp.dialogs.openFolders.size(), 2u);
  EXPECT_EQ(tp.dialogs.openFolders[1], Teacher(QStringLiteral("結果/")));
}

// With traces beside the executable, every folder stays beside it, and the documents path is
// neither used nor made.
TEST(PortableHome, TracesBesideTheExecutableKeepEveryFolderThere) {
  TempHome home;
  TestPlatform tp;
  const auto folders = OpenProgramHome(tp.dialogs, home.Path(QString()), QStringLiteral("/nonexistent/Documents"));
  ASSERT_TRUE(folders);
  EXPECT_EQ(folders->home, home.Path(QString()));
  EXPECT_EQ(folders->data, home.Path(QStringLiteral("data/")));
  EXPECT_EQ(folders->results, home.Path(QStringLiteral("結果/")));
  EXPECT_EQ(folders->traces, home.Path(QStringLiteral("traces/")));
  EXPECT_TRUE(home.Files(QStringLiteral("data")).isEmpty());  // nothing made or copied
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/nonexistent")));
}

}  // namespace
