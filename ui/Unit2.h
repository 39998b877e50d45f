#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <string>

#include "platform/encoding.h"

class QPlainTextEdit;

namespace kalvor {

enum class TextFile { Opis, Zadania };

inline constexpr char OpisFile[] = "opis.txt";
inline constexpr char ZadaniaFile[] = "zadania.txt";

// The lesson file looked for first for `name` ("opis.txt"): its translation
// into the language of the texts ("opis.uk.txt"), `name` itself in Polish.
std::string LessonFileWanted(const std::string& name);
// The lesson file to show for `name`: LessonFileWanted where it is there, else
// `name` itself.
std::string LessonFileInLanguage(const std::string& name);

// The text window: one editable text, saved back to the file it came from.
class TForm2 : public QWidget {
  Q_OBJECT

 public:
  TForm2();
  ~TForm2() override;

  QPlainTextEdit* Memo1 = nullptr;
  // What the shown file was read as; a save writes it back the same way.
  TextEncoding Encoding = TextEncoding::Cp1250;

  void LayoutMemo();
  // The file the shown text was read from: the description or the exercises,
  // in the language of the texts where that file exists.
  std::string TargetFile() const { return file_; }
  TextFile Which() const { return which_; }
  // Which text it shows, the file it came from, and the caption that names it.
  void ShowFile(TextFile which, const std::string& file);
  // Writes the editor's text to TargetFile(); throws CreateError. A text the
  // file's code page cannot hold is first offered a save in UTF-8; false when
  // the user goes back to editing instead (nothing is written).
  bool SaveText();

 protected:
  void showEvent(QShowEvent* event) override;      // FormShow
  void resizeEvent(QResizeEvent* event) override;  // FormResize
  void closeEvent(QCloseEvent* event) override;    // FormClose
  void changeEvent(QEvent* event) override;

 private:
  void FormShow();
  void Memo1Change();
  void applyFace();
  void showCaption();
  bool shownBefore_ = false;
  TextFile which_ = TextFile::Opis;
  std::string file_ = OpisFile;
};

// The program's one text window, made on first use, and whether its text was
// edited since it was loaded or saved: the one owner of both, which the window
// itself and the functions below ask. Every text of the window and its boxes is
// translated in this class's context.
class TextWindow {
  Q_DECLARE_TR_FUNCTIONS(kalvor::TextWindow)

 public:
  static TextWindow& Instance();

  void Show(TextFile which);
  bool AllowsQuit();
  TForm2* Form() const { return form_; }
  bool Modified() const { return form_ != nullptr && modified_; }

 private:
  friend class TForm2;
  TextWindow() = default;
  // Asks about unsaved edits and saves them on Yes. False when that save failed
  // (its error has been shown and the edits are kept); on No the caller drops them.
  bool saveIfWanted();
  void edited(const TForm2* form);
  // After a change of language: the text in the new language, asked about
  // first when it was edited.
  void languageChanged(const TForm2* form);
  // Reads `name` into the window, made where there is none; false where the
  // read failed (its error shown, the window as it was).
  bool load(TextFile which, const std::string& name, QWidget* parent);
  bool closing(const TForm2* form);  // false keeps it open
  void gone(const TForm2* form);
  void releaseAtQuit();

  TForm2* form_ = nullptr;  // "an instance exists": TextWindowOpen
  bool modified_ = false;
  bool switchingLanguage_ = false;
};

// "Opis" / "Zadania" on the main window: load the file into the text window
// (created on first use) and show it.
void ShowTextFile(TextFile which);
bool TextWindowOpen();
// When the program is about to end: true when it may (no edits, saved or discarded).
// On true the text window has been closed without a further question.
bool TextWindowAllowsQuit();

// The open window, or null.
TForm2* Form2();
// The editor's text changed since it was loaded or saved.
bool TextModified();

}  // namespace kalvor
