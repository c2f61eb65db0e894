// PENDING: stroke trace file reading and writing (replaced by the model/trace work).
#include "handwrite/THandwriteBox.h"
void THandwriteBox::LoadStrokes(const QString&) {}
void THandwriteBox::SaveStrokes(const QString&) {}
