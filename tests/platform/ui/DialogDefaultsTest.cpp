// The real message box's default button, the open dialog's filters in any
// letter case, and the busy pointer: shown offscreen and answered by keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/BusyPointer.h"
#include "platform/ui/Dialogs.h"

using namespace platform;

namespace {

// Runs `act` on the first modal dialog of type T once it is up; a dialog
// that `act` leaves open is closed, so a failing check cannot hang the test.
template <class T>
void whenShown(std::function<void(T*)> act) {
  QTimer::singleShot(50, [act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<T*>(w);
      if (!d || !d->isVisible()) continue;
      act(d);
      if (d->isVisible()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
      return;
    }
    ADD_FAILURE() << "no dialog shown";
    if (QWidget* modal = QApplication::activeModalWidget())
      QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
  });
}

}  // namespace

TEST(Dialogs, EnterChoosesTheDefaultButton) {
  struct Case {
    int buttons;
    int enterGives;
  };
  for (Case c : {Case{vbYesNo, vbYes}, Case{vbYesNo | vbDefaultButton2, vbNo},
                 Case{vbOKCancel | vbDefaultButton2, vbCancel}, Case{vbOKOnly | vbDefaultButton2, vbOK},
                 Case{vbYesNoCancel, vbYes}, Case{vbYesNoCancel | vbDefaultButton2, vbNo}}) {
    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(MsgBox("Are you sure you want to delete Ann Lee?", c.buttons, "Note:"), c.enterGives) << c.buttons;
  }
}

TEST(Dialogs, YesNoCancelShowsThreeButtonsAndEscapeCancels) {
  int shown = 0;
  whenShown<QMessageBox>([&](QMessageBox* box) {
    shown = box->buttons().size();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(MsgBox("Delete Image?", vbYesNoCancel), vbCancel);
  EXPECT_EQ(shown, 3);
}

TEST(Dialogs, OpenFilterListsExtensionsInAnyCase) {
  QTemporaryDir dir;
  for (const char* name : {"PHOTO.JPG", "face.Gif", "notes.txt"}) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  bool upperListed = false, mixedListed = false, textListed = true;
  whenShown<QFileDialog>([&](QFileDialog* dlg) {
    auto* model = dlg->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    auto listed = [&](const char* name) {
      QModelIndex i = model->index(dir.filePath(name));
      if (!i.isValid()) return false;
      // A name the filters refuse is left out or shown disabled.
      return bool(model->flags(i) & Qt::ItemIsEnabled) && !model->isDir(i);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(dir.path())) > 0; }, 3000));
    upperListed = listed("PHOTO.JPG");
    mixedListed = listed("face.Gif");
    textListed = listed("notes.txt");
  });
  FileDialogRequest req;
  req.Filter = "(*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp";
  req.InitDir = dir.path().toStdString();
  EXPECT_FALSE(ShowFileDialog(req).Ok);  // closed by the check
  EXPECT_TRUE(upperListed);
  EXPECT_TRUE(mixedListed);
  EXPECT_FALSE(textListed);
}

TEST(BusyPointer, ShowsAnHourglassUntilResetAndDoesNotStack) {
  EXPECT_FALSE(BusyPointerShown());
  SetBusyPointer();
  SetBusyPointer();
  EXPECT_TRUE(BusyPointerShown());
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  ResetBusyPointer();
  EXPECT_FALSE(BusyPointerShown());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ResetBusyPointer();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
