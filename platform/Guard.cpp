#include "platform/Guard.h"

bool RunGuarded(IDialogs& dialogs, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const EPlatformError& error) {
    dialogs.ShowError(error.Message());
  } catch (const std::exception&) {
    // Not one of ours: reported as an error with an empty message.
    dialogs.ShowError(QString());
  }
  return false;
}
