// What only Windows does to the program's files: a file another program
// holds open (a results file open in Excel) cannot be replaced, and a
// read-only file cannot be renamed over. Either way the write fails as a
// full disk does on Linux (see the fault tests there): the earlier file
// stays byte for byte, no temporary file is left, the error is raised.
// Also: the Japanese UI font is one the system has.
#include "platform/Errors.h"
#include "platform/StringList.h"
#include "platform/UiFont.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <gtest/gtest.h>

#include <windows.h>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

std::wstring Native(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// Holds a file open as another program would, sharing only reading.
class HeldOpen {
 public:
  explicit HeldOpen(const QString& path)
      : handle_(::CreateFileW(Native(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

struct Obstacle {
  const char* name;
  enum Kind { HeldOpenByAnotherProgram, ReadOnly } kind;
};

void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.name; }

class ReplaceFails : public ::testing::TestWithParam<Obstacle> {};

TEST_P(ReplaceFails, KeepsTheEarlierFileAndLeavesNoTemporaryFile) {
  TempHome home;
  const QString name = U("結果/さくら_漢字読み書き_26-0105-0930.txt");
  const QByteArray earlier("earlier\r\n");
  home.Write(name, earlier);
  const QString path = home.Path(name);

  std::unique_ptr<HeldOpen> held;
  if (GetParam().kind == Obstacle::HeldOpenByAnotherProgram) {
    held = std::make_unique<HeldOpen>(path);
    ASSERT_TRUE(held->IsOpen());
  } else {
    ASSERT_TRUE(::SetFileAttributesW(Native(path).c_str(), FILE_ATTRIBUTE_READONLY));
  }

  TStringList list;
  list.Add(Ansi("さくら"));
  list.Add("1");
  EXPECT_THROW(list.SaveToFile(path), EFCreateError);

  held.reset();
  ::SetFileAttributesW(Native(path).c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(home.Read(name), earlier);
  EXPECT_EQ(home.Files(U("結果")), QStringList{U("さくら_漢字読み書き_26-0105-0930.txt")});

  // Once the other program lets go, the same write succeeds.
  list.SaveToFile(path);
  EXPECT_EQ(home.Read(name), QByteArray("\x82\xB3\x82\xAD\x82\xE7\r\n1\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Windows, ReplaceFails,
                         ::testing::Values(Obstacle{"held_open", Obstacle::HeldOpenByAnotherProgram},
                                           Obstacle{"read_only", Obstacle::ReadOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowsFont, IsAJapaneseFontTheSystemHas) {
  const QString family = JapaneseFontFamily();
  EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive)) << family.toStdString();
  EXPECT_TRUE(QFontDatabase::families(QFontDatabase::Japanese).contains(family, Qt::CaseInsensitive));
}

}  // namespace
