#pragma once
// A second program of the lifecycle tests (build/tests/<program>: "diarychild", "projectchild")
// that holds the document at path open while this lives; then its input closes and it ends
// (killed if it does not within 30 s).
#include "fixtures.h"
#include "ovxtest.h"

#include <QProcess>
#include <QString>

namespace ovxtest {

class HoldingChild
{
public:
    HoldingChild(const QString &program, const QString &path)
    {
        m_process.start(buildDir() + QStringLiteral("/tests/") + program, {QStringLiteral("hold"), path});
        m_holding = m_process.waitForStarted() && waitForLine(m_process, "open");
        if (!m_holding)
            qWarning("%s did not hold %s: %s", qPrintable(program), qPrintable(path),
                     m_process.readAllStandardError().constData());
    }
    ~HoldingChild()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000)) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }
    HoldingChild(const HoldingChild &) = delete;
    HoldingChild &operator=(const HoldingChild &) = delete;
    // The child said it holds the document.
    bool isHolding() const { return m_holding; }

private:
    QProcess m_process;
    bool m_holding = false;
};

} // namespace ovxtest
