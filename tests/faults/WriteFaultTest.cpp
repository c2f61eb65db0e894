// The three writers of the window ("一括記録", "書字記録", "結果の記録")
// pressed while the file system fails under them. Whatever fails, the
// earlier file of that name stays byte for byte, no temporary file is left
// behind, the error is reported, no success is announced and nothing is
// marked as recorded.
//
// Failures a full disk or a broken device would cause are injected by the
// fault shim (faultshim/FaultShim.h), linked into this program. Permission
// cases use real permissions; root ignores them, so when the tests run as
// root the shim refuses the same calls with EACCES, as the kernel does for
// an ordinary user.
#include "FaultShim.h"
#include "app/TForm1.h"
#include "lesson/CaseName.h"
#include "lesson/Registration.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <unistd.h>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// --- the writers -----------------------------------------------------------------

struct Writer {
  const char* name;
  const char* folder;    // where it writes, inside the program folder
  const char* fileName;  // what it writes there, with the test clock's stamp
  TButton* TForm1::*button;
  const char* success;   // its confirmation, or nullptr when it shows none
  void (*prepare)(TForm1&);
};

constexpr int kRecordPosition = 1;  // the question on screen for "書字記録"

void PrepareRegistration(TForm1& form) {
  FillRegistration(form, {kYama, kKawa, kKi});
}

void PrepareRecord(TForm1& form) {
  form.TaskType = 5;
  form.QuestionCount = 3;
  form.QuestionIndex = kRecordPosition + 1;
  form.QuestionAid[kRecordPosition] = Ansi("池");
  THandwriteBox& box = *form.WriteBox;
  box.StrokeCount = 3;
  for (int s = 0; s < box.StrokeCount; ++s) {
    box.PointCount[s] = 12;
    for (int j = 0; j < box.PointCount[s]; ++j) {
      box.StrokeX[s][j] = 40 + 25 * j;
      box.StrokeY[s][j] = 60 + 90 * s + j;
    }
  }
}

void PrepareResults(TForm1& form) {
  form.QuestionCount = 2;
  form.LogSetCount = 2;
  const int types[] = {1, 5};
  for (int s = 0; s < 2; ++s) {
    form.LogTaskType[s] = types[s];
    form.LogAidLevel[s] = s;
    form.LogQuestionCount[s] = 2;
    for (int j = 0; j < 2; ++j) {
      form.LogPrompt[s][j] = Ansi(j ? "川" : "山");
      form.LogAid[s][j] = Ansi(j ? "かわ" : "やま");
      form.LogScore[s][j] = 1 + j;
      form.LogWritingSaved[s][j] = j;
      form.LogWritingFile[s][j] = j ? Ansi("たろう_書字_川_24-0305-1400.txt") : "";
    }
  }
}

const Writer kRegistration{"Registration", "data", "たろう_漢字書字_山川木_24-0305-1407.txt",
                           &TForm1::Button12, nullptr, PrepareRegistration};
const Writer kRecord{"HandwritingRecord", "結果", "たろう_書字_池_24-0305-1407.txt",
                     &TForm1::Button9, "書字を記録しました\n", PrepareRecord};
const Writer kResults{"ResultsFile", "結果", "たろう_漢字読み書き_24-0305-1407.txt",
                      &TForm1::Button14, "結果を記録しました\n", PrepareResults};

// --- the faults ------------------------------------------------------------------

enum class Fault {
  None,               // the control row: the write succeeds
  ReadOnlyFolder,
  ReadOnlyTarget,
  FolderIsAFile,
  FolderMissing,
  TargetIsAFolder,
  DiskFullOnCreate,
  DiskFullAtFirstByte,
  DiskFullMidFile,
  DiskFullOnLastBytes,
  SyncFails,
  LinkFails,          // the finished temporary file cannot be given a name
  RenameFails,
};

struct FaultCase {
  Fault fault;
  const char* name;
};

const FaultCase kFaults[] = {
    {Fault::None, "NoFault"},
    {Fault::ReadOnlyFolder, "ReadOnlyFolder"},
    {Fault::ReadOnlyTarget, "ReadOnlyTarget"},
    {Fault::FolderIsAFile, "FolderReplacedByAFile"},
    {Fault::FolderMissing, "FolderMissing"},
    {Fault::TargetIsAFolder, "TargetIsAFolder"},
    {Fault::DiskFullOnCreate, "DiskFullOnCreate"},
    {Fault::DiskFullAtFirstByte, "DiskFullAtFirstByte"},
    {Fault::DiskFullMidFile, "DiskFullMidFile"},
    {Fault::DiskFullOnLastBytes, "DiskFullOnLastBytes"},
    {Fault::SyncFails, "SyncFails"},
    {Fault::LinkFails, "LinkFails"},
    {Fault::RenameFails, "RenameFails"},
};

void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }
void PrintTo(const FaultCase& f, std::ostream* os) { *os << f.name; }

using Case = std::tuple<Writer, FaultCase>;

struct CaseNames {
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
  }
};

const QByteArray kEarlier("earlier file, kept as it was\r\n");

bool RunningAsRoot() { return geteuid() == 0; }

// Every name in a folder, hidden ones included; empty when it is no folder.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

class WriteFault : public testing::TestWithParam<Case> {
 protected:
  WriteFault() {
    FaultShimReset();
    tp.dialogs.errors.clear();  // start-up without a catalogue reports its error
    tp.dialogs.messages.clear();
    form.Edit9->setText(U("たろう"));
    writer.prepare(form);
    form.WritingFile[kRecordPosition] = Ansi("earlier.txt");
  }

  ~WriteFault() override {
    FaultShimReset();
    QFile::setPermissions(FolderPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString Folder() const { return U(writer.folder); }
  QString FolderPath() const { return home.Path(Folder()); }
  QString Target() const { return Folder() + '/' + U(writer.fileName); }
  void Press() { (form.*writer.button)->click(); }

  // What the writer writes when nothing fails: learnt by pressing once,
  // then everything that press changed is put back.
  QByteArray FreshBytes() {
    Press();
    EXPECT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
    const QByteArray fresh = home.Read(Target());
    home.Remove(Target());
    tp.dialogs.messages.clear();
    form.WritingSaved[kRecordPosition] = 0;
    form.WritingFile[kRecordPosition] = Ansi("earlier.txt");
    return fresh;
  }

  // Sets up the fault; returns true when the shim takes part.
  bool Inject(Fault fault, qsizetype freshSize) {
    const QByteArray folder = QFile::encodeName(FolderPath());
    switch (fault) {
      case Fault::None:
        return false;
      case Fault::ReadOnlyFolder:
        QFile::setPermissions(FolderPath(), QFile::ReadOwner | QFile::ExeOwner);
        if (!RunningAsRoot()) return false;
        FaultShimArm(folder.constData());
        FaultShimFailCreate(EACCES);
        FaultShimFailLink(EACCES);
        FaultShimFailRename(EACCES);
        return true;
      case Fault::ReadOnlyTarget:
        QFile::setPermissions(home.Path(Target()), QFile::ReadOwner);
        if (!RunningAsRoot()) return false;
        FaultShimArm(folder.constData());
        FaultShimDenyWriteAccess(EACCES);
        return true;
      case Fault::FolderIsAFile:
        home.Remove(Folder());
        home.Write(Folder(), kEarlier);
        return false;
      case Fault::FolderMissing:
        home.Remove(Folder());
        return false;
      case Fault::TargetIsAFolder:
        home.Remove(Target());
        QDir().mkpath(home.Path(Target()));
        home.Write(Target() + U("/inside.txt"), kEarlier);
        return false;
      case Fault::DiskFullOnCreate:
        FaultShimArm(folder.constData());
        FaultShimFailCreate(ENOSPC);
        return true;
      case Fault::DiskFullAtFirstByte:
      case Fault::DiskFullMidFile:
      case Fault::DiskFullOnLastBytes: {
        const qsizetype room = fault == Fault::DiskFullAtFirstByte ? 0
                               : fault == Fault::DiskFullMidFile   ? freshSize / 2
                                                                   : freshSize - 10;
        FaultShimArm(folder.constData());
        FaultShimFailWritesAfter(room, ENOSPC);
        return true;
      }
      case Fault::SyncFails:
        FaultShimArm(folder.constData());
        FaultShimFailSync(EIO);
        return true;
      case Fault::LinkFails:
        FaultShimArm(folder.constData());
        FaultShimFailLink(EIO);
        return true;
      case Fault::RenameFails:
        FaultShimArm(folder.constData());
        FaultShimFailRename(EIO);
        return true;
    }
    return false;
  }

  const Writer& writer = std::get<0>(GetParam());
  const Fault fault = std::get<1>(GetParam()).fault;
  TestPlatform tp;
  TempHome home;
  TForm1 form{tp.platform};
};

TEST_P(WriteFault, KeepsTheEarlierFileReportsTheErrorAndMarksNothing) {
  const QByteArray fresh = FreshBytes();
  ASSERT_GT(fresh.size(), 40) << "too short to fail in the middle or at the end";
  ASSERT_FALSE(fresh.startsWith(kEarlier));
  home.Write(Target(), kEarlier);
  const int loaded = form.RegistrationLoaded;
  const int logSets = form.LogSetCount;

  const bool shim = Inject(fault, fresh.size());
  const QStringList homeBefore = Entries(home.Path(U(".")));
  const QStringList folderBefore = Entries(FolderPath());

  Press();
  const int injected = FaultShimFailures();
  FaultShimReset();
  QFile::setPermissions(FolderPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  EXPECT_EQ(form.RegistrationLoaded, loaded);
  EXPECT_EQ(form.LogSetCount, logSets);
  EXPECT_EQ(Entries(home.Path(U("."))), homeBefore);

  if (fault == Fault::None) {
    EXPECT_TRUE(tp.dialogs.errors.empty());
    EXPECT_EQ(home.Read(Target()).toStdString(), fresh.toStdString());
    EXPECT_EQ(Entries(FolderPath()), folderBefore);
    if (writer.success)
      EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{U(writer.success)});
    else
      EXPECT_TRUE(tp.dialogs.messages.empty());
    if (writer.button == &TForm1::Button9) {
      EXPECT_EQ(form.WritingSaved[kRecordPosition], 1);
      EXPECT_EQ(form.WritingFile[kRecordPosition], Ansi(writer.fileName));
    }
    return;
  }

  if (shim) EXPECT_GT(injected, 0) << "the fault shim did not stand in front of the C library";

  // The earlier state, byte for byte, and not one name more or less.
  EXPECT_EQ(Entries(FolderPath()), folderBefore);
  switch (fault) {
    case Fault::FolderIsAFile:
      EXPECT_EQ(home.Read(Folder()).toStdString(), kEarlier.toStdString());
      break;
    case Fault::FolderMissing:
      EXPECT_FALSE(home.Exists(Folder()));  // the program never makes its folders
      break;
    case Fault::TargetIsAFolder:
      EXPECT_TRUE(QFileInfo(home.Path(Target())).isDir());
      EXPECT_EQ(home.Read(Target() + U("/inside.txt")).toStdString(), kEarlier.toStdString());
      break;
    default:
      EXPECT_EQ(home.Read(Target()).toStdString(), kEarlier.toStdString());
  }

  // Reported through the guard, once, naming the file; nothing announced.
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(tp.dialogs.errors[0].contains(U(writer.fileName))) << tp.dialogs.errors[0].toStdString();
  EXPECT_TRUE(tp.dialogs.messages.empty());
  EXPECT_EQ(form.WritingSaved[kRecordPosition], 0);
  EXPECT_EQ(form.WritingFile[kRecordPosition], Ansi("earlier.txt"));
}

INSTANTIATE_TEST_SUITE_P(Table, WriteFault,
                         testing::Combine(testing::Values(kRegistration, kRecord, kResults),
                                          testing::ValuesIn(kFaults)),
                         CaseNames());

}  // namespace
