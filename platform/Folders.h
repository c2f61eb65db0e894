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

// The teacher's home folder, with a trailing '/' (empty while none is set).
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

// How a file is named to the teacher (in error messages): inside one of the
// program's folders by its path there ("traces/引.txt", "data/…"), anywhere
// else by its full path.
QString ShownFileName(const QString& path);

// True when the piece could move a path: it holds '/', '\', a control
// character (on Windows also ':', which names a stream of a file), or is
// "." or "..".
bool IsUnsafeNamePiece(const AnsiString& piece);

// A file-name piece from outside the program (typed or loaded text), with
// what the teacher knows it as: "児名" (the child's name), "漢字".
struct OutsidePiece {
  const char* whatUtf8;
  AnsiString text;
};

// Raises EFCreateError (for a file to be written) or EFOpenError (to be
// read) when the piece could move a path, saying which piece and why.
enum class FileUse { Read, Write };
void RefuseUnsafePiece(const OutsidePiece& piece, FileUse use);

// Path of a file in one of the program's folders, made of name pieces in
// CP932. Every piece from outside the program is passed in `outsidePieces`
// and checked with RefuseUnsafePiece before any file access; so is the
// whole name as it goes into the path, since a piece that ends in a lead
// byte pairs it with the first byte of the next one.
QString FileInFolder(const char* folderUtf8, const AnsiString& fileName,
                     std::initializer_list<OutsidePiece> outsidePieces, FileUse use);
