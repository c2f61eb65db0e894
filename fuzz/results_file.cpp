// Results files read back for the progress view: any bytes give either the
// contents or a reason, never a crash; what is read lies within what the
// program can log; reading the bytes and reading their lines agree. The
// input taken as a file name must not break the name rule either.
#include "FuzzInput.h"

#include "progress/core/ResultsFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = FuzzBytes(data, size);
  const progress::ResultsFileParse parse = progress::ParseResultsFile(bytes);
  FUZZ_CHECK(parse.Ok() == parse.failure.isEmpty());
  if (parse.Ok()) {
    const progress::ResultsFileContents& contents = *parse.contents;
    FUZZ_CHECK(contents.sets.size() <= 30);
    for (const progress::RecordedSet& set : contents.sets) {
      FUZZ_CHECK(set.taskType >= 0 && set.taskType <= progress::kTaskTypeCount);
      FUZZ_CHECK(set.aidLevel >= 0 && set.aidLevel <= 2);
      FUZZ_CHECK(set.questions.size() <= 20);
      for (const progress::RecordedQuestion& question : set.questions) {
        const int score = static_cast<int>(question.score);
        FUZZ_CHECK(score >= 0 && score <= 3);
      }
    }
  }
  try {
    const progress::ResultsFileParse fromLines = progress::ParseResultsFileLines(SplitFileText(bytes));
    FUZZ_CHECK(fromLines.contents == parse.contents);
  } catch (const EUnmappableText&) {
    FUZZ_CHECK(!parse.Ok());
  }

  const auto name = progress::ParseResultsFileName(QString::fromUtf8(bytes));
  if (name) FUZZ_CHECK(name->lessonTime.isValid());
  return 0;
}
