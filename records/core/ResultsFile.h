#pragma once
// The results file: every set of the results log, written on the teacher's
// command under the child's name and the date and time.
#include "app/core/LessonState.h"

#include <vector>

// Name of a task type in the results file ("漢字－読み" ...); type 0, a set
// recorded before any set was built, is "課題なし".
AnsiString TaskTypeName(int taskType);
// Name of an aid code in the results file: "答表示", "答前半表示", "答非表示".
AnsiString AidLevelName(int aidLevel);

// <child>_漢字読み書き_<stamp>.txt
AnsiString ResultsFileName(const AnsiString& childName, const AnsiString& stamp);

// The lines of the results file: the child's name, the number of sets, the
// question count of the set built last, then per set its task and aid
// names, its question count and the comma-text lines of its captions and
// scores, and for the writing sets its record marks and record file names.
std::vector<AnsiString> ResultsFileLines(const LessonState& state, const AnsiString& childName);
