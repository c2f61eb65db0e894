// The list of look-alikes (LookAlikeList.h) on any file: the kanji of its
// first line, or of a line further on, get look-alikes that are each one
// ideograph, not the kanji itself, each once; and a line written of them
// again, as kanjilookalikes writes it, reads back as the same look-alikes.
#include "FuzzInput.h"
#include "strokecheck/core/LookAlikeList.h"

using strokecheck::ListedLookAlikes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TStringList lines = FuzzLines(FuzzBytes(data, size));
  // Every line's kanji, as the check asks for the kanji it judges.
  for (const AnsiString& bytes : lines.Items()) {
    const QString line = FromAnsi(bytes);
    const QString kanji = line.left(line.indexOf(QLatin1Char(',')));
    const QStringList listed = ListedLookAlikes(lines, kanji);
    for (qsizetype i = 0; i < listed.size(); ++i) {
      FUZZ_CHECK(listed[i].toUcs4().size() == 1 && listed[i] != kanji);
      FUZZ_CHECK(listed.indexOf(listed[i]) == i);
    }
    if (kanji.isEmpty() || FromAnsi(ToAnsi(kanji)) != kanji) continue;
    TStringList again;
    again.Add(ToAnsi(kanji + QLatin1Char(',') + listed.join(QString())));
    FUZZ_CHECK(ListedLookAlikes(again, kanji) == listed);
  }
  return 0;
}
