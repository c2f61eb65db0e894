#pragma once
// A main window with a small catalogue in its grade lists and a small
// segment dictionary, filled directly, and an earlier registration of two
// kanji so that every test can see what an action keeps.
#include "app/TForm1.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct DictFixtureEntry {
  const char* kanji;
  std::vector<int> ends;
  std::vector<const char*> words;
};

// Kanji of grade lists 1 and 2; 犬 has no dictionary entry.
inline const std::vector<std::vector<const char*>> kFixtureLists = {
    {"一", "山", "川", "木", "犬"},
    {"休", "花", "鳥"},
};

inline const std::vector<DictFixtureEntry> kFixtureDict = {
    {"一", {1}, {"いち"}},
    {"山", {3}, {"やま"}},
    {"川", {1, 2, 3}, {"ひだり", "なか", "みぎ"}},
    {"木", {2, 4}, {"じゅうじ", "はらい"}},
    {"休", {2, 6}, {"にんべん", "き"}},
    {"花", {3, 7}, {"くさかんむり", "か"}},
    {"鳥", {2, 3, 5, 7, 8, 10, 11}, {"a", "b", "c", "d", "e", "f", "g"}},
    {"二", {1, 2}, {"うえ", "した"}},
    {"三", {1, 2, 3}, {"うえ", "なか", "した"}},
    {"山", {1, 3}, {"second", "entry"}},  // a later duplicate is never used
};

class EditorFixture : public ::testing::Test {
 protected:
  EditorFixture() {
    // The empty program folder has no catalogue: whatever start-up reported
    // is not what these tests look at.
    tp.dialogs.errors.clear();
    tp.dialogs.messages.clear();
    for (int g = 0; g < kGrades; ++g) {
      form.GradeList[g]->clear();
      const int count = g < int(kFixtureLists.size()) ? int(kFixtureLists[size_t(g)].size()) : 0;
      for (int r = 0; r < count; ++r) form.GradeList[g]->addItem(QString::fromUtf8(kFixtureLists[size_t(g)][size_t(r)]));
      form.GradeCount[g] = count;
    }
    int e = 0;
    for (const DictFixtureEntry& entry : kFixtureDict) {
      form.DictKanji[e] = Ansi(entry.kanji);
      form.DictSegCount[e] = int(entry.ends.size());
      for (size_t s = 0; s < entry.ends.size(); ++s) form.DictSegEnd[e][s] = entry.ends[s];
      for (size_t s = 0; s < entry.words.size(); ++s) form.DictSegWord[e][s] = Ansi(entry.words[s]);
      ++e;
    }
    form.DictCount = e;
    // The earlier registration: 川 confirmed, 犬 not.
    SetKanji(0, "川", "かわ", {1, 2, 3}, {"ひだり", "なか", "みぎ"}, 3);
    SetKanji(1, "犬", "いぬ", {2, 4}, {"いち", "に"}, 4);
    form.SelectedCount = 2;
    form.ConfirmedKanji = Ansi("川");
    form.ListBox2->addItem(QStringLiteral("川"));
    form.ListBox2->addItem(QStringLiteral("犬"));
  }

  void SetKanji(int k, const char* kanji, const char* reading, const std::vector<int>& ends,
                const std::vector<const char*>& words, int strokeTotal) {
    form.SelectedKanji[k] = Ansi(kanji);
    form.RegReading[k] = Ansi(reading);
    form.RegSegCount[k] = int(ends.size());
    for (size_t s = 0; s < ends.size(); ++s) form.RegSegEnd[k][s] = ends[s];
    for (size_t s = 0; s < words.size(); ++s) form.RegSegWord[k][s] = Ansi(words[s]);
    form.RegStrokeTotal[k] = strokeTotal;
  }

  void Select(int grade, int row) { form.GradeList[grade]->item(row)->setSelected(true); }

  std::vector<std::string> Kanji() const {
    std::vector<std::string> out;
    for (int k = 0; k < form.SelectedCount; ++k) out.push_back(FromAnsi(form.SelectedKanji[k]).toStdString());
    return out;
  }

  std::vector<std::string> ListBox2Items() const {
    std::vector<std::string> out;
    for (int i = 0; i < form.ListBox2->count(); ++i) out.push_back(form.ListBox2->item(i)->text().toStdString());
    return out;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const QString& m : tp.dialogs.messages) out.push_back(m.toStdString());
    return out;
  }

  TestPlatform tp;
  TempHome home;
  TForm1 form{tp.platform};
};

// Test names from a case's readable name.
inline std::string CaseName(const char* name) {
  std::string n = name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}
