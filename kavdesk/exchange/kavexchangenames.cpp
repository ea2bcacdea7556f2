/*
 * Two purely textual tests on file names, with no access to the disk.
 */
#include "kavexchangenames.h"

#include <QFileInfo>
#include <QRegularExpression>

bool kavIsPlainDiaryName(const QString &name)
{
    // More than four characters means that something must stand before ".qk2".
    return name.size() > 4 && name.endsWith(QLatin1String(".qk2")) && !name.startsWith(QLatin1Char('.'))
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'))
           && QFileInfo(name).fileName() == name;
}

bool kavIsCloudExchangeFileName(const QString &fileName, const QString &owner)
{
    static const QRegularExpression stamp(QStringLiteral(
        "\\A[0-9]{4}[-][0-1][0-9][-][0-3][0-9][T][0-2][0-9][-][0-5][0-9][-][0-5][0-9]\\z"));
    const QString base = QFileInfo(owner).completeBaseName();
    const int n = base.size();
    // 24 is "." plus 19 stamp characters plus ".qkz". Owner "Bau.qk2" gives n = 3, so
    // "Bau.2024-05-06T07-08-09.qkz" has 27 characters. Testing the size first keeps at(n) and at(n
    // + 20) in range.
    return fileName.size() == n + 24 && fileName.startsWith(base) && fileName.at(n) == QLatin1Char('.')
           && stamp.match(fileName.mid(n + 1, 19)).hasMatch() && fileName.at(n + 20) == QLatin1Char('.')
           && QLatin1Char('.') + QFileInfo(fileName).suffix() == QLatin1String(".qkz");
}
