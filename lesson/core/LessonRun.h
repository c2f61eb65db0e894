#pragma once
// Rules of the lesson run that need no widget: the progress texts, the
// width and place of the question buttons, and copying a finished set into
// the results log.
#include "app/core/LessonState.h"
#include "lesson/core/QuestionSet.h"

// Progress on the scoring panel: "12 問中3 問" (n questions, i shown).
AnsiString SetProgressText(int count, int shown);
// Progress at the top of the window: "3 /  12".
AnsiString ShownProgressText(int shown, int count);

// A question button is widened by half for a text above 16 characters.
int QuestionButtonWidth(const AnsiString& text, int promptWidth);
// Left edge that puts a button's centre 50 pixels right of the window's.
int QuestionButtonLeft(int windowOuterWidth, int buttonWidth);

// The aid code kept in the results log: 0 full display, 1 hidden segments
// (both hiding levels), 2 no aid.
int AidCode(AidLevel level);

// Copies the current set (task type, question count, scores, captured
// captions and, for the writing tasks, the handwriting marks) into the next
// row of the results log. False, with nothing copied, when the log already
// holds its 30 sets.
bool RecordSet(LessonState& state, int aidCode);

// The first `count` sets leave the results log; the later ones move up in
// their order. A count beyond the log empties it.
void RemoveLoggedSets(LessonState& state, int count);

// True while the set on screen has answers the results log does not hold:
// at least one of its questions was scored, and its end-of-set question
// (keep the set?) has not been answered.
bool UnkeptSetUnderWay(const LessonState& state);

// Keeps the set under way into the next row of the results log as far as
// it went: as RecordSet, but a question not scored in this set is kept as
// never scored (code 0, empty captions) rather than with what an earlier
// set left in its slot. Its end counts as answered. False, with nothing
// copied, when the log already holds its 30 sets.
bool RecordSetSoFar(LessonState& state, int aidCode);

// What the teacher is told when a set ends with the log full: this set is
// not kept, and writing the results file does not make room, so the results
// so far should be written out now.
QString FullLogMessage();
