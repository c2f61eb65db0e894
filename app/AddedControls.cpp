#include "app/AddedControls.h"

#include "app/TForm1.h"
#include "app/core/AddedControlsPlace.h"

#include <algorithm>

void PlaceAddedControls(TForm1& form) {
  if (!form.WriteBox) return;  // start-up has not reached the box yet
  // The design's left-hand column, whose right end the row keeps clear of.
  int leftLimit = 0;
  for (const QWidget* control : {static_cast<QWidget*>(form.Panel2), static_cast<QWidget*>(form.Panel3),
                                 static_cast<QWidget*>(form.Label21), static_cast<QWidget*>(form.Button14)})
    leftLimit = std::max(leftLimit, control->geometry().right() + 1 + app::kAddedControlsGap);
  QWidget* const row[] = {form.StrokeCheckBox, form.SheetButton, form.ProgressButton};
  std::vector<QSize> sizes;
  for (const QWidget* control : row) sizes.push_back(control->size());
  const QRect squares = form.PN->geometry().united(form.WriteBox->geometry());
  const std::vector<QRect> places = app::AddedControlsRow(squares, leftLimit, sizes);
  for (size_t i = 0; i < places.size(); ++i) row[i]->setGeometry(places[i]);
}
