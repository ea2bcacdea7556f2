/*
 * Checks the structure of an exchange file in a worker thread that starts with the object, so the
 * constructor returns at once. The verdict passes through m_intact, and both intact() and the
 * destructor join the thread first.
 */
#include "kavexchangefilecheck.h"

#include "kavreportsynchronisation.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace {
// One connection name per check: two engines may check files at the same time.
QString nextConnectionName()
{
    // Only the uniqueness of the number matters, so relaxed ordering is enough.
    static QAtomicInteger<int> counter;
    return QStringLiteral("REPORT_EXCHANGE_CHECK_%1").arg(counter.fetchAndAddRelaxed(1));
}
} // namespace

KAVExchangeFileCheck::KAVExchangeFileCheck(const QString &filePath)
{
    const QString connection = nextConnectionName();
    m_thread = QThread::create([this, filePath, connection]() {
        bool intact = false;
        if (KAVReportSynchronisation::openExchangeFile(connection, filePath, nullptr)) {
            // The query lives in this inner block so that it is gone before the connection is
            // closed below.
            QSqlQuery check(QSqlDatabase::database(connection, false));
            intact = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next()
                     && check.value(0).toString() == QLatin1String("ok");
        }
        KAVReportSynchronisation::closeExchangeFile(connection);
        // Read by intact() only after the thread ended.
        m_intact = intact;
    });
    m_thread->start();
}

KAVExchangeFileCheck::~KAVExchangeFileCheck()
{
    // The thread writes to m_intact through this, so the object must outlive it.
    m_thread->wait();
    delete m_thread;
}

bool KAVExchangeFileCheck::intact()
{
    m_thread->wait();
    return m_intact;
}
