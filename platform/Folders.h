#pragma once
// The program's folders: traces (read-only shipped data), data and 結果.
// A portable program keeps all three beside the executable; an installed one
// reads traces from its share folder and keeps data and 結果 in the teacher's
// documents (see home/). File names are built from CP932 text and converted to Unicode for the
// file system; a name piece from typed or loaded text never moves the path.
#include "platform/Ansi.h"

#include <QString>
#include <initializer_list>

// Where each of the program's folders is, every one with a trailing '/'.
// `home` is the folder that holds the teacher's data and 結果: the
// executable's folder for a portable program, the documents folder's
// 漢字の読み書き for an installed one.
struct ProgramFolders {
  QString home;
  QString traces;
  QString data;
  QString results;
};

// The teacher's home folder, with a trailing '/'.
QString ProgramFolder();
// Portable home: traces, data and 結果 all stand in `folder`. Tests point it
// at a folder of their own.
void SetProgramFolder(const QString& folder);
// Any home, e.g. the installed one; a missing trailing '/' is added.
void SetProgramFolders(const ProgramFolders& folders);
const ProgramFolders& CurrentProgramFolders();

// The folder "traces", "data" or "結果" with a trailing '/', wherever the
// home keeps it; any other name is taken as a folder in ProgramFolder().
QString ProgramPath(const char* folderUtf8);

// True when the piece could move a path: it holds '/', '\', a control
// character, or is "." or "..".
bool IsUnsafeNamePiece(const AnsiString& piece);

// Path of a file in one of the program's folders, made of name pieces in
// CP932. Every piece from outside the program (a child's name, a kanji)
// is passed in `outsidePieces`; an unsafe one raises EFCreateError (for a
// file to be written) or EFOpenError (to be read), before any file access;
// so does a name that, decoded whole, holds such a character.
enum class FileUse { Read, Write };
QString FileInFolder(const char* folderUtf8, const AnsiString& fileName,
                     std::initializer_list<AnsiString> outsidePieces, FileUse use);
