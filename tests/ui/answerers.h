#pragma once

// The answerers alive, for AnswerDialogs; the last made answers.

#include <vector>

namespace kalvor {

class BoxAnswerer;
class FileDialogAnswerer;

struct LiveAnswerers {
  std::vector<BoxAnswerer*> boxes;
  std::vector<FileDialogAnswerer*> files;
};

LiveAnswerers& Answerers();

}  // namespace kalvor
