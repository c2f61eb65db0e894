// The response replay panel: replay the handwriting box's strokes, or load
// a recorded response into the box and replay it.
#include "app/TForm1.h"
#include "platform/Folders.h"

void TForm1::Button3Click() {
  ReplayStrokes(*WriteBox->Canvas, WriteBox->StrokeX, WriteBox->StrokeY, WriteBox->StrokeCount,
                WriteBox->PointCount);
}

void TForm1::Button6Click() {
  OpenDialog1.InitialDir = ProgramPath("結果");
  PrepareWriteBox();
  if (platform().dialogs.OpenFile(OpenDialog1.InitialDir, OpenDialog1.Filter, OpenDialog1.FileName))
    WriteBox->LoadStrokes(OpenDialog1.FileName);
  // A load error has left the handler already: no replay then. After a
  // cancelled dialog the box holds no strokes and nothing is drawn.
  Button3Click();
}
