// The program's one text window: made on first use, its edits asked about
// before they would be lost, its text following the language of the texts.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "Unit2.h"
#include "catalogue/catalogue.h"
#include "keyboard.h"
#include "onscreen.h"
#include "platform/codepage.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "questions.h"

namespace kalvor {

TextWindow& TextWindow::Instance() {
  static TextWindow window;
  return window;
}

void TextWindow::saveIfWanted(std::function<void(bool)> then) {
  if (!asking_ && (!form_ || !modified_)) {
    then(true);
    return;
  }
  waiting_.push_back(std::move(then));
  if (asking_) {
    form_->raise();  // the question is open over it already
    return;
  }
  asking_ = true;
  // The boxes are the window's own: an answer always finds it.
  AskSave(form_, [this](bool yes) {
    if (!yes) {
      decided(true);
      return;
    }
    form_->SaveText([this](bool saved) {
      // A failed save, or going back to editing: the edits, the window and
      // the question all stay.
      if (saved)
        modified_ = false;
      decided(saved);
    });
  });
}

void TextWindow::decided(bool go) {
  asking_ = false;
  std::vector<std::function<void(bool)>> waiting;
  waiting.swap(waiting_);
  for (const auto& then : waiting)
    then(go);
}

void TextWindow::edited(const TForm2* form) {
  if (form == form_)
    modified_ = true;
}

bool TextWindow::closing(const TForm2* form, std::function<void()> again) {
  if (form != form_)
    return true;
  if (!editsSettled(std::move(again)))
    return false;
  form_ = nullptr;
  return true;
}

bool TextWindow::editsSettled(std::function<void()> then) {
  if (!asking_ && !modified_)
    return true;
  saveIfWanted([this, then = std::move(then)](bool go) {
    if (!go)
      return;
    modified_ = false;  // saved, or dropped on No
    then();
  });
  return false;
}

void TextWindow::gone(const TForm2* form) {
  if (form != form_)
    return;
  form_ = nullptr;
  // Its question went with it, unanswered: nothing waits for it any more.
  asking_ = false;
  waiting_.clear();
}

void TextWindow::releaseAtQuit() {
  if (form_) {
    modified_ = false;
    delete form_;
  }
}

bool TextWindow::load(TextFile which, const std::string& name, QWidget* parent) {
  std::string bytes;
  if (!Guard(parent, [&] { bytes = ReadWholeFile(name); })) {
    return false;
  }
  if (!form_) {
    form_ = new TForm2;
  }
  form_->ShowFile(which, name);
  form_->Encoding = DetectEncoding(bytes);
  form_->LoadText(TextFromFile(bytes, form_->Encoding));
  modified_ = false;
  return true;
}

std::string TextWindow::switchTo() const {
  const std::string name =
      LessonFileInLanguage(form_->Which() == TextFile::Opis ? OpisFile : ZadaniaFile);
  return name != form_->TargetFile() && FileReadable(name) ? name : std::string();
}

void TextWindow::languageChanged(const TForm2* form) {
  if (form != form_ || switchTo().empty())
    return;
  saveIfWanted([this](bool go) {
    // A failed save, or going back to editing, keeps the edits and their file.
    // The file is the one of the language at the answer, which may have
    // changed again meanwhile.
    if (!go || !form_)
      return;
    const std::string name = switchTo();
    if (!name.empty())
      load(form_->Which(), name, form_);
  });
}

void TextWindow::Show(TextFile which) {
  const bool opis = which == TextFile::Opis;
  const std::string wanted = LessonFileWanted(opis ? OpisFile : ZadaniaFile);
  const std::string name = LessonFileInLanguage(opis ? OpisFile : ZadaniaFile);
  QWidget* parent = QApplication::activeWindow();
  if (!FileReadable(name)) {
    // The Polish file is only the stand-in: the pupil looks for their own language's.
    ShowWarning(parent, tr("Brak pliku ") + QString::fromLatin1(wanted.c_str()));
    return;
  }
  // Edits are saved to the file they came from before another text replaces them.
  saveIfWanted([this, which, name, parent = QPointer<QWidget>(parent)](bool go) {
    if (!go || !load(which, name, parent))
      return;
    if (parent && parent.data() != form_)
      form_->ReturnTo(parent);
    form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
#ifdef __EMSCRIPTEN__
    form_->showNormal();  // the browser's Qt would fill the page with it
#else
    form_->show();
    KeepOnScreen(form_);
#endif
    form_->raise();
    form_->activateWindow();
  });
}

bool TextWindow::AllowsQuit(std::function<void()> again) {
  if (!form_)
    return true;
  if (!editsSettled([this, again = std::move(again)] {
        if (form_)
          form_->close();
        if (again)
          again();
      }))
    return false;
  form_->close();
  return true;
}

std::optional<TextWindow::Kept> TextWindow::TakeAway() {
  if (!form_)
    return std::nullopt;
  // The editor's own text, no-break spaces kept (as a save takes it).
  QString text = form_->Memo1->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  const Kept kept{form_->Which(),    form_->TargetFile(),
                  form_->Encoding,   text,
                  modified_,         form_->Memo1->textCursor().position(),
                  form_->isVisible()};
  modified_ = false;
  delete form_;  // its destructor lets this owner forget it
  return kept;
}

void TextWindow::BringBack(const Kept& kept, QWidget* returnTo) {
  if (!form_)
    form_ = new TForm2;
  form_->ShowFile(kept.Which, kept.File);
  form_->Encoding = kept.Encoding;
  form_->LoadText(kept.Text);
  modified_ = kept.Modified;
  QTextCursor cursor = form_->Memo1->textCursor();
  cursor.setPosition(std::min(kept.Cursor, static_cast<int>(kept.Text.size())));
  form_->Memo1->setTextCursor(cursor);
  if (returnTo)
    form_->ReturnTo(returnTo);
  if (kept.Shown) {
    form_->show();
    KeepOnScreen(form_);
  }
}

void ShowTextFile(TextFile which) {
  TextWindow::Instance().Show(which);
}

bool TextWindowOpen() {
  return TextWindow::Instance().Form() != nullptr;
}

bool TextModified() {
  return TextWindow::Instance().Modified();
}

TForm2* Form2() {
  return TextWindow::Instance().Form();
}

bool TextWindowAllowsQuit(std::function<void()> again) {
  return TextWindow::Instance().AllowsQuit(std::move(again));
}

}  // namespace kalvor
