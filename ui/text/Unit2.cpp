#include "Unit2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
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
#include "questions.h"
#include "savefile.h"

namespace kalvor {

namespace {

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

}  // namespace kalvor
