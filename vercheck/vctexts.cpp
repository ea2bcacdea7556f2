/*
 * Holds the checker's texts in three languages and builds its download addresses. detect_language
 * reads the language from the settings of the program the mode stands for; the other functions
 * take that language and pick the matching entry from a table. The tables keep the order German,
 * English, Spanish, and pick relies on it. error_text joins one line for each error bit that
 * run_update_check collected.
 */
#include "vctexts.h"

#include "ovxinstall.h"
#include "ovxlanguagecode.h"
#include "vcsites.h"

#include <QSettings>

namespace vercheck {

namespace {
// Texts by language: German, English, Spanish.
using Texts = const char *const[3];

QString pick(Texts texts, Language language)
{
    // language - 1 needs values from 1 to 3: the table arrives as a pointer, so no bound is
    // checked.
    return QString::fromUtf8(texts[language - 1]);
}

// The position is the bit number: entry i belongs to the error bit 1 << i. A new error needs its
// line at the matching place and a higher loop bound in error_text. Each line brings its own
// "\r\n" because the texts are joined without a separator.
Texts errorLines[] = {
    {"- Die Datei 'config.txt' fehlt im Programmordner.\r\n",
     "- The file 'config.txt' does not exist in program folder.\r\n",
     "- El archivo 'config.txt' no está en la carpeta del programa.\r\n"},
    {"- Die Datei 'config.txt' ist ungültig.\r\n", "- The file 'config.txt' is corrupted.\r\n",
     "- El archivo 'config.txt' no es válido.\r\n"},
    {"- Die Datei 'versions.txt' fehlt im Programmordner.\r\n",
     "- The file 'versions.txt' does not exist in program folder.\r\n",
     "- El archivo 'versions.txt' no está en la carpeta del programa.\r\n"},
    {"- Es wurde keine Internet-Verbindung gefunden.\r\n", "- No internet connection found.\r\n",
     "- No hay acceso al internet.\r\n"},
    {"- Der Update-Server ist nicht erreichbar.\r\n", "- The update server is not available.\r\n",
     "- El servidor no está disponible.\r\n"},
    {"- Die Server-Datei ist ungültig.\r\n", "- The server file is corrupted.\r\n",
     "- El archivo del servidor no es válido.\r\n"},
};

// Qt takes the letter after "&" as the keyboard shortcut.
Texts checkBoxTexts = {"&Nicht mehr anzeigen", "&Don't show again", "&No mostrar este aviso de nuevo"};

Texts errorHeadings = {"Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:",
                       "The check for updates failed due to the following errors:",
                       "La prueba de actualizaciones falló por los siguientes errores:"};

Texts upToDateMessages = {"Ihre Programme sind auf dem aktuellen Stand.", "Your programs are up to date.",
                          "Su programa está en el último estado."};
Texts velmoraUpToDate = {"Ihr Fendrix ist auf dem aktuellen Stand.", "Your Fendrix is up to date.",
                         "Su Fendrix está en el último estado."};

Texts downloadMessages = {
    "Laden Sie die Setup-Datei der Freeware herunter, schließen Sie alle Tarvelo Programme und starten Sie die "
    "Setup-Datei.",
    "Download the Freeware setup file, close the Ostrel program and execute the setup file.",
    "Por favor descargue el Freeware archivo de instalación, cierre el programa Ostrano y inicie la instalación "
    "con un doble clic."};

// Velmora's users may have no diary program: the English and Spanish texts name none.
Texts velmoraDownloadMessages = {
    "Laden Sie die Setup-Datei der Freeware herunter, schließen Sie alle Tarvelo Programme und starten Sie die "
    "Setup-Datei.",
    "Download the Freeware setup file, close all Tarvelo programs and execute the setup file.",
    "Por favor descargue el Freeware archivo de instalación, cierre todos los programas de Tarvelo e inicie la "
    "instalación con un doble clic."};

// unknown_argument_message fills in %1, so each translation must keep it.
Texts unknownArguments = {
    "Unbekanntes Argument: %1\nDie Update-Prüfung kennt nur -vq, -s und -f. Es wurde nicht nach Updates gesucht.",
    "Unknown argument: %1\nThe update check knows only -vq, -s and -f. No check for updates was made.",
    "Argumento desconocido: %1\nLa prueba de actualizaciones solo admite -vq, -s y -f. No se han buscado "
    "actualizaciones."};

Texts setupFiles = {"tarvelo.exe", "ostrel.exe", "ostrano.exe"};
Texts sites = {VERCHECK_MAKER_SITE, VERCHECK_ENGLISH_SITE, VERCHECK_SPANISH_SITE};
} // namespace

// Organization and application are named explicitly, because main sets this program's own name and
// a default QSettings would look under that.
Language detect_language(bool velmoraMode)
{
    // The settings of the program that started the check.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvelo - Software"),
                             velmoraMode ? OvxInstall::velmoraApplicationName() : QStringLiteral("Ostrand"));
    // The key has a capital only in velmora mode; key names can be case-sensitive, so the two
    // spellings are not interchangeable.
    const int code = ovx::storedLanguageCode(settings, velmoraMode ? QStringLiteral("Language")
                                                                   : QStringLiteral("language"), 0);
    if (ovx::isEnglish(code))
        return English;
    if (ovx::isSpanish(code))
        return Spanish;
    // Any code that is neither English nor Spanish gives German.
    return German;
}

QString error_text(int errorBits, Language language)
{
    QString text;
    // errorBits 5 (binary 101) takes entries 0 and 2, in table order whatever the order in which
    // the bits were set.
    for (int i = 0; i < 6; ++i) {
        if (errorBits & (1 << i))
            text += pick(errorLines[i], language);
    }
    return text;
}

QString check_box_text(Language language)
{
    return pick(checkBoxTexts, language);
}

QString error_heading(Language language)
{
    return pick(errorHeadings, language);
}

QString uptodate_message(Language language, bool velmoraMode)
{
    return pick(velmoraMode ? velmoraUpToDate : upToDateMessages, language);
}

QString download_message(Language language, bool velmoraMode)
{
    return pick(velmoraMode ? velmoraDownloadMessages : downloadMessages, language);
}

QString unknown_argument_message(Language language, const QString &argument)
{
    return pick(unknownArguments, language).arg(argument);
}

QUrl setup_address(Language language)
{
    // The setup file comes from the first site in every language and only its name changes:
    // English gives "/download/ostrel.exe" there.
    return QUrl(QString::fromUtf8(sites[0]) + QStringLiteral("/download/") + pick(setupFiles, language));
}

QUrl fallback_address(Language language)
{
    // Here the site follows the language and the page stays the same. ResultDialog tries it only
    // when setup_address could not be opened.
    return QUrl(pick(sites, language) + QStringLiteral("/download.php"));
}

} // namespace vercheck
