/*
 * Keeps the auto-completion word lists in the program's settings in step with one XML file in a
 * cloud folder. The settings group each language by number and the file by name, so both
 * directions walk the table of languages() to translate. synchronise() decides the direction from
 * two facts: whether the file is newer than the stored synchronisation time, and whether local
 * texts have changed. Merging comes before writing, because writing replaces the file with the
 * local state alone. Both end by storing the file's own modification time, which is what the next
 * comparison relies on.
 */
#include "kavcompletersync.h"

#include "userport.h"
#include "completerstore.h"
#include "kavcompleterxml.h"
#include "ovxdocfiles.h"
#include "ovxlanguagecode.h"
#include "ovxoutputfile.h"
#include "regularfile.h"

#include <QBuffer>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// The largest cloud file read: far above what the word lists of every language take.
constexpr qint64 MostCloudFileBytes = qint64(64) * 1024 * 1024;

const QString FileName = QStringLiteral("Completer.xml");
const QString SyncTimeKey = QStringLiteral("syncCompleter/lastSyncCompleter");

QString localGroup(int language)
{
    return CompleterKeys::kavdesk().groupPattern.arg(language);
}

// The texts of one cloud array (prefix ends in "values/"), in index order, up to its size.
QStringList cloudArray(const QSettings::SettingsMap &map, const QString &prefix)
{
    // Without a readable size every positive index counts. With size 2, entries 1 and 2 are taken
    // and a left-over entry 3 is dropped.
    const QString entry = CompleterKeys::kavdesk().entryKey;
    bool sized = false;
    const int size = map.value(prefix + QStringLiteral("size")).toInt(&sized);
    // Ordered by number because the map sorts its keys as text, where "10" comes before "2".
    QMap<int, QString> byIndex;
    // The map is sorted, so all keys with this prefix stand together and the loop can stop at the
    // first key without it.
    for (auto it = map.lowerBound(prefix); it != map.constEnd() && it.key().startsWith(prefix); ++it) {
        const QStringList parts = it.key().mid(prefix.size()).split(QLatin1Char('/'));
        bool number = false;
        const int index = parts.value(0).toInt(&number);
        // Exactly two parts are accepted, the index and the entry key; this also passes over the
        // size key itself and anything nested deeper.
        if (parts.size() == 2 && parts.at(1) == entry && number && index >= 1 && (!sized || index <= size))
            byIndex.insert(index, it.value().toString());
    }
    QStringList texts;
    for (const QString &text : byIndex)
        if (!text.simplified().isEmpty())
            texts << text;
    return texts;
}

} // namespace

// Pairs the language number used in the local settings with the name that prefixes its keys in the
// cloud file. The names are part of the file format: with a changed name, lists already stored
// under the old one would no longer be found.
const QVector<QPair<int, QString>> &KAVCompleterSync::languages()
{
    static const QVector<QPair<int, QString>> list = {
        {ovx::LanguageCode::BritishEnglish, QStringLiteral("English")},
        {QLocale::Finnish, QStringLiteral("Finnish")},
        {ovx::LanguageCode::German, QStringLiteral("German")},
        {QLocale::Greek, QStringLiteral("Greek")},
        {ovx::LanguageCode::AmericanEnglish, QStringLiteral("USA")},
        {QLocale::Romanian, QStringLiteral("Romanian")},
        {QLocale::Russian, QStringLiteral("Russian")},
        {ovx::LanguageCode::Spanish, QStringLiteral("Spanish")},
    };
    return list;
}

QString KAVCompleterSync::cloudFilePath(const QString &folder)
{
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + FileName);
}

// Gives an invalid time when nothing has been stored or removeCloudFile() has cleared it;
// synchronise() takes that as never merged.
QDateTime KAVCompleterSync::lastSyncTime()
{
    return QSettings().value(SyncTimeKey).toDateTime();
}

void KAVCompleterSync::storeLastSyncTime(const QDateTime &time)
{
    QSettings().setValue(SyncTimeKey, time);
}

void KAVCompleterSync::failure(const QString &text)
{
    ovx::critical(m_port, tr("Fehler bei Synchronisation der Autovervollständigen-Texte"), text);
}

// Replaces the cloud file with the local lists of all languages in the table, without looking at
// what the file held. Texts that exist only in the cloud must therefore be merged first. It leaves
// the changed flag alone; synchronise() clears it after success.
bool KAVCompleterSync::writeCloudFile(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    QSettings::SettingsMap map;
    {
        QSettings settings;
        for (const auto &language : languages()) {
            settings.beginGroup(localGroup(language.first));
            for (const QString &key : settings.allKeys())
                map.insert(language.second + QLatin1Char('/') + key, settings.value(key));
            settings.endGroup();
        }
    }

    // Written beside the program's data, away from the cloud client, and moved in whole.
    const QString target = cloudFilePath(folder);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(base);
    // The directory removes itself with its contents when the function ends, so a failed attempt
    // leaves nothing behind. If it can't be made beside the program's data, the system's temporary
    // folder serves instead.
    auto temporary = std::make_unique<QTemporaryDir>(base + QStringLiteral("/completer-XXXXXX"));
    if (!temporary->isValid())
        temporary = std::make_unique<QTemporaryDir>();
    const QString written = temporary->filePath(FileName);
    // Also steers the flow: each later step runs only while this is still empty.
    QString error;
    {
        QFile file(written);
        if (!file.open(QIODevice::WriteOnly) || !writeCompleterXml(file, map) || !file.flush())
            error = file.errorString();
        file.close();
        // Closing may be the first moment at which a write failure shows, so the error is looked
        // at once more before the file is moved.
        if (error.isEmpty() && file.error() != QFileDevice::NoError)
            error = file.errorString();
    }
    // Only a cloud file of its own is replaced: a link, FIFO, device or folder that stands at the
    // name is left as it is.
    if (error.isEmpty()) {
        QString reason;
        if (!ovx::isRegularOrAbsent(target, &reason))
            error = tr("Die Datei %1").arg(reason);
    }
    if (error.isEmpty()) {
        // Set before the move, since a rename carries the permissions along to the cloud file.
        QFile::setPermissions(written, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) != 0) {
            // Another file system: copied in whole beside the cloud file, then renamed over it.
            QByteArray bytes;
            if (!ovx::readRegularFile(written, &bytes, &error, ovx::FollowLinks::No))
                error = tr("Die Datei %1").arg(error);
            else
                ovx::writeOutputFile(target, bytes, &error);
        }
    }
    if (!error.isEmpty()) {
        failure(tr("Die Austausch-Datei für Autovervollständigen-Texte\n%1\nkonnte nicht geschrieben werden.\n%2")
                    .arg(target, error));
        return false;
    }
    // The file's time is stored rather than the current one, so the next synchronise() doesn't
    // take our own writing for a newer file from elsewhere.
    storeLastSyncTime(OvxDocFiles::modifiedSeconds(target));
    return true;
}

// An existing file is left untouched and also gives false, so false doesn't always mean that
// writing failed.
bool KAVCompleterSync::createCloudFile(const QString &folder)
{
    if (folder.isEmpty() || QFileInfo::exists(cloudFilePath(folder)))
        return false;
    return writeCloudFile(folder);
}

// A file that was not there gives false without a message; only one that still exists after the
// attempt is reported.
bool KAVCompleterSync::removeCloudFile(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    QFile file(cloudFilePath(folder));
    if (!file.remove()) {
        if (file.exists())
            failure(tr("Die Austausch-Datei für Autovervollständigen-Texte\n%1\nkonnte nicht gelöscht werden.\n%2")
                        .arg(file.fileName(), file.errorString()));
        return false;
    }
    // With the time gone, a cloud file that appears later is treated as never merged, so its lists
    // come in before anything is written over it.
    QSettings().remove(SyncTimeKey);
    return true;
}

// Brings the cloud lists into the settings. Word lists only grow: local A, B and cloud B, C give
// A, B, C, so a text deleted here returns if the cloud still has it. For other values the cloud
// wins. m_listsChanged is set when something was stored.
bool KAVCompleterSync::mergeCloudFile(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = cloudFilePath(folder);
    QSettings::SettingsMap map;
    QString error;
    {
        // Others write into the cloud folder: only a regular file within the bound is read,
        // never through a link.
        QByteArray bytes;
        QString reason;
        if (!ovx::readRegularFile(path, &bytes, &reason, ovx::FollowLinks::No, MostCloudFileBytes)) {
            error = tr("Die Datei %1").arg(reason);
        } else {
            QBuffer file(&bytes);
            file.open(QIODevice::ReadOnly);
            if (!readCompleterXml(file, map))
                error = completerXmlReadError();
        }
    }
    if (!error.isEmpty()) {
        failure(tr("Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte\n%1:\n%2\n\nDie "
                   "Autovervollständigen-Texte konnten nicht synchronisiert werden.")
                    .arg(path, error));
        return false;
    }

    const CompleterKeys &listKeys = CompleterKeys::kavdesk();
    const QString valuesPart = QLatin1Char('/') + listKeys.valuesKey + QLatin1Char('/');
    const QString sizeEnd = valuesPart + QStringLiteral("size");
    // Captures the list's path before the values part, so that one matching entry is enough to
    // find the whole array.
    const QRegularExpression entryKey(QStringLiteral("^(.*)") + QRegularExpression::escape(valuesPart)
                                      + QStringLiteral("\\d+/") + QRegularExpression::escape(listKeys.entryKey)
                                      + QLatin1Char('$'));
    QSettings settings;
    for (const auto &language : languages()) {
        const QString cloudPrefix = language.second + QLatin1Char('/');
        QStringList keys;
        for (auto it = map.lowerBound(cloudPrefix); it != map.constEnd() && it.key().startsWith(cloudPrefix); ++it)
            keys << it.key().mid(cloudPrefix.size());
        if (keys.isEmpty())
            continue;
        settings.beginGroup(localGroup(language.first));
        // Decided by sub-groups, so a language with only plain keys of its own counts as unused
        // too.
        if (settings.childGroups().isEmpty()) {
            // A language never used here comes across whole.
            for (const QString &key : keys)
                settings.setValue(key, map.value(cloudPrefix + key));
            settings.endGroup();
            m_listsChanged = true;
            continue;
        }
        QString mergedArray;
        for (const QString &key : keys) {
            // The first entry of an array merges all of it, so its remaining entries and its size
            // are skipped.
            if (!mergedArray.isEmpty() && key.startsWith(mergedArray))
                continue;
            const QVariant value = map.value(cloudPrefix + key);
            if (key.endsWith(sizeEnd)) {
                // Entry indexes sort before "size", so a size reached here belongs to an array
                // without matching entries. Only an empty list not known locally is recorded;
                // copying another size would contradict the local entries.
                if (value.toInt() == 0 && !settings.contains(key)) {
                    settings.setValue(key, value);
                    m_listsChanged = true;
                }
                continue;
            }
            const QRegularExpressionMatch entry = entryKey.match(key);
            if (entry.hasMatch()) {
                // One word list: the cloud texts not known here go behind the local ones.
                const QString list = entry.captured(1);
                mergedArray = list + valuesPart;
                settings.beginGroup(list);
                QStringList texts = readCompleterValues(settings, listKeys);
                // Each added text joins the set as well, so a text that occurs twice in the cloud
                // list is added once.
                QSet<QString> known(texts.begin(), texts.end());
                bool added = false;
                for (const QString &text : cloudArray(map, cloudPrefix + mergedArray)) {
                    if (!known.contains(text)) {
                        known.insert(text);
                        texts << text;
                        added = true;
                    }
                }
                if (added) {
                    writeCompleterValues(settings, texts, listKeys);
                    m_listsChanged = true;
                }
                settings.endGroup();
                continue;
            }
            if (settings.value(key).toString() != value.toString()) {
                settings.setValue(key, value);
                m_listsChanged = true;
            }
        }
        settings.endGroup();
    }
    // The merged lists are written out before the time that marks this file as merged.
    settings.sync();
    storeLastSyncTime(OvxDocFiles::modifiedSeconds(path));
    return true;
}

// Returns true also when there was nothing to do. The changed flag is cleared only after a
// successful write, so a failed attempt is made again on the next call.
bool KAVCompleterSync::synchronise(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo file(cloudFilePath(folder));
    const QDateTime stored = lastSyncTime();
    if (!file.exists()) {
        const bool written = writeCloudFile(folder);
        if (written)
            setCompleterTextsChanged(false);
        return written;
    }
    // Never merged here: the cloud lists come in, nothing goes out yet.
    if (!stored.isValid())
        return mergeCloudFile(folder);
    // Strictly later: a file whose time equals the stored one is the state last merged or written
    // here.
    const bool newer = stored < OvxDocFiles::modifiedSeconds(file.filePath());
    if (!newer && !completerTextsChanged())
        return true;
    // If the merge fails, nothing is written, because that would overwrite cloud texts that never
    // arrived here. With only local changes the merge is skipped, as the file's content came in or
    // went out earlier.
    if (newer && !mergeCloudFile(folder))
        return false;
    const bool written = writeCloudFile(folder);
    if (written)
        setCompleterTextsChanged(false);
    return written;
}
