#include "Unit2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QWindow>
#include <algorithm>

#include "catalogue/catalogue.h"
#include "platform/codepage.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/textfile.h"

namespace kalvor {

namespace {

bool AskSave(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, TextWindow::tr("Confirm"),
                  TextWindow::tr("Zaszły zmiany, zapisać?"), QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.button(QMessageBox::Yes)->setText(TextWindow::tr("&Yes"));
  box.button(QMessageBox::No)->setText(TextWindow::tr("&No"));
  box.setDefaultButton(QMessageBox::Yes);
  // Esc and the box's close button both answer No, so only Yes saves.
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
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
bool AskSaveAsUtf8(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, TextWindow::tr("Confirm"),
                  TextWindow::tr("Tekst zawiera znaki, których nie można zapisać w "
                                 "kodowaniu Windows-1250: %1\nZapisać plik w "
                                 "kodowaniu UTF-8?")
                      .arg(MissingCharacters(text)),
                  QMessageBox::Save | QMessageBox::Cancel, parent);
  box.button(QMessageBox::Save)->setText(TextWindow::tr("Zapisz w &UTF-8"));
  box.button(QMessageBox::Cancel)->setText(TextWindow::tr("&Wróć do edycji"));
  // Going back loses nothing, so it is what Enter and Esc do.
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Save;
}

void ShowWarning(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, TextWindow::tr("Warning"), text, QMessageBox::Ok, parent);
  box.button(QMessageBox::Ok)->setText(TextWindow::tr("OK"));
  box.exec();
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

std::string LessonFileWanted(const std::string& name) {
  if (TextLanguage() == Language::Polish)
    return name;
  const std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + "." + std::string(LanguageCode(TextLanguage())) +
         (dot == std::string::npos ? std::string() : name.substr(dot));
}

std::string LessonFileInLanguage(const std::string& name) {
  const std::string wanted = LessonFileWanted(name);
  return FileReadable(wanted) ? wanted : name;
}

void TForm2::LayoutMemo() {
  Memo1->setGeometry(15, 15, std::max(0, width() - 30), std::max(0, height() - 30));
}

bool TForm2::SaveText() {
  const std::string name = TargetFile();
  const QString text = EditorText(*Memo1);
  TextEncoding encoding = Encoding;
  if (encoding == TextEncoding::Cp1250 && !Cp1250CanHold(text)) {
    if (!AskSaveAsUtf8(this, text))
      return false;
    encoding = TextEncoding::Utf8;
  }
  try {
    ReplaceFile(name, FileFromText(text, encoding));
  } catch (const Error&) {
    throw CreateError(name);
  }
  Encoding = encoding;
  return true;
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
  if (!TextWindow::Instance().closing(this)) {
    // The save failed: stay open with the edits, so the next close asks again.
    event->ignore();
    return;
  }
  event->accept();
}

void TForm2::Memo1Change() {
  TextWindow::Instance().edited(this);
}

TextWindow& TextWindow::Instance() {
  static TextWindow window;
  return window;
}

bool TextWindow::saveIfWanted() {
  if (!form_ || !modified_ || !AskSave(form_)) {
    return true;
  }
  bool saved = false;
  if (!Guard(form_, [&] { saved = form_->SaveText(); })) {
    return false;
  }
  if (!saved) {
    // Back to editing: the edits, the window and the question all stay.
    return false;
  }
  modified_ = false;
  return true;
}

void TextWindow::edited(const TForm2* form) {
  if (form == form_)
    modified_ = true;
}

bool TextWindow::closing(const TForm2* form) {
  if (form != form_)
    return true;
  if (!saveIfWanted())
    return false;
  form_ = nullptr;
  modified_ = false;
  return true;
}

void TextWindow::gone(const TForm2* form) {
  if (form == form_)
    form_ = nullptr;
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
  form_->Memo1->setPlainText(TextFromFile(bytes, form_->Encoding));
  modified_ = false;
  return true;
}

void TextWindow::languageChanged(const TForm2* form) {
  // The question below runs an event loop, which may bring this window the same
  // change again; the first call finishes it.
  if (form != form_ || switchingLanguage_) {
    return;
  }
  const std::string name =
      LessonFileInLanguage(form_->Which() == TextFile::Opis ? OpisFile : ZadaniaFile);
  if (name == form_->TargetFile() || !FileReadable(name)) {
    return;
  }
  switchingLanguage_ = true;
  const bool asked = saveIfWanted();
  switchingLanguage_ = false;
  // A failed save, or going back to editing, keeps the edits and their file.
  if (asked && form_) {
    load(form_->Which(), name, form_);
  }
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
  if (!saveIfWanted()) {
    return;
  }
  if (!load(which, name, parent)) {
    return;
  }
  form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
  form_->show();
  form_->raise();
  form_->activateWindow();
}

bool TextWindow::AllowsQuit() {
  if (!form_) {
    return true;
  }
  if (!saveIfWanted()) {
    return false;
  }
  modified_ = false;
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

bool TextWindowAllowsQuit() {
  return TextWindow::Instance().AllowsQuit();
}

}  // namespace kalvor
