/*
 * Checks that a QApplication exists and runs on Qt's offscreen platform, without a display.
 */
#include <gtest/gtest.h>

#include <QApplication>

TEST(QtShell, ApplicationRunsOffscreen) {
    ASSERT_NE(QApplication::instance(), nullptr);
    EXPECT_EQ(QApplication::platformName(), "offscreen");
}
