<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>kalvor::CommandLine</name>
    <message>
        <source>nieznany język „%1” (do wyboru: pl, uk, en)</source>
        <translation>невідома мова «%1» (на вибір: pl, uk, en)</translation>
    </message>
    <message>
        <source>podano jednocześnie folder i --lesson-folder</source>
        <translation>задано водночас теку і --lesson-folder</translation>
    </message>
    <message>
        <source>nieznana opcja „%1”</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>pusta nazwa folderu</source>
        <translation>порожня назва теки</translation>
    </message>
    <message>
        <source>można podać tylko jeden folder</source>
        <translation>можна задати лише одну теку</translation>
    </message>
    <message>
        <source>Użycie: kalvor [--lesson-folder | FOLDER] [--language=pl|uk|en]
Więcej: kalvor --help
</source>
        <translation>Використання: kalvor [--lesson-folder | ТЕКА] [--language=pl|uk|en]
Докладніше: kalvor --help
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
        <translation>Використання: kalvor [--lesson-folder | ТЕКА] [--language=pl|uk|en]
Симуляція радіоактивного розпаду ряду з трьох нуклідів.

Програма читає каталог Zestaw, а також опис і завдання мовою текстів
(opis.txt і zadania.txt, українською opis.uk.txt і zadania.uk.txt,
англійською opis.en.txt і zadania.en.txt, а якщо їх немає, польські) з теки,
у якій працює, і там записує результати Wynik.dat.

  (без аргументів)   працює в поточній теці
  ТЕКА               працює в заданій теці
  --lesson-folder    працює у власній теці уроків користувача:
                     Kalvor у теці документів, а якщо її немає, ~/Kalvor
  -h, --help         показує цю довідку і завершує роботу
  --language=МОВА    показує тексти цією мовою: pl (польська), uk
                     (українська), en (англійська); лише для цього
                     запуску, а назавжди мову задає меню «Мова»
  --version          показує версію програми і завершує роботу

Приймає також стандартні параметри Qt, наприклад -style НАЗВА,
-reverse і -session, які передає бібліотеці Qt.

Задана тека або тека уроків створюється, якщо її немає, і отримує ті
із семи файлів, що постачаються з програмою, яких у ній ще немає: Zestaw,
opis.txt, zadania.txt, opis.uk.txt, zadania.uk.txt, opis.en.txt
і zadania.en.txt. Файлів, які вже є в ній, програма ніколи не замінює.
</translation>
    </message>
    <message>
        <source>Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dopuszczalnych przez prawo.
</source>
        <translation>Умови ліцензування викладено у GPLv3+: GNU GPL версії 3 або новішій, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Це вільне програмне забезпечення: ви можете вільно змінювати і поширювати його.
Вам не надається ЖОДНИХ ГАРАНТІЙ, окрім гарантій передбачених законодавством.
</translation>
    </message>
</context>
<context>
    <name>kalvor::FileError</name>
    <message>
        <source>Nie zapisano plików w pamięci przeglądarki: %1. Pliki w programie są zachowane, dopóki strona jest otwarta: pobierz je przez „Pliki” – „Pobierz” i zwolnij miejsce w ustawieniach przeglądarki.</source>
        <translation>Файли не збережено в пам’яті браузера: %1. Файли в програмі збережені, доки сторінка відкрита: завантаж їх через «Файли» – «Завантажити» і звільни місце в налаштуваннях браузера.</translation>
    </message>
    <message>
        <source>brak miejsca</source>
        <translation>немає місця</translation>
    </message>
    <message>
        <source>przeglądarka odmówiła zapisu</source>
        <translation>браузер відмовив у записі</translation>
    </message>
    <message>
        <source>nie ma takiego pliku ani folderu</source>
        <translation>немає такого файлу чи теки</translation>
    </message>
    <message>
        <source>nazwa pliku jest nieprawidłowa</source>
        <translation>неправильна назва файлу</translation>
    </message>
    <message>
        <source>otwarto za dużo plików naraz</source>
        <translation>відкрито забагато файлів одночасно</translation>
    </message>
    <message>
        <source>odmowa dostępu</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>plik kończy się przedwcześnie</source>
        <translation>файл закінчується передчасно</translation>
    </message>
    <message>
        <source>dysk jest pełny</source>
        <translation>диск заповнений</translation>
    </message>
    <message>
        <source>nieprawidłowa liczba</source>
        <translation>неправильне число</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>файл відкрито в іншій програмі</translation>
    </message>
    <message>
        <source>błąd urządzenia (dysku albo nośnika)</source>
        <translation>помилка пристрою (диска або носія)</translation>
    </message>
    <message>
        <source>błąd wejścia-wyjścia %1</source>
        <translation>помилка введення-виведення %1</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1”: %2. Nic nie zostało zmienione.</source>
        <translation>Не вдалося прочитати файл «%1»: %2. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%1”: %2. Poprzedni plik „%1” pozostał bez zmian.</source>
        <translation>Файл «%1» не збережено: %2. Попередній файл «%1» залишився без змін.</translation>
    </message>
    <message>
        <source>Nie zapisano pliku „%1”: %2. Plik „%1” nie powstał.</source>
        <translation>Файл «%1» не збережено: %2. Файл «%1» не створено.</translation>
    </message>
    <message>
        <source>Zwolnij miejsce na dysku albo zapisz plik w innym folderze.</source>
        <translation>Звільни місце на диску або збережи файл в іншій теці.</translation>
    </message>
    <message>
        <source>Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym folderze.</source>
        <translation>Перевір, чи в цій теці дозволено записувати, або збережи файл в іншій теці.</translation>
    </message>
    <message>
        <source>Zamknij go w tamtym programie i spróbuj ponownie.</source>
        <translation>Закрий його в тій програмі та спробуй ще раз.</translation>
    </message>
</context>
<context>
    <name>kalvor::LessonFolder</name>
    <message>
        <source>Nie można zapisać pliku %1 w folderze %2: %3.</source>
        <translation>Не вдається записати файл %1 у теку %2: %3.</translation>
    </message>
    <message>
        <source>Nie można uzupełnić folderu %1: brak pliku programu %2 (%3). Zainstaluj program ponownie.</source>
        <translation>Не вдається доповнити теку %1: бракує файлу програми %2 (%3). Установіть програму повторно.</translation>
    </message>
    <message>
        <source>Nie można ustalić folderu lekcji: nie wiadomo, gdzie jest folder domowy.</source>
        <translation>Не вдається визначити теку уроків: невідомо, де домашня тека.</translation>
    </message>
    <message>
        <source>Nie można użyć folderu %1: pod tą nazwą jest plik, a nie folder.</source>
        <translation>Не вдається використати теку %1: під цією назвою є файл, а не тека.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu %1: %2.</source>
        <translation>Не вдається створити теку %1: %2.</translation>
    </message>
    <message>
        <source>Nie można sprawdzić pliku %1 w folderze %2: %3.</source>
        <translation>Не вдається перевірити файл %1 у теці %2: %3.</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>немає дозволу</translation>
    </message>
    <message>
        <source>dysk jest tylko do odczytu</source>
        <translation>диск лише для читання</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>на диску немає місця</translation>
    </message>
    <message>
        <source>nie ma takiego pliku ani folderu</source>
        <translation>немає такого файлу чи теки</translation>
    </message>
    <message>
        <source>część ścieżki jest plikiem, a nie folderem</source>
        <translation>частина шляху є файлом, а не текою</translation>
    </message>
    <message>
        <source>to folder, a nie plik</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>za długa nazwa</source>
        <translation>задовга назва</translation>
    </message>
    <message>
        <source>za dużo dowiązań symbolicznych</source>
        <translation>забагато символьних посилань</translation>
    </message>
    <message>
        <source>błąd odczytu lub zapisu urządzenia</source>
        <translation>помилка читання або запису пристрою</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>забагато відкритих файлів</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>системна помилка № %1</translation>
    </message>
    <message>
        <source>dysk jest chroniony przed zapisem</source>
        <translation>диск захищено від запису</translation>
    </message>
    <message>
        <source>niedozwolona nazwa</source>
        <translation>неприпустима назва</translation>
    </message>
    <message>
        <source>plik jest otwarty w innym programie</source>
        <translation>файл відкрито в іншій програмі</translation>
    </message>
    <message>
        <source>Nie można ustalić folderu lekcji: nie wiadomo, gdzie jest folder dokumentów.</source>
        <translation>Не вдається визначити теку уроків: невідомо, де тека документів.</translation>
    </message>
    <message>
        <source>Nie można ustalić, gdzie zainstalowano program, więc nie można uzupełnić folderu „%1”.</source>
        <translation>Не вдається визначити, де встановлено програму, тому не можна доповнити теку «%1».</translation>
    </message>
    <message>
        <source>Nie można przejść do folderu „%1”: %2.</source>
        <translation>Не вдається перейти до теки «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>kalvor::SaveFile</name>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Obrazy PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>kalvor::SeriesWindow</name>
    <message>
        <source>Liczba jąder w serii</source>
        <translation>Кількість ядер у серії</translation>
    </message>
    <message>
        <source>Okres połowicznego rozpadu w serii</source>
        <translation>Період піврозпаду в серії</translation>
    </message>
    <message>
        <source>Bieżący przebieg okna głównego</source>
        <translation>Поточний прогін головного вікна</translation>
    </message>
    <message numerus="yes">
        <source>%1 w chwili %2, %n przebiegów:</source>
        <translation>
            <numerusform>%1 у момент %2, %n прогін:</numerusform>
            <numerusform>%1 у момент %2, %n прогони:</numerusform>
            <numerusform>%1 у момент %2, %n прогонів:</numerusform>
        </translation>
    </message>
    <message>
        <source>
średnia serii %1, odchylenie standardowe %2</source>
        <translation>
середнє серії %1, стандартне відхилення %2</translation>
    </message>
    <message>
        <source>
prawo rozpadu: 3400 p = %1, √(3400 p (1 − p)) = %2</source>
        <translation>
закон розпаду: 3400 p = %1, √(3400 p (1 − p)) = %2</translation>
    </message>
    <message>
        <source>
w granicach jednego odchylenia od prawa: %1 (oczekiwane %2)</source>
        <translation>
у межах одного відхилення від закону: %1 (очікувано %2)</translation>
    </message>
    <message>
        <source>
w granicach dwóch odchyleń od prawa: %1 (oczekiwane %2)</source>
        <translation>
у межах двох відхилень від закону: %1 (очікувано %2)</translation>
    </message>
    <message>
        <source>Okres połowicznego rozpadu z dopasowania: brak przebiegu z prostą.</source>
        <translation>Період піврозпаду з апроксимації: немає прогону з прямою.</translation>
    </message>
    <message numerus="yes">
        <source>Okres połowicznego rozpadu z dopasowania ln N każdego przebiegu (T = −%1 / a), %n przebiegów:</source>
        <translation>
            <numerusform>Період піврозпаду з апроксимації ln N кожного прогону (T = −%1 / a), %n прогін:</numerusform>
            <numerusform>Період піврозпаду з апроксимації ln N кожного прогону (T = −%1 / a), %n прогони:</numerusform>
            <numerusform>Період піврозпаду з апроксимації ln N кожного прогону (T = −%1 / a), %n прогонів:</numerusform>
        </translation>
    </message>
    <message>
        <source>
średnia %1, odchylenie standardowe %2</source>
        <translation>
середнє %1, стандартне відхилення %2</translation>
    </message>
    <message>
        <source>
okres łańcucha: %1</source>
        <translation>
період піврозпаду материнського ядра: %1</translation>
    </message>
    <message>
        <source>Bieżący przebieg okna głównego: za mało kroków na pomiar okresu.</source>
        <translation>Поточний прогін головного вікна: замало кроків для вимірювання періоду піврозпаду.</translation>
    </message>
    <message numerus="yes">
        <source>Bieżący przebieg okna głównego (%n kroków): T = %1 ± %2 %3</source>
        <translation>
            <numerusform>Поточний прогін головного вікна (%n крок): T = %1 ± %2 %3</numerusform>
            <numerusform>Поточний прогін головного вікна (%n кроки): T = %1 ± %2 %3</numerusform>
            <numerusform>Поточний прогін головного вікна (%n кроків): T = %1 ± %2 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Okres połowicznego rozpadu z liczby rozpadów w każdym kroku, %n przebiegów:</source>
        <translation>
            <numerusform>Період піврозпаду з кількості розпадів у кожному кроці, %n прогін:</numerusform>
            <numerusform>Період піврозпаду з кількості розпадів у кожному кроці, %n прогони:</numerusform>
            <numerusform>Період піврозпаду з кількості розпадів у кожному кроці, %n прогонів:</numerusform>
        </translation>
    </message>
    <message>
        <source>
T ± ΔT obejmuje okres łańcucha w %1 przebiegów (rzetelny błąd: %2)</source>
        <translation>
T ± ΔT містить період піврозпаду материнського ядра в %1 прогонів (чесна похибка: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Bieżący przebieg okna głównego (%n kroków): z rozpadów T = %1 ± %2 %3; z dopasowania T = %4 ± %5 %3</source>
        <translation>
            <numerusform>Поточний прогін головного вікна (%n крок): з розпадів T = %1 ± %2 %3; з апроксимації T = %4 ± %5 %3</numerusform>
            <numerusform>Поточний прогін головного вікна (%n кроки): з розпадів T = %1 ± %2 %3; з апроксимації T = %4 ± %5 %3</numerusform>
            <numerusform>Поточний прогін головного вікна (%n кроків): з розпадів T = %1 ± %2 %3; з апроксимації T = %4 ± %5 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bieżący przebieg okna głównego (%n kroków): z rozpadów T = %1 %2 (bez błędu: w modelu domyślnym rozpady nie są losowe); z dopasowania T = %3 ± %4 %2</source>
        <translation>
            <numerusform>Поточний прогін головного вікна (%n крок): з розпадів T = %1 %2 (без похибки: у типовій моделі розпади не випадкові); з апроксимації T = %3 ± %4 %2</numerusform>
            <numerusform>Поточний прогін головного вікна (%n кроки): з розпадів T = %1 %2 (без похибки: у типовій моделі розпади не випадкові); з апроксимації T = %3 ± %4 %2</numerusform>
            <numerusform>Поточний прогін головного вікна (%n кроків): з розпадів T = %1 %2 (без похибки: у типовій моделі розпади не випадкові); з апроксимації T = %3 ± %4 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>z rozpadów</source>
        <translation>з розпадів</translation>
    </message>
    <message>
        <source>z dopasowania</source>
        <translation>з апроксимації</translation>
    </message>
    <message>
        <source>Najpierw wybierz zestaw.</source>
        <translation>Спершу виберіть ряд.</translation>
    </message>
    <message>
        <source>Średnia serii i pasmo jednego odchylenia standardowego liczby jąder każdego rodzaju w czasie, z krzywymi prawa rozpadu; skala %1; odczyt w chwili %2 %3.</source>
        <translation>Середнє серії та смуга одного стандартного відхилення кількості ядер кожного виду в часі, з кривими закону розпаду; шкала %1; час зчитування %2 %3.</translation>
    </message>
    <message>
        <source>liniowa</source>
        <translation>лінійна</translation>
    </message>
    <message>
        <source>logarytmiczna</source>
        <translation>логарифмічна</translation>
    </message>
    <message>
        <source>Zapisz serię</source>
        <translation>Зберегти серію</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Seria pomiarów</source>
        <translation>Серія вимірювань</translation>
    </message>
    <message>
        <source>Liczba przebiegów</source>
        <translation>Кількість прогонів</translation>
    </message>
    <message>
        <source>Chwila odczytu</source>
        <translation>Час зчитування</translation>
    </message>
    <message>
        <source>Rodzaj jąder</source>
        <translation>Вид ядер</translation>
    </message>
    <message>
        <source>Ziarno serii</source>
        <translation>Зерно серії</translation>
    </message>
    <message>
        <source>Puste: nowe ziarno losowe. Wpisane ziarno powtarza serię dokładnie.</source>
        <translation>Порожнє: нове випадкове зерно. Введене зерно точно повторює серію.</translation>
    </message>
    <message>
        <source>losowe</source>
        <translation>випадкове</translation>
    </message>
    <message>
        <source>Postęp serii</source>
        <translation>Хід серії</translation>
    </message>
    <message>
        <source>Pasmo serii</source>
        <translation>Смуга серії</translation>
    </message>
    <message>
        <source>Histogram liczby jąder</source>
        <translation>Гістограма кількості ядер</translation>
    </message>
    <message>
        <source>Histogram zmierzonego okresu</source>
        <translation>Гістограма виміряного періоду піврозпаду</translation>
    </message>
    <message>
        <source>&amp;Start serii</source>
        <translation>&amp;Старт серії</translation>
    </message>
    <message>
        <source>&amp;Przerwij</source>
        <translation>&amp;Перервати</translation>
    </message>
    <message>
        <source>&amp;Zapisz serię...</source>
        <translation>&amp;Зберегти серію...</translation>
    </message>
    <message>
        <source>Zapisz &amp;obraz...</source>
        <translation>Зберегти з&amp;ображення...</translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation>Зак&amp;рити</translation>
    </message>
    <message>
        <source>&amp;Liczba przebiegów:</source>
        <translation>&amp;Кількість прогонів:</translation>
    </message>
    <message>
        <source>&amp;Chwila odczytu:</source>
        <translation>&amp;Час зчитування:</translation>
    </message>
    <message>
        <source>&amp;Rodzaj jąder:</source>
        <translation>&amp;Вид ядер:</translation>
    </message>
    <message>
        <source>Zi&amp;arno serii:</source>
        <translation>Зер&amp;но серії:</translation>
    </message>
    <message>
        <source>Seria jeszcze nie liczona.</source>
        <translation>Серію ще не обчислено.</translation>
    </message>
    <message>
        <source>Liczenie serii...</source>
        <translation>Обчислення серії...</translation>
    </message>
    <message>
        <source>Seria przerwana; wyniki poprzedniej serii bez zmian.</source>
        <translation>Серію перервано; результати попередньої серії без змін.</translation>
    </message>
    <message>
        <source>Seria przerwana.</source>
        <translation>Серію перервано.</translation>
    </message>
    <message numerus="yes">
        <source>Seria gotowa: %n przebiegów.</source>
        <translation>
            <numerusform>Серія готова: %n прогін.</numerusform>
            <numerusform>Серія готова: %n прогони.</numerusform>
            <numerusform>Серія готова: %n прогонів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ziarno tej serii: %1</source>
        <translation>Зерно цієї серії: %1</translation>
    </message>
</context>
<context>
    <name>kalvor::TForm1</name>
    <message>
        <source>&amp;Opis</source>
        <translation>&amp;Опис</translation>
    </message>
    <message>
        <source>&amp;Zadania</source>
        <translation>&amp;Завдання</translation>
    </message>
    <message>
        <source>Z&amp;estawy</source>
        <translation>&amp;Ряди</translation>
    </message>
    <message>
        <source>&amp;Symulacja</source>
        <translation>&amp;Симуляція</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>Ста&amp;рт</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>&amp;Dalej</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation>&amp;Кінець</translation>
    </message>
    <message>
        <source>Typ wykresu</source>
        <translation>Тип графіка</translation>
    </message>
    <message>
        <source>Liniowy</source>
        <translation>Лінійний</translation>
    </message>
    <message>
        <source>Logarytmiczny</source>
        <translation>Логарифмічний</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Linia</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Krzywe teoretyczne</source>
        <translation>Теоретичні криві</translation>
    </message>
    <message>
        <source>Podziałka</source>
        <translation>Поділки</translation>
    </message>
    <message>
        <source>Regresja liniowa</source>
        <translation>Лінійна регресія</translation>
    </message>
    <message>
        <source>Rozpad losowy</source>
        <translation>Випадковий розпад</translation>
    </message>
    <message>
        <source>Seria &amp;pomiarów...</source>
        <translation>Серія &amp;вимірювань...</translation>
    </message>
    <message>
        <source>Dź&amp;więk</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Dźwięk</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Zapisz wyniki...</source>
        <translation>Зберегти результати...</translation>
    </message>
    <message>
        <source>Zapisz obraz...</source>
        <translation>Зберегти зображення...</translation>
    </message>
    <message>
        <source>&amp;Język</source>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>&amp;Koniec programu</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Pliki</source>
        <translation>&amp;Файли</translation>
    </message>
    <message>
        <source>&amp;Wczytaj z dysku</source>
        <translation>&amp;Відкрити з диска</translation>
    </message>
    <message>
        <source>&amp;Pobierz</source>
        <translation>&amp;Завантажити</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Кінець</translation>
    </message>
    <message>
        <source>Seria pomiarów...</source>
        <translation>Серія вимірювань...</translation>
    </message>
    <message>
        <source>Lista szeregów promieniotwórczych</source>
        <translation>Список радіоактивних рядів</translation>
    </message>
    <message>
        <source>Strzałki wybierają szereg, Enter lub podwójne kliknięcie go otwiera, Escape chowa listę</source>
        <translation>Стрілки вибирають ряд, Enter або подвійне клацання відкриває його, Escape ховає список</translation>
    </message>
    <message>
        <source>Logo programu Kalvor</source>
        <translation>Логотип програми Kalvor</translation>
    </message>
    <message>
        <source>Znak ostrzegający przed promieniowaniem</source>
        <translation>Знак радіаційної небезпеки</translation>
    </message>
    <message>
        <source>Siatka atomów</source>
        <translation>Сітка атомів</translation>
    </message>
    <message>
        <source>Wykres liczby atomów w czasie</source>
        <translation>Графік кількості атомів у часі</translation>
    </message>
    <message>
        <source>okres półrozpadu</source>
        <translation>період піврозпаду</translation>
    </message>
    <message>
        <source>Ilość atomów w próbce</source>
        <translation>Кількість атомів у зразку</translation>
    </message>
    <message>
        <source>Czas trwania symulacji</source>
        <translation>Тривалість симуляції</translation>
    </message>
    <message>
        <source>Krok symulacji</source>
        <translation>Крок симуляції</translation>
    </message>
    <message>
        <source>Czas symulacji</source>
        <translation>Час симуляції</translation>
    </message>
    <message>
        <source>Wybierz szereg - podwójne kliknięcie</source>
        <translation>Виберіть ряд - подвійне клацання</translation>
    </message>
    <message>
        <source>Zapisz wyniki</source>
        <translation>Зберегти результати</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>W&amp;idok</source>
        <translation>Ви&amp;гляд</translation>
    </message>
    <message>
        <source>&amp;Powiększ</source>
        <translation>&amp;Збільшити</translation>
    </message>
    <message>
        <source>Po&amp;mniejsz</source>
        <translation>З&amp;меншити</translation>
    </message>
    <message>
        <source>&amp;Zwykły rozmiar</source>
        <translation>Звичайний &amp;розмір</translation>
    </message>
    <message>
        <source>Wysoki &amp;kontrast</source>
        <translation>Висока &amp;контрастність</translation>
    </message>
    <message>
        <source>Powiększenie %1%</source>
        <translation>Збільшення %1%</translation>
    </message>
</context>
<context>
    <name>kalvor::TextWindow</name>
    <message>
        <source>Tekst zmieniony.</source>
        <translation>Текст змінено.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Zaszły zmiany, zapisać?</source>
        <translation>Текст змінено. Зберегти?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Tekst zawiera znaki, których nie można zapisać w kodowaniu Windows-1250: %1
Zapisać plik w kodowaniu UTF-8?</source>
        <translation>Текст містить символи, яких не можна зберегти в кодуванні Windows-1250: %1
Зберегти файл у кодуванні UTF-8?</translation>
    </message>
    <message>
        <source>Zapisz w &amp;UTF-8</source>
        <translation>Зберегти в &amp;UTF-8</translation>
    </message>
    <message>
        <source>&amp;Wróć do edycji</source>
        <translation>&amp;Повернутися до редагування</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Kalvor - Opis</source>
        <translation>Kalvor - Опис</translation>
    </message>
    <message>
        <source>Kalvor - Zadania</source>
        <translation>Kalvor - Завдання</translation>
    </message>
    <message>
        <source>Brak pliku </source>
        <translation>Немає файлу </translation>
    </message>
</context>
<context>
    <name>kalvor::TitleScreen</name>
    <message>
        <source>Program symulujący rozpad</source>
        <translation>Програма симуляції</translation>
    </message>
    <message>
        <source>promieniotwórczy</source>
        <translation>радіоактивного розпаду</translation>
    </message>
    <message>
        <source>Autor: zespół Kalvor</source>
        <translation>Автор: команда Kalvor</translation>
    </message>
    <message>
        <source>We współpracy z nauczycielami fizyki</source>
        <translation>У співпраці з учителями фізики</translation>
    </message>
</context>
<context>
    <name>kalvor::chart</name>
    <message>
        <source>Korel.</source>
        <translation>Корел.</translation>
    </message>
</context>
<context>
    <name>kalvor::describe</name>
    <message>
        <source>; czas %1 %3, oś czasu do %2 %3</source>
        <translation>; час %1 %3, вісь часу до %2 %3</translation>
    </message>
    <message>
        <source>; okres połowicznego rozpadu z nachylenia %1 %2</source>
        <translation>; період піврозпаду з нахилу %1 %2</translation>
    </message>
    <message>
        <source>Skala liniowa</source>
        <translation>Лінійна шкала</translation>
    </message>
    <message>
        <source>Skala logarytmiczna</source>
        <translation>Логарифмічна шкала</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Лінії</translation>
    </message>
    <message>
        <source>Regresja liniowa</source>
        <translation>Лінійна регресія</translation>
    </message>
    <message>
        <source>: wartości pojawią się po drugim kroku</source>
        <translation>: значення з’являться після другого кроку</translation>
    </message>
    <message>
        <source>: punkty jądra macierzystego leżą na prostej</source>
        <translation>: точки материнського ядра лежать на прямій</translation>
    </message>
    <message>
        <source>, nachylenie a = %1</source>
        <translation>, нахил a = %1</translation>
    </message>
    <message>
        <source>Bez regresji liniowej</source>
        <translation>Без лінійної регресії</translation>
    </message>
    <message>
        <source>Krzywe teoretyczne: prawo rozpadu każdego rodzaju, linią przerywaną</source>
        <translation>Теоретичні криві: закон розпаду кожного виду, пунктирною лінією</translation>
    </message>
    <message>
        <source>Bez krzywych teoretycznych</source>
        <translation>Без теоретичних кривих</translation>
    </message>
    <message>
        <source>Podziałka na osiach</source>
        <translation>Поділки на осях</translation>
    </message>
    <message>
        <source>Bez podziałki</source>
        <translation>Без поділок</translation>
    </message>
    <message>
        <source>%1 %2: %3: %4 (%5), o %6 mniej.</source>
        <translation>%1 %2: %3: %4 (%5), на %6 менше.</translation>
    </message>
    <message numerus="yes">
        <source>%n atomów</source>
        <translation>
            <numerusform>%n атом</numerusform>
            <numerusform>%n атоми</numerusform>
            <numerusform>%n атомів</numerusform>
        </translation>
    </message>
    <message>
        <source>Próbka %1: %2.</source>
        <translation>Зразок із %1: %2.</translation>
    </message>
    <message>
        <source>Skala liniowa N(t)</source>
        <translation>Лінійна шкала N(t)</translation>
    </message>
    <message>
        <source>Skala logarytmiczna ln[N(t)]</source>
        <translation>Логарифмічна шкала ln[N(t)]</translation>
    </message>
    <message>
        <source>, punkty</source>
        <translation>, точки</translation>
    </message>
    <message>
        <source>, linie</source>
        <translation>, лінії</translation>
    </message>
    <message>
        <source>; czas %1 z %2 %3</source>
        <translation>; час %1 з %2 %3</translation>
    </message>
    <message>
        <source>; wykres jeszcze pusty</source>
        <translation>; графік ще порожній</translation>
    </message>
    <message>
        <source>; ostatnie liczby atomów: %1</source>
        <translation>; остання кількість атомів: %1</translation>
    </message>
    <message>
        <source>; regresja liniowa N(t) = a * t + b</source>
        <translation>; лінійна регресія N(t) = a * t + b</translation>
    </message>
    <message>
        <source>; regresja liniowa ln[N(t)] = a * t + b</source>
        <translation>; лінійна регресія ln[N(t)] = a * t + b</translation>
    </message>
    <message>
        <source>, wartości pojawią się po drugim kroku</source>
        <translation>, значення з’являться після другого кроку</translation>
    </message>
    <message>
        <source>: a = %1, b = %2, współczynnik korelacji r = %3</source>
        <translation>: a = %1, b = %2, коефіцієнт кореляції r = %3</translation>
    </message>
    <message>
        <source>: a = %1, b = %2, współczynnik korelacji nieokreślony</source>
        <translation>: a = %1, b = %2, коефіцієнт кореляції не визначено</translation>
    </message>
    <message>
        <source>pusty wiersz katalogu</source>
        <translation>порожній рядок каталогу</translation>
    </message>
    <message>
        <source>%1; %2 z %3</source>
        <translation>%1; %2 з %3</translation>
    </message>
    <message>
        <source>%1 %2, %3 z %4</source>
        <translation>%1 %2, %3 з %4</translation>
    </message>
    <message>
        <source>Wybrano szereg: %1.</source>
        <translation>Вибрано ряд: %1.</translation>
    </message>
    <message>
        <source>Dalej od %1: %2.</source>
        <translation>Далі від %1: %2.</translation>
    </message>
    <message>
        <source>Zatrzymano w %1: %2.</source>
        <translation>Зупинено на %1: %2.</translation>
    </message>
    <message>
        <source>Pauza w %1 (koniec osi czasu): %2.</source>
        <translation>Пауза на %1 (кінець осі часу): %2.</translation>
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
        <translation>Крок симуляції</translation>
    </message>
</context>
<context>
    <name>kalvor::species</name>
    <message>
        <source>Dalsze</source>
        <translation>Решта</translation>
    </message>
</context>
<context>
    <name>kalvor::units</name>
    <message>
        <source>min.</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>godz.</source>
        <translation>год</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>lat</source>
        <translation>р.</translation>
    </message>
</context>
</TS>
