#pragma once

/// \brief Cyrillic accelerators answered by the keys in the same place on a Latin layout.
//
// Accelerators in Cyrillic letters answer to the keys in the same place on a
// Latin layout: a Ukrainian pupil at a Polish (or US) keyboard presses Alt and
// the key that types С on the Ukrainian layout, which types C on the Latin one.
// A Latin key keeps its own meaning where its letter is itself an accelerator.

#include <QChar>

namespace kalvor {

// The Ukrainian layout's letter on the key that types `latin` on a Latin
// layout (lower case), or a null character.
QChar CyrillicOnLatinKey(QChar latin);

// Once, for the whole application: the program's windows, menus and boxes.
void InstallLatinAccelerators();

}  // namespace kalvor
