// The form and the open diary: binding and unbinding it, and what the form shows of the report
// state (the line over the tabs, the dictation icon, the editable state, the workforce count).
#include "kaventrywidget.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavdatawidgetmapper.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavspellcheckercompletertextedit.h"
#include "ovxdates.h"
#include "ovxsqlerror.h"
#include "ovxerrorboxes.h"
#include "ui_kaventrywidget.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// File names are appended directly, so the closing slash must stay.
const QString IconPrefix = QStringLiteral(":/KAVMainWindow/Resources/");
// The project row of table kav.
constexpr int ProjectRowId = 1;
} // namespace

// m_document is set first because bindEntryFields() reads the models through it. Each diary gets a
// new mapper, so no mapping to the previous diary's model survives, and m_currentRow is reset
// before actionToFirst() looks for a report. Deleting a null mapper on the first opening does no
// harm.
void KAVEntryWidget::slotDocumentOpened(KAVDocument *document)
{
    m_document = document;
    delete m_mapper;
    m_mapper = new KAVDataWidgetMapper(this);
    m_currentRow = -1;
    bindEntryFields();
    actionToFirst();
    // The defect grid's columns are moved whenever it receives a report (actionGoto).
    ui->entrydataDfcy->adjustColumnWidths();
    applyAvailability();
}

// The form leaves its report while the mapper and the diary still exist; only then are both
// dropped. m_mapper must become null, because updateGui() and updateWorkforceCount() test it and
// slotDocumentOpened() deletes it again.
void KAVEntryWidget::slotDocumentClosed(KAVDocument *)
{
    actionGoto(-1, -1);
    delete m_mapper;
    m_mapper = nullptr;
    m_currentRow = -1;
    m_document = nullptr;
    // With no diary this empties the info line and the workforce count and makes the form
    // read-only.
    updateGui();
}

// Needs both m_document and m_mapper. Each entry names the widget, the column and the widget
// property that carries the value, such as "html" for the rich text editors and "checked" for the
// check boxes.
void KAVEntryWidget::bindEntryFields()
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    // The model comes before the mappings, since setting a model on a QDataWidgetMapper clears
    // them.
    m_mapper->setModel(reports);
    // With AutoSubmit a field's value goes to the model when the field loses the focus, without a
    // call of submit().
    m_mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    const QList<QPair<QWidget *, QPair<const char *, const char *>>> fields{
        {ui->entrydataInspectionDate, {"inspection_date", "date"}},
        {ui->entrydataInspectionTimeFrom, {"inspection_time_from", "time"}},
        {ui->entrydataInspectionTimeTo, {"inspection_time_to", "time"}},
        {ui->entrydataEnvTime, {"env_time", "time"}},
        {ui->entrydataEnvWeather1, {"env_weather1", "text"}},
        {ui->entrydataEnvWeather2, {"env_weather2", "text"}},
        {ui->entrydataEnvWeather3, {"env_weather3", "text"}},
        {ui->entrydataEnvTemperature, {"env_temperature", "text"}},
        {ui->entrydataEnvHumidity, {"env_humidity", "text"}},
        {ui->entrydataProgress->editor(), {"progress", "html"}},
        {ui->entrydataTests->editor(), {"tests", "html"}},
        {ui->entrydataIntervention->editor(), {"interventions", "html"}},
        {ui->entrydataSpecialIncident->editor(), {"special_incidents", "html"}},
        {ui->entrydataNotice->editor(), {"notice", "html"}},
        {ui->entrydataConstructionMaterialSample, {"construction_material_sample", "checked"}},
        {ui->entrydataPrintTelephoneNotice, {"print_telephone_notice", "checked"}},
        {ui->entrydataPrintNotice, {"print_notice", "checked"}},
    };
    // Columns are found by name, so their order in the table does not matter here.
    for (const auto &field : fields)
        m_mapper->addMapping(field.first, reports->fieldIndex(QString::fromLatin1(field.second.first)),
                             QByteArray(field.second.second));
}

// Number "12" and author "AB" give "12-AB", followed by the draft mark while the report is
// unfinished. Without an author both the suffix and the second line are left out.
QString KAVEntryWidget::entryInfoText(const QString &project, const QString &number, const QString &author,
                                      const QDate &date, bool finished)
{
    QString shown = number;
    if (!author.isEmpty())
        shown += QLatin1Char('-') + author;
    if (!finished)
        shown += KAVReportNumbers::draftMark();
    const QString dateText = ovx::shortDateText(date);
    // All placeholders at once: a value holding "%1" stays as it is.
    if (author.isEmpty())
        return tr("<b>Projekt: %0, Baubericht %1 vom %2</b>")
            .arg(project.toHtmlEscaped(), shown.toHtmlEscaped(), dateText.toHtmlEscaped());
    // The text is markup, so the values are escaped: a project named "A<B" would otherwise be read
    // as the start of a tag. The lowest placeholder takes the first value, so %0 is the project.
    return tr("<b>Projekt: %0, Baubericht %1 vom %2<br>Bericht erstellt von: %3</b>")
        .arg(project.toHtmlEscaped(), shown.toHtmlEscaped(), dateText.toHtmlEscaped(), author.toHtmlEscaped());
}

// Values other than 1 and 2 show the icon for no dictation, among them the 0 that updateGui()
// starts with.
QString KAVEntryWidget::dictationIcon(int status)
{
    switch (status) {
    case 1:
        return IconPrefix + QStringLiteral("icon-dictation-pending.png");
    case 2:
        return IconPrefix + QStringLiteral("icon-dictation-completed.png");
    default:
        return IconPrefix + QStringLiteral("icon-dictation-none.png");
    }
}

// Handles three states: no diary (empty info line), a diary without a selected report (a fixed
// text) and a selected report (project, number, author and date).
void KAVEntryWidget::updateGui()
{
    QString info;
    // Starts as true, so the form becomes editable only when a selected report's locked value
    // reads false.
    bool finished = true;
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    const bool report = m_mapper && reports && m_currentRow != -1;
    if (m_mapper && reports) {
        if (!report) {
            info = tr("<b>Kein Bericht ausgewählt.</b>");
        } else {
            finished = reports->valueAt(m_currentRow, QStringLiteral("locked"), Qt::EditRole).toBool();
            const QString author = reports->valueAt(m_currentRow, QStringLiteral("user_id"), Qt::EditRole).toString();
            const QDate date = reports->valueAt(m_currentRow, QStringLiteral("inspection_date"), Qt::EditRole).toDate();
            KAVSqlTableModel *project = m_document->models().modelKav();
            const QString name =
                project ? project->valueById(ProjectRowId, QStringLiteral("name"), Qt::EditRole).toString() : QString();
            info = entryInfoText(name, m_document->numbers().entryNumberText(m_currentRow), author, date, finished);
        }
    }
    ui->labelEntryInfo->setText(info);

    if (report) {
        // Stays 0 when the report has no audio id above 0 or the audio table has no row for it.
        int status = 0;
        const int audioId = reports->valueAt(m_currentRow, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
        if (audioId > 0) {
            QSqlQuery query(m_document->connection());
            query.prepare(QStringLiteral("SELECT recording_status FROM audio WHERE id = :id"));
            query.bindValue(QStringLiteral(":id"), audioId);
            if (query.exec() && query.next()) {
                status = query.value(0).toInt();
                if (query.lastError().isValid())
                    showDatabaseError(nullptr, tr("Der Zustand des Diktats konnte nicht gelesen werden."),
                                      query.lastError());
            }
        }
        ui->pbAudio->setIcon(QIcon(dictationIcon(status)));
    }

    setEditable(!finished);
    updateWorkforceCount();
    applyAvailability();
}

// Adds up person_count over the report's workforce rows. Rows waiting for removal are still in the
// model and are skipped: counts of 3, 2 (to be removed) and 4 show 7. An empty count adds 0.
// Without a selected report the label is emptied.
void KAVEntryWidget::updateWorkforceCount()
{
    const int entryId = currentEntryId();
    if (!m_mapper || !m_document || m_currentRow == -1) {
        ui->labelWorkforceCount->setText(QString());
        return;
    }
    KAVSqlTableModel *workforce = m_document->models().modelEntryWorkforce(entryId);
    // The sum runs up to rowCount(), so rows not yet fetched would be left out of it.
    workforce->fetchAll();
    int persons = 0;
    for (int row = 0; row < workforce->rowCount(); ++row)
        if (!workforce->isRemovalPending(row))
            persons += workforce->valueAt(row, QStringLiteral("person_count"), Qt::EditRole).toInt();
    ui->labelWorkforceCount->setText(tr("%1 Personen").arg(persons));
}

// Reaches only the progress field; the other four rich text fields are not touched.
void KAVEntryWidget::slot_rehighlight()
{
    ui->entrydataProgress->slot_rehighlight();
}
