#pragma once

/// \brief The text window: "opis.txt" or "zadania.txt" in the texts' language, edited and saved.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/language.h"

class QKeyEvent;
class QPlainTextEdit;

namespace kalvor {

class SpokenNotice;

enum class TextFile { Opis, Zadania };

inline constexpr char OpisFile[] = "opis.txt";
inline constexpr char ZadaniaFile[] = "zadania.txt";

// The lesson file `name` ("opis.txt") in `language`: "opis.uk.txt", `name`
// itself in Polish.
std::string LessonFileIn(const std::string& name, Language language);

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
  // Writes the editor's text to TargetFile() and then gives `done` true. A text
  // the file's code page cannot hold is first offered a save in UTF-8; `done`
  // gets false when the user goes back to editing instead (nothing is written)
  // or when the write fails (its error is shown, as CreateError).
  void SaveText(std::function<void(bool saved)> done);
  // Puts `text` in the editor as loaded, not as an edit.
  void LoadText(const QString& text);
  // The window the keys go back to when the pupil leaves the text (Ctrl+Tab).
  void ReturnTo(QWidget* window) { returnTo_ = window; }

 protected:
  void showEvent(QShowEvent* event) override;      // FormShow
  void resizeEvent(QResizeEvent* event) override;  // FormResize
  void closeEvent(QCloseEvent* event) override;    // FormClose
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormShow();
  bool leaveByKey(const QKeyEvent& key);
  void Memo1Change();
  void applyFace();
  void showCaption();
  bool shownBefore_ = false;
  bool loading_ = false;
  SpokenNotice* notice_ = nullptr;  // "the text changed", wherever the focus is
  QPointer<QWidget> returnTo_;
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

  // What the window shows and holds, kept while the program's windows are made
  // anew at another enlargement: taken as the window goes (with no question),
  // brought back into a new one, its edits still edits.
  struct Kept {
    TextFile Which = TextFile::Opis;
    std::string File;
    TextEncoding Encoding = TextEncoding::Cp1250;
    QString Text;
    bool Modified = false;
    int Cursor = 0;
    bool Shown = false;
  };
  std::optional<Kept> TakeAway();
  void BringBack(const Kept& kept, QWidget* returnTo);
  // True when the program may end now; see TextWindowAllowsQuit.
  bool AllowsQuit(std::function<void()> again);
  TForm2* Form() const { return form_; }
  bool Modified() const { return form_ != nullptr && modified_; }

 private:
  friend class TForm2;
  TextWindow() = default;
  // Asks about unsaved edits, saves them on Yes, then gives `then` true; false
  // when that save failed (its error has been shown and the edits are kept) or
  // the user went back to editing. On No the caller drops the edits. Without
  // edits `then` runs at once. No question waits in an event loop of its own
  // (the browser edition cannot), so `then` may come later: while the question
  // is open, every further caller waits for the same answer.
  void saveIfWanted(std::function<void(bool)> then);
  void decided(bool go);  // the answer, to every caller waiting for it
  // True without edits; otherwise false, the question asked, and `then` once an
  // answer lets the edits go (saved, or dropped on No).
  bool editsSettled(std::function<void()> then);
  void edited(const TForm2* form);
  // After a change of language: the text in the new language, asked about
  // first when it was edited.
  void languageChanged(const TForm2* form);
  // The file the window's text has in the language now, where that is another
  // readable file than the one shown; "" otherwise.
  std::string switchTo() const;
  // Reads `name` into the window, made where there is none; false where the
  // read failed (its error shown, the window as it was).
  bool load(TextFile which, const std::string& name, QWidget* parent);
  // False keeps it open: a question about the edits is open, and `again`
  // closes once the answer lets it.
  bool closing(const TForm2* form, std::function<void()> again);
  void gone(const TForm2* form);
  void releaseAtQuit();

  TForm2* form_ = nullptr;  // "an instance exists": TextWindowOpen
  bool modified_ = false;
  bool asking_ = false;  // from the question until its save is done
  std::vector<std::function<void(bool)>> waiting_;
};

// "Opis" / "Zadania" on the main window: load the file into the text window
// (created on first use) and show it; with unsaved edits, once the question
// about them is answered (the call returns with it open).
void ShowTextFile(TextFile which);
bool TextWindowOpen();
// When the program is about to end: true when it may now (no edits); the text
// window has then been closed without a question. With edits the question
// opens and this gives false at once; an answer that lets the program end
// (No, or Yes and saved) closes the window and calls `again`, which ends the
// program by closing the main window anew.
bool TextWindowAllowsQuit(std::function<void()> again);

// The open window, or null.
TForm2* Form2();
// The editor's text changed since it was loaded or saved.
bool TextModified();

}  // namespace kalvor
