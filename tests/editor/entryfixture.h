#pragma once
// A diary of three reports with the report form bound to it, as the main window binds it:
// report 10 "001" (draft by "AB", two workforce rows), report 20 "002" (draft, no author) and
// report 30 "003" (finished), in this row order; the project is "Neubau Halle 3".
#include "diaryfixture.h"
#include "kaventrywidget.h"

#include <QObject>
#include <QVariantMap>
#include <memory>

class KAVAllEntryTableModel;
class KAVTableView;

namespace editortest {

constexpr int Report1 = 10;
constexpr int Report2 = 20;
constexpr int Finished = 30;

// The fourteen grids of the form, in the order their models are written.
extern const char *const GridNames[14];

class EntryFixture
{
public:
    // With reports false the diary has none. extra: columns of report 10 besides the fixture's.
    explicit EntryFixture(bool reports = true, const QVariantMap &extra = QVariantMap());
    ~EntryFixture();

    bool isValid() const { return doc != nullptr; }
    KAVAllEntryTableModel *reports() const;
    template <typename T> T *widget(const char *name) const
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }
    KAVTableView *grid(const char *name) const;
    // A column of a report as the diary file holds it.
    QVariant stored(int entryId, const QString &column);
    // Shows the form in an active window, so that the focus moves as for the user.
    bool showActive();

    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
    std::unique_ptr<KAVEntryWidget> form;
};

// The plain text of a stored HTML text.
QString plainText(const QVariant &html);

// Base of the report form's test classes: the icons, and before and after every test fresh
// settings, no services and no commands on whole reports.
class EntryTestCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace editortest
