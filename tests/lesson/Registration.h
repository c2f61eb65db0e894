#pragma once
// A registration filled straight into the lesson state, as a loaded
// registration file would leave it.
#include "app/core/LessonState.h"

#include <vector>

struct Registered {
  const char* kanji;
  const char* reading;
  std::vector<const char*> words;
  std::vector<int> ends;  // 1-based stroke ending each segment
};

inline void FillRegistration(LessonState& s, const std::vector<Registered>& kanji) {
  s.SelectedCount = int(kanji.size());
  for (int k = 0; k < s.SelectedCount; ++k) {
    const Registered& r = kanji[size_t(k)];
    s.SelectedKanji[k] = Ansi(r.kanji);
    s.RegReading[k] = Ansi(r.reading);
    s.RegSegCount[k] = int(r.words.size());
    for (size_t j = 0; j < r.words.size(); ++j) {
      s.RegSegWord[k][j] = Ansi(r.words[j]);
      s.RegSegEnd[k][j] = r.ends[j];
    }
  }
  s.RegistrationLoaded = 1;
}

// Kanji used across the lesson tests.
inline const Registered kYama{"山", "やま", {"たて", "みぎ", "ひだり"}, {1, 2, 3}};
inline const Registered kKawa{"川", "かわ", {"ひだり", "まんなか"}, {1, 3}};
inline const Registered kKi{"木", "き", {"よこ", "たて", "はらい"}, {1, 2, 4}};
