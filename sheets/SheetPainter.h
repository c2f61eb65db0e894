#pragma once
// Paints practice sheets onto any paged device: a PDF file or a printer.
// Everything is vector: the strokes are lines from the model traces, the
// text is text in the Japanese font, embedded in a PDF.
#include "sheets/core/SheetData.h"

class QPagedPaintDevice;

namespace sheets {

// Sets the device to A4 portrait with no margins of its own (the layout
// keeps its own margins).
void SetUpPage(QPagedPaintDevice& device);

// Paints every page of the document (sheets/core/SheetLayout.h: the kanji
// pages, then the quiz and its answers when asked for). False when the
// device cannot be painted on.
bool PaintSheets(QPagedPaintDevice& device, const SheetDocument& document);

}  // namespace sheets
