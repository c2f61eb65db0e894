#pragma once
// Handlers catch no errors; the one guard reports whatever a handler
// raises and keeps exceptions from crossing a Qt frame.
#include "platform/Errors.h"
#include "platform/Seams.h"

#include <functional>

// Runs the handler; an error it raises is shown with dialogs.ShowError.
// Returns false when the handler ended with an error.
bool RunGuarded(IDialogs& dialogs, const std::function<void()>& handler);
