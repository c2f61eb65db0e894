#pragma once
// The response-aid level chosen on the lesson panel.
#include "lesson/core/QuestionSet.h"

class TForm1;

// The level of the checked radio button (the four form one group, so one
// is always checked).
AidLevel CheckedAidLevel(const TForm1& form);
