/*
 * Compares a proxy style with the running application's style: the small icon size is its own,
 * while two other metrics and the base style's name match.
 */
#include "myproxystyle.h"
#include "ovxtest.h"

#include <QApplication>
#include <QStyle>

class TestProxyStyle : public QObject
{
    Q_OBJECT
private slots:
    // Small icons are 22 pixels; every other metric is the platform style's.
    void smallIconsAre22Pixels()
    {
        MyProxyStyle style;
        QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 22);
        QCOMPARE(style.pixelMetric(QStyle::PM_ToolBarIconSize),
                 QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize));
        QCOMPARE(style.pixelMetric(QStyle::PM_ButtonMargin), QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin));
        // Names are compared, not pointers, so a separate instance of the same style passes.
        QCOMPARE(style.baseStyle()->objectName(), QApplication::style()->objectName());
    }
};

OVX_TEST_CLASS(TestProxyStyle)
#include "tst_proxystyle.moc"
