#include "platform/ui/Modal.h"

#include <QEventLoop>
#include <QPointer>
#include <utility>

namespace platform {

namespace {
ModalAnswerer gModalAnswerer;
}

void SetModalAnswerer(ModalAnswerer answerer) { gModalAnswerer = std::move(answerer); }

void ShowModal(Form& form, QWidget* owner) {
  QPointer<Form> alive(&form);
  QEventLoop loop;
  // The form's own unload handling runs first, then the wait ends.
  std::function<void()> ownUnload = form.Unload;
  form.Unload = [&loop, ownUnload] {
    if (ownUnload) ownUnload();
    loop.quit();
  };
  form.setWindowModality(Qt::ApplicationModal);
  // The owner waits: application modality keeps it (and every other
  // window) from input until the form unloads.
  (void)owner;
  form.Show();
  if (alive && form.IsLoaded()) {
    if (gModalAnswerer) {
      ModalAnswerer answerer = gModalAnswerer;
      answerer(form);
      if (alive && form.IsLoaded()) form.UnloadForm();
    } else {
      loop.exec();
    }
  }
  if (alive) {
    form.Unload = ownUnload;
    form.setWindowModality(Qt::NonModal);
  }
}

}  // namespace platform
