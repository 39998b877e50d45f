#include "questions.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>
#include <utility>

#include "Unit2.h"
#include "keyboard.h"
#include "platform/codepage.h"
#include "platform/errorbox.h"

namespace kalvor {

namespace {

// Opens the box and returns at once. The browser edition cannot wait for an
// answer in a nested event loop, so no caller here does: each goes on in
// `answered`, which gets the button clicked (null when the box was closed
// another way). The box goes once answered.
void Ask(QMessageBox* box, std::function<void(QAbstractButton*)> answered) {
  QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)] {
    ReturnToOwner(box);
    box->deleteLater();
    if (answered)
      answered(box->clickedButton());
  });
  OpenDialog(box);
}

// Characters the code page lacks, each once, for the question below.
QString MissingCharacters(const QString& text) {
  constexpr int Shown = 5;
  QStringList found;
  bool more = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString one = text.mid(i, length);
    i += length - 1;
    if (Cp1250CanHold(one) || found.contains(one))
      continue;
    if (found.size() == Shown) {
      more = true;
      break;
    }
    found << one;
  }
  return found.join(u' ') + (more ? QStringLiteral(" …") : QString());
}

}  // namespace

void AskSave(QWidget* parent, std::function<void(bool yes)> answered) {
  auto* box = new QMessageBox(QMessageBox::Question, TextWindow::tr("Confirm"),
                              TextWindow::tr("Zaszły zmiany, zapisać?"),
                              QMessageBox::Yes | QMessageBox::No, parent);
  QAbstractButton* yes = box->button(QMessageBox::Yes);
  yes->setText(TextWindow::tr("&Yes"));
  box->button(QMessageBox::No)->setText(TextWindow::tr("&No"));
  box->setDefaultButton(QMessageBox::Yes);
  // Esc and the box's close button both answer No, so only Yes saves.
  box->setEscapeButton(QMessageBox::No);
  Ask(box, [yes, answered = std::move(answered)](QAbstractButton* b) { answered(b == yes); });
}

// True to save in UTF-8, false to go back to editing (also Esc and the close button).
void AskSaveAsUtf8(QWidget* parent, const QString& text, std::function<void(bool utf8)> answered) {
  auto* box = new QMessageBox(QMessageBox::Question, TextWindow::tr("Confirm"),
                              TextWindow::tr("Tekst zawiera znaki, których nie można zapisać w "
                                             "kodowaniu Windows-1250: %1\nZapisać plik w "
                                             "kodowaniu UTF-8?")
                                  .arg(MissingCharacters(text)),
                              QMessageBox::Save | QMessageBox::Cancel, parent);
  QAbstractButton* save = box->button(QMessageBox::Save);
  save->setText(TextWindow::tr("Zapisz w &UTF-8"));
  box->button(QMessageBox::Cancel)->setText(TextWindow::tr("&Wróć do edycji"));
  // Going back loses nothing, so it is what Enter and Esc do.
  box->setDefaultButton(QMessageBox::Cancel);
  box->setEscapeButton(QMessageBox::Cancel);
  Ask(box, [save, answered = std::move(answered)](QAbstractButton* b) { answered(b == save); });
}

void ShowWarning(QWidget* parent, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Warning, TextWindow::tr("Warning"), text,
                              QMessageBox::Ok, parent);
  box->button(QMessageBox::Ok)->setText(TextWindow::tr("OK"));
  Ask(box, {});
}

}  // namespace kalvor
