/*
 * Looks up resources under differently cased names and under one that does not exist.
 */
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"

using namespace platform;

TEST(Resources, FoundByNameInAnyLetterCase) {
  for (const char* name : {"Sample-File.TXT", "sample-file.txt", "SAMPLE-FILE.TXT"}) {
    auto bytes = ResourceBytes(name);
    ASSERT_TRUE(bytes.has_value()) << name;
    EXPECT_EQ(bytes->toStdString(), "hello\r\n");
  }
  // The path comes back spelled Logo.gif although logo.GIF was asked for; Qt resource paths are
  // case-sensitive.
  EXPECT_EQ(ResourcePath("logo.GIF"), QStringLiteral(":/res/Logo.gif"));
  EXPECT_FALSE(ResourceBytes("Missing.qzv").has_value());
  EXPECT_TRUE(ResourcePath("Missing.qzv").isEmpty());
  EXPECT_TRUE(ResourceNames().contains(QStringLiteral("Sample-File.TXT")));
}
