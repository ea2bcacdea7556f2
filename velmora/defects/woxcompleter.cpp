/*
 * Gives the shared completer Velmora's settings names and the factory words of the defect table. A
 * field's createCompleter builds a WOXCompleter on the one profile object, whose writeFactoryWords
 * can fill a list that was never stored. Fields and word-list editor meet in QSettings: changed
 * words are written before the dialog opens, and the lists are read again after OK.
 */
#include "woxcompleter.h"

#include "dialogrunner.h"
#include "woxcompleterdialog.h"
#include "woxkeys.h"

#include <QCoreApplication>
#include <QSettings>

namespace {
// The context has to match the one in QT_TRANSLATE_NOOP, since that macro only marks the literal
// and translates nothing; a text unknown in the context comes back in German.
QString trCompleter(const char *text)
{
    return QCoreApplication::translate("WOXCompleter", text);
}

QString trDialog(const char *text)
{
    return QCoreApplication::translate("WOXCompleterDialog", text);
}

// The four factory lists, by column id of table defect: type, room name, room-book number,
// priority; translated in the context they are marked for.
QStringList factoryWords(int columnId)
{
    QStringList words;
    switch (columnId) {
    case 4:
        for (const char *w : {QT_TRANSLATE_NOOP("WOXCompleter", "Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)"),
                              QT_TRANSLATE_NOOP("WOXCompleter", "Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)"),
                              QT_TRANSLATE_NOOP("WOXCompleter", "Mangelfolgeschaden"),
                              QT_TRANSLATE_NOOP("WOXCompleter", "Mangel im Bestand")})
            words << trCompleter(w);
        break;
    case 7:
        for (const char *w : {QT_TRANSLATE_NOOP("WOXCompleter", "Büro"), QT_TRANSLATE_NOOP("WOXCompleter", "Küche"),
                              QT_TRANSLATE_NOOP("WOXCompleter", "WC"), QT_TRANSLATE_NOOP("WOXCompleter", "Flur"),
                              QT_TRANSLATE_NOOP("WOXCompleter", "Treppenhaus"),
                              QT_TRANSLATE_NOOP("WOXCompleter", "Zimmer")})
            words << trCompleter(w);
        break;
    case 8:
        for (const char *w : {QT_TRANSLATE_NOOP("WOXCompleter", "UG-001"), QT_TRANSLATE_NOOP("WOXCompleter", "EG-001"),
                              QT_TRANSLATE_NOOP("WOXCompleter", "OG-001"), QT_TRANSLATE_NOOP("WOXCompleter", "DG-001")})
            words << trCompleter(w);
        break;
    case 12:
        for (const char *w : {QT_TRANSLATE_NOOP("WOXCompleter", "Hoch"), QT_TRANSLATE_NOOP("WOXCompleter", "Normal"),
                              QT_TRANSLATE_NOOP("WOXCompleter", "Niedrig")})
            words << trCompleter(w);
        break;
    default:
        break;
    }
    return words;
}

// These names are the stored format: after a rename, whatever users saved under the old name is no
// longer found.
CompleterKeys woxCompleterKeys()
{
    CompleterKeys k;
    k.languageKey = WoxKeys::Language;
    k.groupPattern = QStringLiteral("Completer_%1");
    k.enabledKey = QStringLiteral("Enabled");
    k.valuesKey = QStringLiteral("Values");
    k.entryKey = QStringLiteral("Centry");
    k.tableIdKey = QStringLiteral("TableID");
    k.columnIdKey = QStringLiteral("ColumnID");
    k.simpleGroup = QStringLiteral("Simple");
    k.hintOffKey = QStringLiteral("Messages/DontShowCompleterMsg");
    k.buttonIcon = QStringLiteral(":/WOXMainWindow/Resources/icon-completerbutton.png");
    k.editorGeometryGroup = QStringLiteral("CompleterDialog");
    return k;
}
} // namespace

WOXCompleterProfile::WOXCompleterProfile() : CompleterProfile(woxCompleterKeys())
{
}

void WOXCompleterProfile::writeFactoryWords(const QString &tableGroup, const QString &columnGroup, int tableId,
                                            int columnId) const
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup(*this));
    settings.beginGroup(tableGroup);
    settings.beginGroup(columnGroup);
    const bool enabled = settings.value(enabledKey, true).toBool();
    // A list the user emptied keeps its array (size 0) and gets no factory words again.
    if (!enabled || settings.childGroups().contains(valuesKey))
        return;
    const QStringList words = woxFactoryCompleterList(tableId, columnId);
    if (words.isEmpty())
        return;
    // Steps back from the column to the table group, because TableID is kept once per table. For
    // table 2 and column 7, TableID=2 stands beside the column groups and ColumnID=7 inside the
    // reopened one.
    settings.endGroup();
    settings.setValue(tableIdKey, tableId);
    settings.beginGroup(columnGroup);
    settings.setValue(enabledKey, enabled);
    settings.setValue(columnIdKey, columnId);
    writeCompleterValues(settings, words, *this);
    setCompleterTextsChanged(true);
}

void WOXCompleterProfile::resetToFactoryLists() const
{
    woxResetCompleterLists();
}

void WOXCompleterProfile::openEditor(QWidget *window) const
{
    woxOpenWordListEditor(window);
}

const CompleterProfile &woxCompleterProfile()
{
    // Built at the first call and kept until the program ends, so references handed to completers
    // and editors stay valid.
    static const WOXCompleterProfile profile;
    return profile;
}

QStringList woxFactoryCompleterList(int tableId, int columnId)
{
    // Column ids count only within table 2: (2, 7) gives the six room names, (3, 7) an empty list.
    return tableId == 2 ? factoryWords(columnId) : QStringList();
}

void woxWriteDefaultCompleterList(const QString &table, const QString &column, const QStringList &values)
{
    const CompleterProfile &profile = woxCompleterProfile();
    QSettings settings;
    settings.beginGroup(completerLanguageGroup(profile));
    settings.beginGroup(table);
    settings.beginGroup(column.isEmpty() ? profile.simpleGroup : column);
    writeCompleterValues(settings, values, profile);
}

// The old group has to go before the four lists are written, or the removal would take them too.
// The Enabled flags vanish with it, so writeFactoryWords sees a list that was switched off as
// enabled again.
void woxResetCompleterLists()
{
    {
        QSettings settings;
        settings.remove(completerLanguageGroup(woxCompleterProfile()));
        // No group is open, so this key stands at the root, outside the language group just
        // removed.
        settings.setValue(QStringLiteral("init"), 1);
    }
    const QString defects = trDialog(QT_TRANSLATE_NOOP("WOXCompleterDialog", "Mängel"));
    // The translated titles double as group names. Should one differ from the title a field passes
    // to WOXCompleter, the words would land in a group that field does not read.
    woxWriteDefaultCompleterList(defects, trDialog(QT_TRANSLATE_NOOP("WOXCompleterDialog", "Raumname")), factoryWords(7));
    woxWriteDefaultCompleterList(defects, trDialog(QT_TRANSLATE_NOOP("WOXCompleterDialog", "Raumbuch-Nr.")), factoryWords(8));
    woxWriteDefaultCompleterList(defects, trDialog(QT_TRANSLATE_NOOP("WOXCompleterDialog", "Typ")), factoryWords(4));
    woxWriteDefaultCompleterList(defects, trDialog(QT_TRANSLATE_NOOP("WOXCompleterDialog", "Priorität")), factoryWords(12));
}

void woxOpenWordListEditor(QWidget *host)
{
    // Written before the editor reads the lists, so that it shows the latest words.
    if (host) {
        const QList<KAVCompleter *> completers = host->findChildren<KAVCompleter *>();
        for (KAVCompleter *c : completers)
            c->writeSettings(true);
    }
    WOXCompleterDialog dialog(host);
    // The search below is repeated because completers may come and go while the dialog runs, and
    // pointers from the first one could dangle. Without a host the dialog still runs, but nothing
    // is refreshed.
    if (ovx::execDialog(&dialog) == QDialog::Accepted && host) {
        const QList<KAVCompleter *> completers = host->findChildren<KAVCompleter *>();
        for (KAVCompleter *c : completers)
            c->refreshModel();
    }
}

WOXCompleter::WOXCompleter(const QString &table, int tableId, const QString &column, int columnId, QObject *parent)
    : KAVCompleter(woxCompleterProfile(), -1, table, tableId, column, columnId, parent)
{
}

WOXCompleterLineEdit::WOXCompleterLineEdit(QWidget *parent) : KAVCompleterLineEdit(parent)
{
}

void WOXCompleterLineEdit::createCompleter(const QString &table, int tableId, const QString &column, int columnId)
{
    // The stored switch is asked of the completer itself, so it is built first and thrown away
    // when off. One that stays is freed with the field, its parent.
    auto *completer = new WOXCompleter(table, tableId, column, columnId, this);
    if (completer->isEnabled()) {
        setCompleter(completer);
    } else {
        delete completer;
        setCompleter(nullptr);
    }
}
