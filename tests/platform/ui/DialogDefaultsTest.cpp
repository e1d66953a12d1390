// The real message box's default button, the open dialog's filters in any
// letter case, what Return does with the name typed in the file dialog, and
// the busy pointer: shown offscreen and answered by keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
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

// A name typed whole into the file dialog's name field, then Return, in a
// folder that holds the folder b (empty), a.jpg, c.jpeg, old.jpg and the
// folder p (x.jpeg, y.gif, z.jpg): the whole text as it stands decides,
// against the folder shown. A file's name (with the default suffix) is the
// answer, also where the list still has a folder on the name's way selected
// (as the dialog leaves it when it reads that folder late); a folder is
// entered; a name with * or ? filters the list (several parted by ";") and
// saves nothing; an existing file is asked about first, and one to open
// must exist.
TEST(Dialogs, ReturnActsOnTheWholeTypedName) {
  QTemporaryDir dir;
  const QString root = dir.path();
  ASSERT_TRUE(QDir(root).mkdir("b") && QDir(root).mkdir("p"));
  for (const char* name : {"a.jpg", "c.jpeg", "old.jpg", "p/x.jpeg", "p/y.gif", "p/z.jpg"}) {
    QFile f(root + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const struct {
    const char* what;
    bool save;
    QString typed;          // %1: the folder the dialog shows
    bool folderLeftSelected;  // b selected in the list after the typing
    QString answer;         // below the folder; empty: the dialog stays
    QString shows;          // the folder it shows then, below the first
    QStringList listed;     // the files its list shows then
    QString asks;           // words of the question asked, if one is
  } cases[] = {
      {"a whole path", true, "%1/b/ete-\u00e9t\u00e9.jpg", false, "b/ete-\u00e9t\u00e9.jpg"},
      {"a whole path, its folder left selected", true, "%1/b/ete.jpg", true, "b/ete.jpg"},
      {"a name without its suffix", true, "b/ete", false, "b/ete.jpg"},
      {"a folder", true, "%1/b", false, "", "b", {}},
      {"a pattern", true, "*.jpg", false, "", "", {"a.jpg", "old.jpg"}},
      {"a pattern with ?", true, "?.jpg", false, "", "", {"a.jpg"}},
      {"patterns in another folder", true, "%1/p/*.jpeg;*.gif", false, "", "p", {"x.jpeg", "y.gif"}},
      {"an existing file", true, "old.jpg", false, "", "", {"a.jpg", "c.jpeg", "old.jpg"}, "already exists"},
      {"a file to open", false, "a.jpg", false, "a.jpg"},
      {"a missing file to open", false, "missing.jpg", false, "", "", {"a.jpg", "c.jpeg", "old.jpg"},
       "File not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QString shown, asked;
    QStringList listed;
    whenShown<QFileDialog>([&](QFileDialog* dlg) {
      auto* field = dlg->findChild<QLineEdit*>("fileNameEdit");
      auto* list = dlg->findChild<QListView*>("listView");
      auto* model = dlg->findChild<QFileSystemModel*>();
      ASSERT_TRUE(field && list && model);
      const auto files = [&] {
        QStringList names;
        const QModelIndex folder = list->rootIndex();
        for (int r = 0; r < model->rowCount(folder); ++r) {
          const QModelIndex i = model->index(r, 0, folder);
          if (!model->isDir(i) && (model->flags(i) & Qt::ItemIsEnabled)) names << i.data().toString();
        }
        names.sort();
        return names;
      };
      ASSERT_TRUE(QTest::qWaitFor([&] { return files().size() == 3; }, 10000)) << "the folder was not read";
      field->setFocus();
      // Key by key, accented letters too.
      const QString typed = QString(c.typed).replace("%1", root);
      for (const QChar ch : typed) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &key);
      }
      if (c.folderLeftSelected)
        list->selectionModel()->select(model->index(root + "/b"),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
      // A question the dialog asks is answered No; Return comes back once
      // it is.
      QTimer answer;
      answer.setSingleShot(true);
      QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          asked = box->text();
          QTest::keyClick(box, Qt::Key_Escape);
        }
      });
      answer.start(50);
      QTest::keyClick(field, Qt::Key_Return);
      if (!dlg->isVisible()) return;
      QTest::qWaitFor([&] { return files() == c.listed; }, 3000);
      shown = dlg->directory().absolutePath();
      listed = files();
    });
    FileDialogRequest req;
    req.Save = c.save;
    req.Filter = "JPEG Files (*.jpg;*.jpeg)|*.jpg;*.jpeg";
    req.InitDir = root.toStdString();
    req.DefaultExt = "jpg";
    const FileDialogResult r = ShowFileDialog(req);
    EXPECT_EQ(r.Ok, !c.answer.isEmpty());
    if (!c.answer.isEmpty()) {
      EXPECT_EQ(r.FileName, QFile::encodeName(root + "/" + c.answer).toStdString());
    } else {
      EXPECT_EQ(shown.toStdString(), QDir::cleanPath(root + "/" + c.shows).toStdString());
      EXPECT_EQ(listed.join(' ').toStdString(), c.listed.join(' ').toStdString());
    }
    EXPECT_TRUE(c.asks.isEmpty() ? asked.isEmpty() : asked.contains(c.asks)) << asked.toStdString();
  }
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
