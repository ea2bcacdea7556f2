/*
 * Turns the two company lists into text and writes it to files. The setting text becomes
 * KAVCompanyExportOptions, kavCompanyListString walks the chosen models and joins the fields, and
 * the result is encoded as a last step. The mobile export walks the models in the same way, but
 * with fixed columns and one value per line. List numbers 1 and 2 serve as bits of the list choice
 * and, less one, as indexes into listModels.
 */
#include "kavcompanylistexport.h"

#include "windowport.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "ovxcsvfield.h"
#include "ovxerrorboxes.h"
#include "ovxfiledialogs.h"
#include "kavsqltablemodel.h"
#include "ovxoutputfile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextCodec>

namespace {
const QString SettingKey = QStringLiteral("exportoptions_companylist");
// In the form fromText reads: 0 stands for both lists, 44 is the character code of the comma, and
// the columns follow.
const QString DefaultSetting = QStringLiteral("0,44,type,company,lastname,telephone");
const QString LineEnd = QStringLiteral("\r\n");

// Runs parallel to kavExportFieldNames: the same index means the same field, so both have to be
// changed together. The macro only marks the texts for translation; translatedLabel looks them up
// at run time.
const char *const FieldLabels[] = {
    QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Typ"),      QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Vorname"),
    QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Nachname"), QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Firma"),
    QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Straße"),   QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Postleitzahl"),
    QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Stadt"),    QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Telefon"),
    QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Fax"),      QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Handy"),
    QT_TRANSLATE_NOOP("KAVExportoptionsDialog", "Email"),
};

QString translatedLabel(int index)
{
    return QCoreApplication::translate("KAVExportoptionsDialog", FieldLabels[index]);
}

// Null when Qt has no such codec; the callers check for that.
QTextCodec *windows1252()
{
    return QTextCodec::codecForName("windows-1252");
}

// The row as the user knows it: first and last name, then the firm; else its place.
QString rowName(KAVSqlTableModel *model, int row, int list)
{
    // simplified() also turns line breaks into blanks, so the name stays on one line.
    const auto text = [&](const char *column) {
        return model->valueAt(row, QString::fromLatin1(column), Qt::EditRole).toString().simplified();
    };
    QStringList parts;
    // Trimming drops the joining blank when one of the names is missing: no first name, "Maier"
    // and the firm "Bau AG" give "Maier, Bau AG".
    const QString person = (text("firstname") + QLatin1Char(' ') + text("lastname")).trimmed();
    if (!person.isEmpty())
        parts << person;
    if (!text("company").isEmpty())
        parts << text("company");
    if (parts.isEmpty())
        return QCoreApplication::translate("KAVExportoptionsDialog", "Zeile %1 der Liste %2").arg(row + 1).arg(list);
    return parts.join(QStringLiteral(", "));
}

QString oneLine(const QString &value)
{
    QString line = value;
    // The pair has to go first; otherwise the two replacements below would make two blanks of one
    // line break.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

// Index 0 is list 1 and index 1 is list 2. An entry can be null, which the callers skip.
QList<KAVSqlTableModel *> listModels(KAVDocument *document)
{
    return {document->models().modelCompany1(), document->models().modelCompany2()};
}
} // namespace

QString KAVCompanyExportOptions::storedText()
{
    const QString text = QSettings().value(SettingKey).toString();
    return text.isEmpty() ? DefaultSetting : text;
}

// "2,59,company,city" gives list 2, the separator ";" and two columns. With fewer than two parts
// the defaults come back: both lists, ";" and no columns. Column names are not checked here; the
// export writes an empty value for an unknown one.
KAVCompanyExportOptions KAVCompanyExportOptions::fromText(const QString &text, bool *valid)
{
    KAVCompanyExportOptions options;
    const QStringList parts = text.split(QLatin1Char(','));
    if (valid)
        *valid = parts.size() >= 2;
    if (parts.size() < 2)
        return options;
    options.lists = parts.at(0).toInt();
    // toInt also gives 0 for text that is no number, so that reads as both lists too.
    if (options.lists == 0)
        options.lists = 3;
    options.separator = QChar(ushort(parts.at(1).toInt()));
    options.columns = parts.mid(2);
    return options;
}

// The separator is written as its character code, since a comma written as itself would be split
// apart by fromText.
QString KAVCompanyExportOptions::toText() const
{
    QString text = QStringLiteral("%1,%2,").arg(lists).arg(separator.unicode());
    return text + columns.join(QLatin1Char(','));
}

// These are the model's column names as well as the words kept in the setting, so renaming one
// affects both.
const QStringList &kavExportFieldNames()
{
    static const QStringList names{QStringLiteral("type"),      QStringLiteral("firstname"), QStringLiteral("lastname"),
                                   QStringLiteral("company"),   QStringLiteral("street"),    QStringLiteral("plz"),
                                   QStringLiteral("city"),      QStringLiteral("telephone"), QStringLiteral("telefax"),
                                   QStringLiteral("mobile"),    QStringLiteral("email")};
    return names;
}

QString kavExportFieldLabel(const QString &column)
{
    const int index = kavExportFieldNames().indexOf(column);
    return index < 0 ? QString() : translatedLabel(index);
}

// Compares with the labels in the current language, so a label taken from another language is not
// found.
QString kavExportFieldName(const QString &label, int *index)
{
    for (int i = 0; i < kavExportFieldNames().size(); ++i) {
        if (translatedLabel(i) == label) {
            if (index)
                *index = i;
            return kavExportFieldNames().at(i);
        }
    }
    if (index)
        *index = -1;
    return QString();
}

QByteArray kavWindows1252(const QString &text)
{
    QTextCodec *codec = windows1252();
    // Without the codec the text falls back to Latin-1.
    return codec ? codec->fromUnicode(text) : text.toLatin1();
}

QByteArray kavUtf8WithMark(const QString &text)
{
    return QByteArray("\xef\xbb\xbf") + text.toUtf8();
}

QByteArray kavCompanyListText(KAVDocument *document, const KAVCompanyExportOptions &options)
{
    return kavWindows1252(kavCompanyListString(document, options));
}

QString kavCompanyListString(KAVDocument *document, const KAVCompanyExportOptions &options, QStringList *lossyRows)
{
    QTextCodec *codec = windows1252();
    QString text;
    // The list number leads a line only when both bits are set. With lists = 2, list 1 is skipped
    // (2 & 1 is 0) and the lines start with the first field.
    const bool both = (options.lists & 3) == 3;
    const QList<KAVSqlTableModel *> lists = listModels(document);
    for (int list = 1; list <= 2; ++list) {
        KAVSqlTableModel *model = lists.at(list - 1);
        if (!(options.lists & list) || !model)
            continue;
        // Has to come before rowCount(), so that rows not yet loaded are exported too.
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->valueAt(row, QStringLiteral("category"), Qt::EditRole).toInt() <= 0)
                continue;
            QStringList values;
            if (both)
                values << QString::number(list);
            bool lossy = false;
            for (const QString &column : options.columns) {
                // An unknown column still adds an empty value, which keeps the later fields in
                // their places.
                const QString value = kavExportFieldNames().contains(column)
                                          ? model->valueAt(row, column, Qt::DisplayRole).toString()
                                          : QString();
                // Collected over the whole row, so a row with several such values is reported
                // once. The row is exported all the same.
                lossy = lossy || (codec && !codec->canEncode(value));
                values << ovx::csvField(value, QString(options.separator));
            }
            if (lossy && lossyRows)
                lossyRows->append(rowName(model, row, list));
            text += values.join(options.separator) + LineEnd;
        }
    }
    return text;
}

QByteArray kavCompanyListMobile(KAVDocument *document)
{
    QString text;
    const QList<KAVSqlTableModel *> lists = listModels(document);
    for (int list = 1; list <= 2; ++list) {
        KAVSqlTableModel *model = lists.at(list - 1);
        if (!model)
            continue;
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->valueAt(row, QStringLiteral("category"), Qt::EditRole).toInt() <= 0)
                continue;
            for (const char *column : {"type", "company", "lastname"})
                text += oneLine(model->valueAt(row, QString::fromLatin1(column), Qt::EditRole).toString()) + LineEnd;
            text += QString::number(list) + LineEnd + LineEnd;
        }
    }
    return kavWindows1252(text);
}

// The user has already been told when this returns false, so callers just stop.
bool kavWriteExportFile(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    QString reason;
    if (ovx::writeOutputFile(path, bytes, &reason))
        return true;
    ovx::showFileWriteError(parent, path, reason);
    return false;
}

bool exportCompanyListToMobile(QWidget *parent, KAVDocument *document)
{
    if (!document)
        return false;
    const QString file = ovx::chooseSaveFile(
        parent, QCoreApplication::translate("KAVExportoptionsDialog", "Firmenliste nach Pocket PC exportieren"),
        QString(), QCoreApplication::translate("KAVExportoptionsDialog", "Export-Dateien (*.qkx)"),
        ovx::FolderPurpose::ImportExport);
    // A cancelled file dialog ends without a message.
    if (file.isEmpty())
        return false;
    if (!kavWriteExportFile(parent, file, kavCompanyListMobile(document)))
        return false;
    ovx::information(parent, QCoreApplication::translate("KAVExportoptionsDialog", "Export"),
                     QCoreApplication::translate("KAVExportoptionsDialog", "Export wurde erfolgreich abgeschlossen!"));
    return true;
}
