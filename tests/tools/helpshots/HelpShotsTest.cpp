// The help pictures made again from the windows as they are now: every
// picture the pages use comes out, under the committed name and with the
// committed size, as a JPEG (the arrow as a GIF) that a decoder reads.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <set>
#include <string>

#include "helpshots/HelpPictures.h"

namespace {
// What the generator returns when it could have no X server.
constexpr int kNoXServer = 77;

QString Committed(const QString& name) { return QString(JYX_SOURCE_DIR) + "/resources/JyxHelp/" + name; }
}  // namespace

TEST(HelpShots, RegeneratedPicturesMatchTheCommittedOnesInNameAndSize) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  QProcess gen;
  gen.setProcessChannelMode(QProcess::ForwardedChannels);
  gen.start(HELPSHOTS_PATH, {out.path()});
  ASSERT_TRUE(gen.waitForStarted(10000));
  ASSERT_TRUE(gen.waitForFinished(500000));
  if (gen.exitCode() == kNoXServer) GTEST_SKIP() << "no X server could be had";
  ASSERT_EQ(gen.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(gen.exitCode(), 0);

  std::set<QString> expected;
  for (const auto& p : helpshots::kHelpPictures) expected.insert(QString::fromUtf8(p.file.data(), int(p.file.size())));
  expected.insert(QString::fromUtf8(helpshots::kLeftArrow.data(), int(helpshots::kLeftArrow.size())));
  std::set<QString> made;
  for (const QString& n : QDir(out.path()).entryList(QDir::Files)) made.insert(n);
  EXPECT_EQ(made, expected);

  for (const QString& name : made) {
    QImageReader fresh(out.path() + "/" + name);
    QImageReader kept(Committed(name));
    const QByteArray format = name.endsWith(".gif") ? "gif" : "jpeg";
    EXPECT_EQ(fresh.format(), format) << name.toStdString();
    EXPECT_EQ(kept.format(), format) << name.toStdString() << " is not committed";
    const QImage picture = fresh.read();
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_EQ(picture.size(), kept.size()) << name.toStdString();
    // Pictures sized to sit beside the text of a page.
    EXPECT_LE(picture.width(), 440) << name.toStdString();
  }
}
