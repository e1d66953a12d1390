// Modal showing of a form: the call returns when the form has been unloaded
// (by its own handlers or by its close box). While it shows, the other
// windows of the program take no input.
#pragma once
#include <QWidget>
#include <functional>

#include "platform/ui/Form.h"

namespace platform {

// Loads the form when needed, shows it modally over `owner` (may be null)
// and returns once the form is unloaded.
void ShowModal(Form& form, QWidget* owner = nullptr);

// While set, ShowModal shows the form, hands it to the answerer (which works
// its controls as a person would) and returns; a form the answerer left
// loaded is unloaded as its close box would.
using ModalAnswerer = std::function<void(Form&)>;
void SetModalAnswerer(ModalAnswerer answerer);

}  // namespace platform
