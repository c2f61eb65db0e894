#pragma once
// The program's folders stand beside the executable: traces, data, 結果.
// File names are built from CP932 text and converted to Unicode for the
// file system; a name piece from typed or loaded text never moves the path.
#include "platform/Ansi.h"

#include <QString>
#include <initializer_list>

// The executable's folder, with a trailing '/'. Set once at start-up (tests
// point it at a folder of their own).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// ProgramFolder() + folder + '/', e.g. ProgramPath("traces").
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
