// はい on the question at closing writes the results file; when that write
// fails under the window (a full disk, a broken device), the error is
// shown, the program stays open with its sets, and nothing half-written is
// left in 結果. The recovery record outside 結果 still holds the sets.
#include "FaultShim.h"
#include "recovery/LessonHome.h"

#include <QCloseEvent>
#include <QFile>
#include <cerrno>
#include <functional>

namespace {

struct CloseFault {
  const char* name;
  std::function<void()> inject;
};

void PrintTo(const CloseFault& f, std::ostream* os) { *os << f.name; }

const CloseFault kFaults[] = {
    {"DiskFullMidFile", [] { FaultShimFailWritesAfter(20, ENOSPC); }},
    {"DiskFullOnCreate", [] { FaultShimFailCreate(ENOSPC); }},
    {"SyncFails", [] { FaultShimFailSync(EIO); }},
    {"RenameFails", [] { FaultShimFailRename(EIO); FaultShimFailLink(EIO); }},
};

class CloseWriteFault : public LessonHome, public ::testing::WithParamInterface<CloseFault> {
 protected:
  ~CloseWriteFault() override { FaultShimReset(); }
};

TEST_P(CloseWriteFault, ShowsTheErrorAndStaysOpen) {
  form->show();
  KeepASet();
  tp.dialogs.threeWayAnswers = {IDialogs::Answer::Yes};
  FaultShimReset();
  FaultShimArm(QFile::encodeName(home.Path(U("結果"))).constData());
  GetParam().inject();

  form->Button1->click();  // もどる

  EXPECT_GT(FaultShimFailures(), 0);
  FaultShimReset();
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(tp.dialogs.errors[0].contains(U("結果/さくら_漢字読み書き_24-0305-1407.txt")))
      << tp.dialogs.errors[0].toStdString();
  EXPECT_TRUE(Results().isEmpty());  // no temporary file either
  EXPECT_EQ(KeeperOf(*form).Unwritten(), 1);
  EXPECT_EQ(Records().size(), 1);
  EXPECT_FALSE(tp.dialogs.messages.size() > 0 && tp.dialogs.messages.back() == U("結果を記録しました\n"));

  // The disk mended, はい again writes and ends.
  tp.dialogs.threeWayAnswers = {IDialogs::Answer::Yes};
  form->Button1->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(Results(), QStringList{U("さくら_漢字読み書き_24-0305-1407.txt")});
}

INSTANTIATE_TEST_SUITE_P(Faults, CloseWriteFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
