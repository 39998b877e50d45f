#include "Unit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "catalogue/catalogue.h"
#include "keyboard.h"
#include "notice.h"
#include "platform/codepage.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/textfile.h"
#include "savefile.h"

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

// The editor's text with block and line separators as LF. Unlike toPlainText
// it keeps no-break spaces, which the code page can hold.
QString EditorText(const QPlainTextEdit& memo) {
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

}  // namespace

TForm2::TForm2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The program ends with its main window; this one never keeps it running.
  setAttribute(Qt::WA_QuitOnClose, false);

  applyFace();
  setAutoFillBackground(true);
  setFont(FontWithCharHeight(QStringLiteral("MS Sans Serif"), 11));
  if (QFile::exists(QStringLiteral(":/art/icon.png"))) {
    setWindowIcon(QIcon(QStringLiteral(":/art/icon.png")));
  }

  Memo1 = new QPlainTextEdit(this);
  Memo1->setFont(FontWithCharHeight(QStringLiteral("MS Sans Serif"), 13));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm2::Memo1Change);
  Memo1->installEventFilter(this);
  GiveKeysBackOnClose(this, [this] { return returnTo_.data(); });
  notice_ = new SpokenNotice(this);

  // FormCreate
  resize(500, 360);
  LayoutMemo();

  static const bool quitHooked = connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                                         [] { TextWindow::Instance().releaseAtQuit(); });
  (void)quitHooked;
}

TForm2::~TForm2() {
  TextWindow::Instance().gone(this);
}

// The window and the editor lie on the desktop's button face, taken afresh
// whenever the desktop's palette changes; the text keeps the palette's own.
void TForm2::applyFace() {
  const QColor face = QApplication::palette(this).color(QPalette::Active, QPalette::Button);
  if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::Window) == face &&
      palette().color(QPalette::Base) == face)
    return;  // setting it again would only report another change
  QPalette own = palette();
  own.setColor(QPalette::Window, face);
  own.setColor(QPalette::Base, face);
  setPalette(own);
}

void TForm2::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
    applyFace();
  else if (event->type() == QEvent::LanguageChange) {
    showCaption();
    TextWindow::Instance().languageChanged(this);
  }
  QWidget::changeEvent(event);
}

void TForm2::ShowFile(TextFile which, const std::string& file) {
  which_ = which;
  file_ = file;
  showCaption();
}

void TForm2::showCaption() {
  setWindowTitle(which_ == TextFile::Opis ? TextWindow::tr("Kalvor - Opis")
                                          : TextWindow::tr("Kalvor - Zadania"));
}

std::string LessonFileIn(const std::string& name, Language language) {
  if (language == Language::Polish)
    return name;
  const std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + "." + std::string(LanguageCode(language)) +
         (dot == std::string::npos ? std::string() : name.substr(dot));
}

std::string LessonFileWanted(const std::string& name) {
  return LessonFileIn(name, TextLanguage());
}

std::string LessonFileInLanguage(const std::string& name) {
  const std::string wanted = LessonFileWanted(name);
  return FileReadable(wanted) ? wanted : name;
}

void TForm2::LayoutMemo() {
  Memo1->setGeometry(15, 15, std::max(0, width() - 30), std::max(0, height() - 30));
}

void TForm2::SaveText(std::function<void(bool saved)> done) {
  const std::string name = TargetFile();
  const QString text = EditorText(*Memo1);
  auto write = [this, name, text, done](TextEncoding encoding) {
    std::string bytes;
    const bool written = Guard(this, [&] {
      try {
        bytes = FileFromText(text, encoding);
        ReplaceFile(name, bytes);
      } catch (const FileError&) {
        throw;  // it names the file, the cause and what was kept
      } catch (const Error&) {
        throw CreateError(name);
      }
    });
    if (written) {
      Encoding = encoding;
      Download(bytes, name);  // in the browser: the page's storage is out of the user's reach
    }
    done(written);
  };
  if (Encoding == TextEncoding::Cp1250 && !Cp1250CanHold(text)) {
    // The box is this window's own, so its answer finds the window still there.
    AskSaveAsUtf8(this, text, [write, done](bool utf8) {
      if (utf8)
        write(TextEncoding::Utf8);
      else
        done(false);
    });
    return;
  }
  write(Encoding);
}

void TForm2::FormShow() {
  // 500 x 360 outside the frame, as far as the platform knows the frame yet.
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  resize(500 - frame.left() - frame.right(), 360 - frame.top() - frame.bottom());
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (where) {
    const QRect area = where->availableGeometry();
    move(area.x() + (area.width() - 500) / 2, area.y() + (area.height() - 360) / 2);
  }
  LayoutMemo();
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show of this instance: restoring from the task bar or
  // re-opening keeps the size and place the user left.
  if (!event->spontaneous() && !shownBefore_) {
    shownBefore_ = true;
    FormShow();
  }
}

void TForm2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutMemo();
}

void TForm2::closeEvent(QCloseEvent* event) {
  // While the question about the edits is open the window stays, and an answer
  // that lets it go closes it again; a failed save keeps it open with the
  // edits, so the next close asks again.
  QPointer<TForm2> self(this);
  if (!TextWindow::Instance().closing(this, [self] {
        if (self)
          self->close();
      })) {
    event->ignore();
    return;
  }
  event->accept();
}

void TForm2::Memo1Change() {
  if (loading_)
    return;
  const bool before = TextModified();
  TextWindow::Instance().edited(this);
  // Once, as the text starts to differ from its file: the pupil who cannot see
  // it learns that closing will ask about a save.
  if (!before && TextModified())
    notice_->Say(TextWindow::tr("Tekst zmieniony."));
}

void TForm2::LoadText(const QString& text) {
  loading_ = true;
  Memo1->setPlainText(text);
  loading_ = false;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::KeyPress &&
      leaveByKey(*static_cast<const QKeyEvent*>(event)))
    return true;
  return QWidget::eventFilter(watched, event);
}

// The editor takes Tab and every letter, so a pupil with the keys alone would
// have no way out of it: Escape closes the window as its close button does,
// Ctrl+Tab gives the keys back to the window it came from, and Alt with a
// letter (an accelerator on a Cyrillic layout arrives as its Latin letter)
// types nothing. Option+letter on a Mac types a Polish letter, never ASCII.
bool TForm2::leaveByKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
    close();
    return true;
  }
  if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && (mods & Qt::ControlModifier) &&
      !(mods & (Qt::AltModifier | Qt::MetaModifier))) {
    if (returnTo_ && returnTo_->isVisible()) {
      returnTo_->raise();
      returnTo_->activateWindow();
    }
    return true;
  }
  const QString text = key.text();
  return (mods & ~Qt::ShiftModifier) == Qt::AltModifier && text.size() == 1 &&
         text.front().unicode() > u' ' && text.front().unicode() < 0x7F;
}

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
