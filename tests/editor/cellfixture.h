#pragma once
// A report (id 10) with rows in the categories the cell editors work on, the report shown in
// the main window's defect-photo manager, and grids whose cell editor is the report editor's.
// Persons: 1 "Meier", 3 archived; companies: 2 "Elektro Blitz", 5 "Maler Bunt", 4 archived.
// Defects: 50 "Riss" (no company, photos 60-62), 51 "Fleck" (company 2, photo 63); photo 64
// (company 5) has no defect. Delay 52, workforce 30 (company 2) and 31 (archived company 4),
// time recording 40 of workforce 30, telephone notes 80 (00:00) and 81 (00:01), equipment 90,
// delivery 95, material 96, progress photo 65.
#include "diaryfixture.h"
#include "kavdocumentshell.h"
#include "kavfilefield.h"
#include "ovxtest.h"

#include <QLocale>
#include <QTableView>

#include <functional>
#include <memory>

class KAVCellEditorDelegate;
class KAVDocument;
class KAVSqlTableModel;

namespace celltest {

constexpr int Report = 10;

class ShownReportShell : public KAVDocumentShell
{
public:
    int entryId = Report;
    int defectPhotoEntryId() const override { return entryId; }
};

// A grid over a model with the report editor's cell editor.
struct Grid {
    explicit Grid(QAbstractItemModel *model);
    std::unique_ptr<QTableView> view;
    KAVCellEditorDelegate *delegate = nullptr;
};

class CellFixture
{
public:
    CellFixture();
    ~CellFixture();

    // The report's model of a category by name ("defects", "defect photos", "equipment", ...).
    KAVSqlTableModel *model(const QString &name) const;
    // The value a row holds (pending edits included).
    QVariant value(const QString &model, int id, const char *field) const;
    // The value the diary file holds.
    QVariant stored(const QString &table, int id, const char *field);

    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
    ShownReportShell shell;
};

// Opens the cell's editor, fills it from the cell, lets change edit it and writes it back.
// False when no editor opened.
bool editCell(KAVCellEditorDelegate *delegate, QAbstractItemView *view, const QModelIndex &index,
              const std::function<void(QWidget *)> &change);
// Types a text into any of the cell editors (a spin box takes the number, an empty text clears it).
void typeInto(QWidget *editor, const QString &text);
bool typeIntoCell(KAVCellEditorDelegate *delegate, QAbstractItemView *view, const QModelIndex &index,
                  const QString &text);

// Base of the cell editor test classes: the report editor's cell editor installed, fresh settings,
// recorded boxes, the German locale; all undone afterwards.
class CellTestCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    QLocale m_locale;
    // The document fields of the delegates made from now on; none after init.
    KAVFileField::Maker fileFields;
};

} // namespace celltest
