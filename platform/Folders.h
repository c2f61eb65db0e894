#pragma once
// The program's folders stand beside the executable: traces, data, 結果.
// File names are built from CP932 text and converted to Unicode for the
// file system; a name piece from typed or loaded text never moves the path.
#include "platform/Ansi.h"

#include <QString>
#include <initializer_list>

// The executable's folder, with a trailing '/' (empty while none is set).
// Set once at start-up (tests point it at a folder of their own).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// ProgramFolder() + folder + '/', e.g. ProgramPath("traces").
QString ProgramPath(const char* folderUtf8);

// How a file is named to the teacher (in error messages): inside the
// program's home by its path there ("traces/引.txt"), anywhere else by its
// full path.
QString ShownFileName(const QString& path);

// True when the piece could move a path: it holds '/', '\', a control
// character, or is "." or "..".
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
// and checked with RefuseUnsafePiece before any file access.
QString FileInFolder(const char* folderUtf8, const AnsiString& fileName,
                     std::initializer_list<OutsidePiece> outsidePieces, FileUse use);
