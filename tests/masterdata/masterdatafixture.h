#pragma once
// Ground for the master-data tests: the main window wired as main wires it (report form and
// master-data dialogs) on a new diary, direct reads and writes of the diary's working copy, and a
// test base that starts every test with fresh settings, German as program language and no
// services, dialog runners or file choosers left from an earlier test.
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

class KAVDocument;
class KAVMainWindow;
class KAVProjectDataWidget;
class QDialog;

namespace mdtest {

class WindowFixture
{
public:
    // The window with a new untitled diary (three preset persons, ids 1 to 3).
    WindowFixture();
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    KAVProjectDataWidget *projectData() const;
    // Triggers a command of the window's form.
    void trigger(const char *action);
    // Runs the window's command with the script in place of the modal run of its dialog; the
    // script's result is the run's.
    void triggerWith(const char *action, const std::function<int(QDialog *)> &script);

    // Statements on the working copy (bound values in order).
    QVariant scalar(const QString &sql, const QVariantList &values = QVariantList());
    QStringList column(const QString &sql, const QVariantList &values = QVariantList());
    bool exec(const QString &sql, const QVariantList &values = QVariantList());
    // A column of the project row as stored.
    QVariant kav(const char *column);
    // Inserts a company row (id from the id generator's next value) and reads the lists again;
    // its id.
    int addCompany(int category, const QVariantMap &fields);
    // A draft report that names the company in its attendee grid.
    void nameInReport(int companyId);

    std::unique_ptr<KAVMainWindow> window;
    KAVDocument *doc = nullptr;
};

class MasterDataTestCase : public QObject
{
    Q_OBJECT
protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace mdtest
