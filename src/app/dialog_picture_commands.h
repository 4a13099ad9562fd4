#pragma once
// `scoralis layout DIALOG` and `scoralis screenshot DIALOG CONTEST.scl OUT.png`: a dialog as it
// opens, as control geometry or as a picture, without a display.

#include <string>
#include <vector>

namespace scoralis {

// The arguments after the command's name; exit codes 0 done, 1 refused, 2 wrong usage.
int runLayoutCommand(const std::vector<std::string>& args);
int runScreenshotCommand(const std::vector<std::string>& args);

// The screen these commands open their dialogs on: an official's laptop.
inline constexpr int kPictureScreenWidth = 1366;
inline constexpr int kPictureScreenHeight = 768;
// Points the offscreen platform at a screen of that size; call before the application starts,
// and remove the returned settings file once it has.
std::string usePictureScreen();

}  // namespace scoralis
