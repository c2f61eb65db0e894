// "成績の推移": the progress window for the child named in 児名.
#include "app/TForm1.h"
#include "platform/Folders.h"
#include "progress/ProgressWindow.h"

void TForm1::ProgressButtonClick() { progress::ShowProgressWindow(ProgramPath("結果"), FromAnsi(TextOf(Edit9)), platform().dialogs, this); }
