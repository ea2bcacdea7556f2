#pragma once
// The sample diary that comes with the program, made by the build: a small construction site
// with finished reports and a draft, workforce, defects and obstructions, photos and a sketch,
// marked as the sample (meta "isdp" = 42), so that it opens like any diary but is never saved.
#include <QLocale>
#include <QString>

// The file name of the sample diary in a language: "Musterprojekt.qk2", "Ejemplo.qk2" or, for
// every other language, "Sampleproject.qk2".
QString kavSampleProjectFileName(QLocale::Language language);

// Writes the sample diary with the texts of the language (German, Spanish, else English) to
// path; the texts the diary makes itself (roles, draft marks, footer) come through the
// program's translation of that language from translationsDir (German needs none). Needs a GUI
// application (the pictures are drawn). False with the reason in error.
bool kavWriteSampleProject(const QString &path, QLocale::Language language, const QString &translationsDir,
                           QString *error);
