#pragma once

/// \brief The text window's questions and warning, each answered later through a callback.
//
// No box waits for its answer in an event loop of its own (the browser edition
// cannot): each opens and returns at once, and the answer comes to `answered`.

#include <QString>
#include <functional>

class QWidget;

namespace kalvor {

// "Zaszły zmiany, zapisać?": true on Yes; No, Esc and the close button give false.
void AskSave(QWidget* parent, std::function<void(bool yes)> answered);
// True to save in UTF-8 the text whose characters the code page lacks (named in
// the question), false to go back to editing (also Esc and the close button).
void AskSaveAsUtf8(QWidget* parent, const QString& text, std::function<void(bool utf8)> answered);
void ShowWarning(QWidget* parent, const QString& text);

}  // namespace kalvor
