#pragma once
// Places the main window's controls beyond the design in their row under
// the model and writing squares (app/core/AddedControlsPlace.h).
class TForm1;

void PlaceAddedControls(TForm1& form);
