<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>kalvor::CommandLine</name>
    <message>
        <source>nieznany język „%1” (do wyboru: pl, uk, en)</source>
        <translation>unknown language “%1” (choose pl, uk or en)</translation>
    </message>
    <message>
        <source>podano jednocześnie folder i --lesson-folder</source>
        <translation>both a folder and --lesson-folder given</translation>
    </message>
    <message>
        <source>nieznana opcja „%1”</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>pusta nazwa folderu</source>
        <translation>empty folder name</translation>
    </message>
    <message>
        <source>można podać tylko jeden folder</source>
        <translation>only one folder may be given</translation>
    </message>
    <message>
        <source>Użycie: kalvor [--lesson-folder | FOLDER] [--language=pl|uk|en]
Więcej: kalvor --help
</source>
        <translation>Usage: kalvor [--lesson-folder | FOLDER] [--language=pl|uk|en]
More: kalvor --help
</translation>
    </message>
    <message>
        <source>Użycie: kalvor [--lesson-folder | FOLDER] [--language=pl|uk|en]
Symulacja rozpadu promieniotwórczego łańcucha trzech nuklidów.

Program czyta katalog Zestaw oraz opis i zadania w języku tekstów
(opis.txt i zadania.txt, po ukraińsku opis.uk.txt i zadania.uk.txt, po
angielsku opis.en.txt i zadania.en.txt, a gdy ich brak, polskie) z folderu,
w którym pracuje, i tam zapisuje wyniki Wynik.dat.

  (bez argumentów)   pracuje w bieżącym folderze
  FOLDER             pracuje w podanym folderze
  --lesson-folder    pracuje we własnym folderze lekcji użytkownika:
                     Kalvor w folderze dokumentów, a gdy go nie ma, ~/Kalvor
  -h, --help         pokazuje ten opis i kończy pracę
  --language=JĘZYK   pokazuje teksty w tym języku: pl (polski), uk
                     (ukraiński), en (angielski); tylko przy tym
                     uruchomieniu, na stałe wybiera je menu programu
  --version          pokazuje wersję programu i kończy pracę

Przyjmuje też standardowe opcje Qt, na przykład -style NAZWA,
-reverse i -session, które przekazuje bibliotece Qt.

Folder podany lub folder lekcji powstaje, gdy go nie ma, i dostaje te
z siedmiu plików dostarczonych z programem, których jeszcze nie ma: Zestaw,
opis.txt, zadania.txt, opis.uk.txt, zadania.uk.txt, opis.en.txt
i zadania.en.txt. Plików, które już w nim są, program nigdy nie zastępuje.
</source>
        <translation>Usage: kalvor [--lesson-folder | FOLDER] [--language=pl|uk|en]
Simulation of the radioactive decay of a chain of three nuclides.

The program reads the catalogue Zestaw and the description and exercises
in the language of the texts (opis.txt and zadania.txt, in Ukrainian
opis.uk.txt and zadania.uk.txt, in English opis.en.txt and zadania.en.txt,
the Polish ones where those are missing) from the folder it works in, and
writes the results, Wynik.dat, there.

  (no arguments)     works in the current folder
  FOLDER             works in the given folder
  --lesson-folder    works in the user&apos;s own lesson folder:
                     Kalvor in the documents folder, or ~/Kalvor if none
  -h, --help         shows this help and exits
  --language=LANG    shows the texts in this language: pl (Polish), uk
                     (Ukrainian), en (English); for this start only,
                     the Language menu sets it permanently
  --version          shows the program&apos;s version and exits

Also takes Qt&apos;s standard options, for example -style NAME,
-reverse and -session, which it passes on to the Qt library.

The given folder or the lesson folder is made when it is missing, and
receives those of the seven files shipped with the program that it does not
hold yet: Zestaw, opis.txt, zadania.txt, opis.uk.txt, zadania.uk.txt,
opis.en.txt and zadania.en.txt. The program never replaces files that are
already in it.
</translation>
    </message>
    <message>
        <source>Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dopuszczalnych przez prawo.
</source>
        <translation>License GPLv3+: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>kalvor::FileError</name>
    <message>
        <source>Nie zapisano plików w pamięci przeglądarki: %1. Pliki w programie są zachowane, dopóki strona jest otwarta: pobierz je przez „Pliki” – „Pobierz” i zwolnij miejsce w ustawieniach przeglądarki.</source>
        <translation>The files were not saved in the browser&apos;s storage: %1. The files in the program are kept while the page is open: download them through “Files” – “Download” and free some space in the browser&apos;s settings.</translation>
    </message>
    <message>
        <source>brak miejsca</source>
        <translation>there is no room</translation>
    </message>
    <message>
        <source>przeglądarka odmówiła zapisu</source>
        <translation>the browser refused to write</translation>
    </message>
    <message>
        <source>nie ma takiego pliku ani folderu</source>
        <translation>there is no such file or folder</translation>
    </message>
    <message>
        <source>nazwa pliku jest nieprawidłowa</source>
        <translation>the file name is not valid</translation>
    </message>
    <message>
        <source>otwarto za dużo plików naraz</source>
        <translation>too many files are open at once</translation>
    </message>
    <message>
        <source>odmowa dostępu</source>
        <translation>access is denied</translation>
    </message>
    <message>
        <source>plik kończy się przedwcześnie</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>dysk jest pełny</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>nieprawidłowa liczba</source>
        <translation>a number is not valid</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>the file is open in another program</translation>
    </message>
    <message>
        <source>błąd urządzenia (dysku albo nośnika)</source>
        <translation>a device error (of the disk or the medium)</translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia %1</source>
        <translation>input-output error %1</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1”: %2. Nic nie zostało zmienione.</source>
        <translation>Could not read the file “%1”: %2. Nothing was changed.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%1”: %2. Poprzedni plik „%1” pozostał bez zmian.</source>
        <translation>The file “%1” was not saved: %2. The previous file “%1” is unchanged.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%1”: %2. Plik „%1” nie powstał.</source>
        <translation>The file “%1” was not saved: %2. No file “%1” was made.</translation>
    </message>
    <message>
        <source>Zwolnij miejsce na dysku albo zapisz plik w innym folderze.</source>
        <translation>Free some space on the disk or save the file in another folder.</translation>
    </message>
    <message>
        <source>Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym folderze.</source>
        <translation>Check that this folder may be written to, or save the file in another folder.</translation>
    </message>
    <message>
        <source>Zamknij go w tamtym programie i spróbuj ponownie.</source>
        <translation>Close it in that program and try again.</translation>
    </message>
</context>
<context>
    <name>kalvor::LessonFolder</name>
    <message>
        <source>Nie można zapisać pliku %1 w folderze %2: %3.</source>
        <translation>Cannot write the file %1 in the folder %2: %3.</translation>
    </message>
    <message>
        <source>Nie można uzupełnić folderu %1: brak pliku programu %2 (%3). Zainstaluj program ponownie.</source>
        <translation>Cannot complete the folder %1: the program&apos;s file %2 is missing (%3). Install the program again.</translation>
    </message>
    <message>
        <source>Nie można ustalić folderu lekcji: nie wiadomo, gdzie jest folder domowy.</source>
        <translation>Cannot find the lesson folder: the home folder is unknown.</translation>
    </message>
    <message>
        <source>Nie można użyć folderu %1: pod tą nazwą jest plik, a nie folder.</source>
        <translation>Cannot use the folder %1: that name belongs to a file, not a folder.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu %1: %2.</source>
        <translation>Cannot create the folder %1: %2.</translation>
    </message>
    <message>
        <source>Nie można sprawdzić pliku %1 w folderze %2: %3.</source>
        <translation>Cannot check the file %1 in the folder %2: %3.</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>dysk jest tylko do odczytu</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>nie ma takiego pliku ani folderu</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>część ścieżki jest plikiem, a nie folderem</source>
        <translation>part of the path is a file, not a folder</translation>
    </message>
    <message>
        <source>to folder, a nie plik</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>za długa nazwa</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>błąd odczytu lub zapisu urządzenia</source>
        <translation>device read or write error</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>dysk jest chroniony przed zapisem</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>niedozwolona nazwa</source>
        <translation>the name is not allowed</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>the file is open in another program</translation>
    </message>
    <message>
        <source>Nie można ustalić folderu lekcji: nie wiadomo, gdzie jest folder dokumentów.</source>
        <translation>Cannot find the lesson folder: the documents folder is unknown.</translation>
    </message>
    <message>
        <source>Nie można ustalić, gdzie zainstalowano program, więc nie można uzupełnić folderu „%1”.</source>
        <translation>Cannot tell where the program is installed, so the folder “%1” cannot be completed.</translation>
    </message>
    <message>
        <source>Nie można przejść do folderu „%1”: %2.</source>
        <translation>Cannot go to the folder “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>kalvor::SaveFile</name>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Obrazy PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
</context>
<context>
    <name>kalvor::SeriesWindow</name>
    <message>
        <source>Liczba jąder w serii</source>
        <translation>Nuclei in the series</translation>
    </message>
    <message>
        <source>Okres połowicznego rozpadu w serii</source>
        <translation>Half-life in the series</translation>
    </message>
    <message>
        <source>Bieżący przebieg okna głównego</source>
        <translation>The main window&apos;s current run</translation>
    </message>
    <message numerus="yes">
        <source>%1 w chwili %2, %n przebiegów:</source>
        <translation>
            <numerusform>%1 at %2, %n run:</numerusform>
            <numerusform>%1 at %2, %n runs:</numerusform>
        </translation>
    </message>
    <message>
        <source>
średnia serii %1, odchylenie standardowe %2</source>
        <translation>
series mean %1, standard deviation %2</translation>
    </message>
    <message>
        <source>
prawo rozpadu: 3400 p = %1, √(3400 p (1 − p)) = %2</source>
        <translation>
decay law: 3400 p = %1, √(3400 p (1 − p)) = %2</translation>
    </message>
    <message>
        <source>
w granicach jednego odchylenia od prawa: %1 (oczekiwane %2)</source>
        <translation>
within one deviation of the law: %1 (expected %2)</translation>
    </message>
    <message>
        <source>
w granicach dwóch odchyleń od prawa: %1 (oczekiwane %2)</source>
        <translation>
within two deviations of the law: %1 (expected %2)</translation>
    </message>
    <message>
        <source>Okres połowicznego rozpadu z dopasowania: brak przebiegu z prostą.</source>
        <translation>Half-life from the fit: no run with a straight line.</translation>
    </message>
    <message numerus="yes">
        <source>Okres połowicznego rozpadu z dopasowania ln N każdego przebiegu (T = −%1 / a), %n przebiegów:</source>
        <translation>
            <numerusform>Half-life from the fit of ln N in each run (T = −%1 / a), %n run:</numerusform>
            <numerusform>Half-life from the fit of ln N in each run (T = −%1 / a), %n runs:</numerusform>
        </translation>
    </message>
    <message>
        <source>
średnia %1, odchylenie standardowe %2</source>
        <translation>
mean %1, standard deviation %2</translation>
    </message>
    <message>
        <source>
okres łańcucha: %1</source>
        <translation>
half-life of the parent: %1</translation>
    </message>
    <message>
        <source>Bieżący przebieg okna głównego: za mało kroków na pomiar okresu.</source>
        <translation>Current run of the main window: too few steps to measure the half-life.</translation>
    </message>
    <message numerus="yes">
        <source>Bieżący przebieg okna głównego (%n kroków): T = %1 ± %2 %3</source>
        <translation>
            <numerusform>Current run of the main window (%n step): T = %1 ± %2 %3</numerusform>
            <numerusform>Current run of the main window (%n steps): T = %1 ± %2 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Okres połowicznego rozpadu z liczby rozpadów w każdym kroku, %n przebiegów:</source>
        <translation>
            <numerusform>Half-life from the number of decays in each step, %n run:</numerusform>
            <numerusform>Half-life from the number of decays in each step, %n runs:</numerusform>
        </translation>
    </message>
    <message>
        <source>
T ± ΔT obejmuje okres łańcucha w %1 przebiegów (rzetelny błąd: %2)</source>
        <translation>
T ± ΔT holds the parent&apos;s half-life in %1 of the runs (an honest error: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Bieżący przebieg okna głównego (%n kroków): z rozpadów T = %1 ± %2 %3; z dopasowania T = %4 ± %5 %3</source>
        <translation>
            <numerusform>Current run of the main window (%n step): from decays T = %1 ± %2 %3; from the fit T = %4 ± %5 %3</numerusform>
            <numerusform>Current run of the main window (%n steps): from decays T = %1 ± %2 %3; from the fit T = %4 ± %5 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bieżący przebieg okna głównego (%n kroków): z rozpadów T = %1 %2 (bez błędu: w modelu domyślnym rozpady nie są losowe); z dopasowania T = %3 ± %4 %2</source>
        <translation>
            <numerusform>Current run of the main window (%n step): from decays T = %1 %2 (no error: the default model&apos;s decays are not random); from the fit T = %3 ± %4 %2</numerusform>
            <numerusform>Current run of the main window (%n steps): from decays T = %1 %2 (no error: the default model&apos;s decays are not random); from the fit T = %3 ± %4 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>z rozpadów</source>
        <translation>from decays</translation>
    </message>
    <message>
        <source>z dopasowania</source>
        <translation>from the fit</translation>
    </message>
    <message>
        <source>Najpierw wybierz zestaw.</source>
        <translation>Choose a chain first.</translation>
    </message>
    <message>
        <source>Średnia serii i pasmo jednego odchylenia standardowego liczby jąder każdego rodzaju w czasie, z krzywymi prawa rozpadu; skala %1; odczyt w chwili %2 %3.</source>
        <translation>Series mean and band of one standard deviation of the number of nuclei of each kind over time, with the curves of the decay law; %1 scale; reading at %2 %3.</translation>
    </message>
    <message>
        <source>liniowa</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>logarytmiczna</source>
        <translation>logarithmic</translation>
    </message>
    <message>
        <source>Zapisz serię</source>
        <translation>Save series</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Seria pomiarów</source>
        <translation>Series of measurements</translation>
    </message>
    <message>
        <source>Liczba przebiegów</source>
        <translation>Number of runs</translation>
    </message>
    <message>
        <source>Chwila odczytu</source>
        <translation>Reading time</translation>
    </message>
    <message>
        <source>Rodzaj jąder</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>Ziarno serii</source>
        <translation>Series seed</translation>
    </message>
    <message>
        <source>Puste: nowe ziarno losowe. Wpisane ziarno powtarza serię dokładnie.</source>
        <translation>Empty: a new random seed. A seed typed in repeats the series exactly.</translation>
    </message>
    <message>
        <source>losowe</source>
        <translation>random</translation>
    </message>
    <message>
        <source>Postęp serii</source>
        <translation>Series progress</translation>
    </message>
    <message>
        <source>Pasmo serii</source>
        <translation>Series band</translation>
    </message>
    <message>
        <source>Histogram liczby jąder</source>
        <translation>Histogram of the number of nuclei</translation>
    </message>
    <message>
        <source>Histogram zmierzonego okresu</source>
        <translation>Histogram of the measured half-life</translation>
    </message>
    <message>
        <source>&amp;Start serii</source>
        <translation>&amp;Start series</translation>
    </message>
    <message>
        <source>&amp;Przerwij</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>&amp;Zapisz serię...</source>
        <translation>Sa&amp;ve series...</translation>
    </message>
    <message>
        <source>Zapisz &amp;obraz...</source>
        <translation>Save &amp;image...</translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Liczba przebiegów:</source>
        <translation>&amp;Number of runs:</translation>
    </message>
    <message>
        <source>&amp;Chwila odczytu:</source>
        <translation>&amp;Reading time:</translation>
    </message>
    <message>
        <source>&amp;Rodzaj jąder:</source>
        <translation>N&amp;uclide:</translation>
    </message>
    <message>
        <source>Zi&amp;arno serii:</source>
        <translation>Series s&amp;eed:</translation>
    </message>
    <message>
        <source>Seria jeszcze nie liczona.</source>
        <translation>Series not computed yet.</translation>
    </message>
    <message>
        <source>Liczenie serii...</source>
        <translation>Computing the series...</translation>
    </message>
    <message>
        <source>Seria przerwana; wyniki poprzedniej serii bez zmian.</source>
        <translation>Series stopped; the results of the previous series are unchanged.</translation>
    </message>
    <message>
        <source>Seria przerwana.</source>
        <translation>Series stopped.</translation>
    </message>
    <message numerus="yes">
        <source>Seria gotowa: %n przebiegów.</source>
        <translation>
            <numerusform>Series done: %n run.</numerusform>
            <numerusform>Series done: %n runs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ziarno tej serii: %1</source>
        <translation>Seed of this series: %1</translation>
    </message>
</context>
<context>
    <name>kalvor::TForm1</name>
    <message>
        <source>&amp;Opis</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>&amp;Zadania</source>
        <translation>&amp;Exercises</translation>
    </message>
    <message>
        <source>Z&amp;estawy</source>
        <translation>&amp;Chains</translation>
    </message>
    <message>
        <source>&amp;Symulacja</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Dalej</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>Typ wykresu</source>
        <translation>Chart type</translation>
    </message>
    <message>
        <source>Liniowy</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarytmiczny</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Linia</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Krzywe teoretyczne</source>
        <translation>Theoretical curves</translation>
    </message>
    <message>
        <source>Podziałka</source>
        <translation>Tick marks</translation>
    </message>
    <message>
        <source>Regresja liniowa</source>
        <translation>Linear regression</translation>
    </message>
    <message>
        <source>Rozpad losowy</source>
        <translation>Random decay</translation>
    </message>
    <message>
        <source>Seria &amp;pomiarów...</source>
        <translation>Series of &amp;measurements...</translation>
    </message>
    <message>
        <source>Dź&amp;więk</source>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <source>Dźwięk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Zapisz wyniki...</source>
        <translation>Save results...</translation>
    </message>
    <message>
        <source>Zapisz obraz...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Koniec programu</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Pliki</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>&amp;Wczytaj z dysku</source>
        <translation>&amp;Load from disk</translation>
    </message>
    <message>
        <source>&amp;Pobierz</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Seria pomiarów...</source>
        <translation>Series of measurements...</translation>
    </message>
    <message>
        <source>Lista szeregów promieniotwórczych</source>
        <translation>List of decay chains</translation>
    </message>
    <message>
        <source>Strzałki wybierają szereg, Enter lub podwójne kliknięcie go otwiera, Escape chowa listę</source>
        <translation>The arrows choose a chain, Enter or a double click opens it, Escape hides the list</translation>
    </message>
    <message>
        <source>Logo programu Kalvor</source>
        <translation>Kalvor logo</translation>
    </message>
    <message>
        <source>Znak ostrzegający przed promieniowaniem</source>
        <translation>Radiation warning sign</translation>
    </message>
    <message>
        <source>Siatka atomów</source>
        <translation>Grid of atoms</translation>
    </message>
    <message>
        <source>Wykres liczby atomów w czasie</source>
        <translation>Chart of the number of atoms over time</translation>
    </message>
    <message>
        <source>okres półrozpadu</source>
        <translation>half-life</translation>
    </message>
    <message>
        <source>Ilość atomów w próbce</source>
        <translation>Number of atoms in the sample</translation>
    </message>
    <message>
        <source>Czas trwania symulacji</source>
        <translation>Duration of the simulation</translation>
    </message>
    <message>
        <source>Krok symulacji</source>
        <translation>Simulation step</translation>
    </message>
    <message>
        <source>Czas symulacji</source>
        <translation>Simulation time</translation>
    </message>
    <message>
        <source>Wybierz szereg - podwójne kliknięcie</source>
        <translation>Choose a chain - double-click</translation>
    </message>
    <message>
        <source>Zapisz wyniki</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>W&amp;idok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Powiększ</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Po&amp;mniejsz</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Zwykły rozmiar</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>Wysoki &amp;kontrast</source>
        <translation>&amp;High Contrast</translation>
    </message>
    <message>
        <source>Powiększenie %1%</source>
        <translation>Zoom %1%</translation>
    </message>
</context>
<context>
    <name>kalvor::TextWindow</name>
    <message>
        <source>Tekst zmieniony.</source>
        <translation>Text changed.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Zaszły zmiany, zapisać?</source>
        <translation>The text has changed. Save it?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Tekst zawiera znaki, których nie można zapisać w kodowaniu Windows-1250: %1
Zapisać plik w kodowaniu UTF-8?</source>
        <translation>The text has characters that cannot be saved in the Windows-1250 encoding: %1
Save the file in UTF-8?</translation>
    </message>
    <message>
        <source>Zapisz w &amp;UTF-8</source>
        <translation>Save in &amp;UTF-8</translation>
    </message>
    <message>
        <source>&amp;Wróć do edycji</source>
        <translation>&amp;Back to editing</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kalvor - Opis</source>
        <translation>Kalvor - Description</translation>
    </message>
    <message>
        <source>Kalvor - Zadania</source>
        <translation>Kalvor - Exercises</translation>
    </message>
    <message>
        <source>Brak pliku </source>
        <translation>File not found: </translation>
    </message>
</context>
<context>
    <name>kalvor::TitleScreen</name>
    <message>
        <source>Program symulujący rozpad</source>
        <translation>A program simulating</translation>
    </message>
    <message>
        <source>promieniotwórczy</source>
        <translation>radioactive decay</translation>
    </message>
    <message>
        <source>Autor: zespół Kalvor</source>
        <translation>Author: the Kalvor team</translation>
    </message>
    <message>
        <source>We współpracy z nauczycielami fizyki</source>
        <translation>In cooperation with physics teachers</translation>
    </message>
</context>
<context>
    <name>kalvor::chart</name>
    <message>
        <source>Korel.</source>
        <translation>Correl.</translation>
    </message>
</context>
<context>
    <name>kalvor::describe</name>
    <message>
        <source>; czas %1 %3, oś czasu do %2 %3</source>
        <translation>; time %1 %3, the time axis up to %2 %3</translation>
    </message>
    <message>
        <source>; okres połowicznego rozpadu z nachylenia %1 %2</source>
        <translation>; the half-life from the slope %1 %2</translation>
    </message>
    <message>
        <source>Skala liniowa</source>
        <translation>Linear scale</translation>
    </message>
    <message>
        <source>Skala logarytmiczna</source>
        <translation>Logarithmic scale</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Regresja liniowa</source>
        <translation>Linear regression</translation>
    </message>
    <message>
        <source>: wartości pojawią się po drugim kroku</source>
        <translation>: the values appear after the second step</translation>
    </message>
    <message>
        <source>: punkty jądra macierzystego leżą na prostej</source>
        <translation>: the parent&apos;s points lie on a straight line</translation>
    </message>
    <message>
        <source>, nachylenie a = %1</source>
        <translation>, slope a = %1</translation>
    </message>
    <message>
        <source>Bez regresji liniowej</source>
        <translation>No linear regression</translation>
    </message>
    <message>
        <source>Krzywe teoretyczne: prawo rozpadu każdego rodzaju, linią przerywaną</source>
        <translation>Theoretical curves: the decay law of each kind, as dashed lines</translation>
    </message>
    <message>
        <source>Bez krzywych teoretycznych</source>
        <translation>No theoretical curves</translation>
    </message>
    <message>
        <source>Podziałka na osiach</source>
        <translation>Tick marks on the axes</translation>
    </message>
    <message>
        <source>Bez podziałki</source>
        <translation>No tick marks</translation>
    </message>
    <message>
        <source>%1 %2: %3: %4 (%5), o %6 mniej.</source>
        <translation>%1 %2: %3: %4 (%5), %6 fewer.</translation>
    </message>
    <message numerus="yes">
        <source>%n atomów</source>
        <translation>
            <numerusform>%n atom</numerusform>
            <numerusform>%n atoms</numerusform>
        </translation>
    </message>
    <message>
        <source>Próbka %1: %2.</source>
        <translation>Sample of %1: %2.</translation>
    </message>
    <message>
        <source>Skala liniowa N(t)</source>
        <translation>Linear scale N(t)</translation>
    </message>
    <message>
        <source>Skala logarytmiczna ln[N(t)]</source>
        <translation>Logarithmic scale ln[N(t)]</translation>
    </message>
    <message>
        <source>, punkty</source>
        <translation>, points</translation>
    </message>
    <message>
        <source>, linie</source>
        <translation>, lines</translation>
    </message>
    <message>
        <source>; czas %1 z %2 %3</source>
        <translation>; time %1 of %2 %3</translation>
    </message>
    <message>
        <source>; wykres jeszcze pusty</source>
        <translation>; the chart is still empty</translation>
    </message>
    <message>
        <source>; ostatnie liczby atomów: %1</source>
        <translation>; latest numbers of atoms: %1</translation>
    </message>
    <message>
        <source>; regresja liniowa N(t) = a * t + b</source>
        <translation>; linear regression N(t) = a * t + b</translation>
    </message>
    <message>
        <source>; regresja liniowa ln[N(t)] = a * t + b</source>
        <translation>; linear regression ln[N(t)] = a * t + b</translation>
    </message>
    <message>
        <source>, wartości pojawią się po drugim kroku</source>
        <translation>, the values appear after the second step</translation>
    </message>
    <message>
        <source>: a = %1, b = %2, współczynnik korelacji r = %3</source>
        <translation>: a = %1, b = %2, correlation coefficient r = %3</translation>
    </message>
    <message>
        <source>: a = %1, b = %2, współczynnik korelacji nieokreślony</source>
        <translation>: a = %1, b = %2, correlation coefficient undefined</translation>
    </message>
    <message>
        <source>pusty wiersz katalogu</source>
        <translation>empty catalogue line</translation>
    </message>
    <message>
        <source>%1; %2 z %3</source>
        <translation>%1; %2 of %3</translation>
    </message>
    <message>
        <source>%1 %2, %3 z %4</source>
        <translation>%1 %2, %3 of %4</translation>
    </message>
    <message>
        <source>Wybrano szereg: %1.</source>
        <translation>Chain chosen: %1.</translation>
    </message>
    <message>
        <source>Dalej od %1: %2.</source>
        <translation>Continued from %1: %2.</translation>
    </message>
    <message>
        <source>Zatrzymano w %1: %2.</source>
        <translation>Stopped at %1: %2.</translation>
    </message>
    <message>
        <source>Pauza w %1 (koniec osi czasu): %2.</source>
        <translation>Paused at %1 (end of the time axis): %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>kalvor::runcontrol</name>
    <message>
        <source>Krok symulacji</source>
        <translation>Simulation step</translation>
    </message>
</context>
<context>
    <name>kalvor::species</name>
    <message>
        <source>Dalsze</source>
        <translation>Rest of chain</translation>
    </message>
</context>
<context>
    <name>kalvor::units</name>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>godz.</source>
        <translation>h</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
    <message>
        <source>lat</source>
        <translation>years</translation>
    </message>
</context>
</TS>
