/*
 * Writes a complete sample diary in German, English or Spanish: project data, companies, three
 * weekly reports with painted pictures, and a mark in the meta table. kavWriteSampleProject()
 * installs the translation for the language, then lets a SampleBuilder fill a new document step by
 * step and save it. The steps depend on each other: reports refer to firm ids collected earlier,
 * and photo rows to stored pictures. The first step that fails stops the rest, and its reason
 * reaches the caller through the error text.
 */
#include "kavsampleproject.h"

#include "userport.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavsqltablemodel.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QTranslator>

namespace {
// The texts of one language edition of the sample.
struct SampleTexts {
    // The editions fill this struct by position and every field has the same type, so the compiler
    // does not notice swapped texts. A new field needs its text at the same place in all three
    // editions; one missing at the end would leave a null pointer. This text serves as both the
    // name and the left headline.
    const char *project;
    const char *number;
    const char *address;
    const char *description;
    const char *client;
    const char *architect;
    const char *siteManager;
    const char *builder;
    const char *roofer;
    const char *electrician;
    // The trades go into the type column of the firms, paired by number: trade1 with builder,
    // trade2 with roofer, trade3 with electrician.
    const char *trade1;
    const char *trade2;
    const char *trade3;
    // Used by the first and the third report; weather2 belongs to the second.
    const char *weather1;
    const char *weather2;
    const char *progress1;
    const char *progress2;
    const char *progress3;
    const char *workers;
    const char *defect;
    const char *room;
    const char *obstruction;
    const char *photoFoundation;
    const char *photoWalls;
    const char *photoDefect;
    // The caption of the photo row, while sketchLabel is painted into the picture itself.
    const char *sketch;
    const char *sketchLabel;
};

const SampleTexts German{
    "Musterprojekt Neubau Kita Lindenweg",
    "2024-017",
    "Lindenweg 12, 12345 Musterstadt",
    "Neubau einer zweigeschossigen Kindertagesstätte mit Gründach",
    "Gemeinde Musterstadt",
    "Architekturbüro Grünwald",
    "Bauleitung Weber",
    "Hochbau Keller GmbH",
    "Dach & Fassade Brandt",
    "Elektro Sommer",
    "Rohbau",
    "Dachdecker",
    "Elektro",
    "sonnig",
    "bewölkt",
    "Bodenplatte betoniert, Nachbehandlung mit Folie.",
    "Mauerwerk Erdgeschoss Achsen A bis D fertiggestellt.",
    "Dachabdichtung begonnen, Elektroleerrohre im Erdgeschoss verlegt.",
    "Maurer",
    "Kantenabplatzung an der Bodenplatte, Achse B",
    "Gruppenraum 1",
    "Anlieferung der Dachbahnen verspätet",
    "Bodenplatte nach dem Betonieren",
    "Mauerwerk Erdgeschoss",
    "Kantenabplatzung Achse B",
    "Skizze Anschluss Attika",
    "Attika",
};

const SampleTexts English{
    "Sample project new day-care centre Linden Way",
    "2024-017",
    "12 Linden Way, Sampletown",
    "New two-storey day-care centre with a green roof",
    "Sampletown council",
    "Greenwood Architects",
    "Site management Webber",
    "Keller Construction Ltd",
    "Brandt Roofing & Cladding",
    "Summer Electrics",
    "Shell construction",
    "Roofer",
    "Electrician",
    "sunny",
    "cloudy",
    "Base slab concreted, curing under sheeting.",
    "Ground floor masonry, axes A to D, completed.",
    "Roof waterproofing started, conduits laid on the ground floor.",
    "Bricklayers",
    "Spalled edge of the base slab, axis B",
    "Group room 1",
    "Delivery of the roofing membranes late",
    "Base slab after concreting",
    "Ground floor masonry",
    "Spalled edge, axis B",
    "Sketch of the parapet detail",
    "Parapet",
};

const SampleTexts Spanish{
    "Ejemplo guardería nueva Calle de los Tilos",
    "2024-017",
    "Calle de los Tilos 12, Villaejemplo",
    "Guardería nueva de dos plantas con cubierta verde",
    "Ayuntamiento de Villaejemplo",
    "Arquitectos Grünwald",
    "Dirección de obra Weber",
    "Construcciones Keller S.L.",
    "Cubiertas y Fachadas Brandt",
    "Electricidad Sommer",
    "Estructura",
    "Cubiertas",
    "Electricidad",
    "soleado",
    "nublado",
    "Losa de cimentación hormigonada, curado bajo lámina.",
    "Fábrica de la planta baja, ejes A a D, terminada.",
    "Impermeabilización de la cubierta iniciada, tubos de electricidad colocados en planta baja.",
    "Albañiles",
    "Desconchado en el borde de la losa, eje B",
    "Sala de grupo 1",
    "Entrega de las láminas de cubierta con retraso",
    "Losa después del hormigonado",
    "Fábrica de la planta baja",
    "Desconchado eje B",
    "Croquis del remate del peto",
    "Peto",
};

// Any language other than German and Spanish gets the English texts. kavSampleProjectFileName()
// and the choice of translation fall back the same way, so French gives English texts, kav_en and
// Sampleproject.qk2; a new edition has to be added in all three places.
const SampleTexts &textsFor(QLocale::Language language)
{
    if (language == QLocale::German)
        return German;
    if (language == QLocale::Spanish)
        return Spanish;
    return English;
}

// The literals hold umlauts and accents, so they are decoded explicitly as UTF-8.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A site photo: sky, ground and the building in the stage the report describes.
QPixmap sitePhoto(int stage)
{
    QPixmap pixmap(800, 600);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 380);
    sky.setColorAt(0, QColor(90, 150, 215));
    sky.setColorAt(1, QColor(200, 225, 245));
    // A new pixmap has undefined content. The two fills cover it completely: the sky takes 380
    // rows and the ground 220, together the height of 600.
    painter.fillRect(0, 0, 800, 380, sky);
    painter.fillRect(0, 380, 800, 220, QColor(150, 120, 85));
    // Without this the slab and each brick would get an outline from the painter's default pen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(175, 175, 170));
    painter.drawRect(120, 360, 560, 40);
    // Stage 0 shows only the slab, as in the first report; from stage 1 the masonry of the second
    // report stands on it.
    if (stage >= 1) {
        painter.setBrush(QColor(190, 95, 70));
        // Bricks of 36 by 21 pixels repeat every 39 and 24 pixels, which leaves joints of 3. Odd
        // rows shift by 18, about half a brick, for the bond: row 0 starts at x 130, row 1 at 148.
        // Rows grow upwards, from y 330 to 162 in row 7.
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 14; ++column)
                painter.drawRect(130 + column * 39 + (row % 2) * 18, 330 - row * 24, 36, 21);
    }
    // The crane.
    painter.setPen(QPen(QColor(235, 180, 30), 10));
    painter.drawLine(700, 380, 700, 60);
    painter.drawLine(560, 70, 790, 70);
    painter.setPen(QPen(Qt::darkGray, 3));
    painter.drawLine(600, 70, 600, 200);
    return pixmap;
}

// A close-up of the defect: a slab edge with a spalled corner.
QPixmap defectPhoto()
{
    QPixmap pixmap(800, 600);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(pixmap.rect(), QColor(120, 100, 80));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(185, 185, 180));
    painter.drawPolygon(QPolygon({{0, 200}, {800, 160}, {800, 600}, {0, 600}}));
    painter.setBrush(QColor(140, 135, 130));
    // The upper points lie close to the slab's edge, so that the piece seems to be missing from
    // it: the edge runs from y 200 to 160 over 800 pixels and is at about 183 where the spall
    // starts at (330, 185).
    painter.drawPolygon(QPolygon({{330, 185}, {470, 178}, {450, 300}, {380, 330}, {340, 260}}));
    painter.setPen(QPen(Qt::red, 8));
    // Without a brush the ellipse is only a ring and leaves the spall visible. It spans x 260 to
    // 540 and y 140 to 360, which encloses the whole spall.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(400, 250), 140, 110);
    return pixmap;
}

// A sketch as drawn in the sketch editor: lines and a label on white.
QPixmap sketch(const QString &label)
{
    QPixmap pixmap(800, 600);
    // Needed because a new pixmap is not white by itself but has undefined content.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawPolyline(QPolygon({{100, 500}, {100, 200}, {300, 200}, {300, 150}, {700, 150}}));
    painter.setPen(QPen(Qt::blue, 3, Qt::DashLine));
    painter.drawLine(100, 520, 300, 520);
    painter.setPen(QPen(Qt::red, 3));
    painter.drawEllipse(QPoint(300, 200), 40, 40);
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels keeps the label in its 60 pixel high box whatever the resolution of the
    // screen is.
    font.setPixelSize(36);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The label starts at x 360, to the right of the red circle, which ends at 340.
    painter.drawText(QRect(360, 210, 400, 60), Qt::AlignLeft, label);
    painter.drawText(QRect(120, 530, 200, 50), Qt::AlignCenter, QStringLiteral("30 cm"));
    return pixmap;
}

// Fills one new document and saves it. It keeps references to the document and the texts and a
// pointer to the error text, so all of them must outlive it. Its steps return false on failure,
// which lets them be chained with &&.
class SampleBuilder
{
public:
    SampleBuilder(KAVDocument &document, const SampleTexts &texts, QString *error)
        : m_document(document)
        , m_texts(texts)
        , m_error(error)
    {
    }

    bool build(const QString &path)
    {
        // The order matters: companies() collects the firm ids that reports() uses, and the mark
        // is written before the save. A failing create() or save() adds no reason here, so the
        // caller then reports its general text.
        return m_document.create() && projectData() && companies() && reports() && sampleMark()
               && m_document.save(path) == ovx::SaveResult::Saved;
    }

private:
    // Keeps the first reason, which is nearest to the cause, and ignores later ones. It returns
    // false so that callers can write return fail(...).
    bool fail(const QString &what)
    {
        if (m_error && m_error->isEmpty())
            *m_error = what;
        return false;
    }

    // Writes the model's pending changes; a null model counts as a failure and is reported as "a
    // table".
    bool submit(KAVSqlTableModel *model)
    {
        if (model && model->submitAllFetched())
            return true;
        return fail(QStringLiteral("cannot write %1").arg(model ? model->tableName() : QStringLiteral("a table")));
    }

    // Sets values in the model only, so submit() has to follow. A row of -1 from a failed append
    // is caught here, which is why callers pass the result of an append directly. The hash has no
    // fixed order, so the columns must not depend on the order in which they are set.
    bool set(KAVSqlTableModel *model, int row, const QHash<QString, QVariant> &values)
    {
        if (!model || row < 0)
            return fail(QStringLiteral("no row"));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (!model->setValueAt(row, it.key(), it.value()))
                return fail(QStringLiteral("cannot set %1.%2").arg(model->tableName(), it.key()));
        return true;
    }

    bool projectData()
    {
        KAVSqlTableModel *kav = m_document.models().modelKav();
        // The last row holds the project data. A missing or empty model gives -1, which set()
        // turns into an error before submit() is reached.
        const int row = kav ? kav->rowCount() - 1 : -1;
        return set(kav, row,
                   {{QStringLiteral("name"), text(m_texts.project)},
                    {QStringLiteral("headline_left"), text(m_texts.project)},
                    {QStringLiteral("projectnumber"), text(m_texts.number)},
                    {QStringLiteral("projectaddress"), text(m_texts.address)},
                    {QStringLiteral("projectdescription"), text(m_texts.description)},
                    {QStringLiteral("show_projectname"), 1},
                    {QStringLiteral("show_projectnumber"), 1},
                    {QStringLiteral("show_projectaddress"), 1}})
               && submit(kav);
    }

    bool companies()
    {
        KAVSqlTableModel *persons = m_document.models().modelCompany1();
        if (!persons || persons->rowCount() < 3)
            return fail(QStringLiteral("no persons"));
        // The order must match the rows of the persons model: client in row 0, site manager in row
        // 1, architect in row 2.
        const char *names[] = {m_texts.client, m_texts.siteManager, m_texts.architect};
        for (int row = 0; row < 3; ++row)
            if (!set(persons, row, {{QStringLiteral("company"), text(names[row])}}))
                return false;
        if (!submit(persons))
            return false;
        KAVSqlTableModel *firms = m_document.models().modelCompany2();
        const char *firmNames[][2] = {{m_texts.builder, m_texts.trade1},
                                      {m_texts.roofer, m_texts.trade2},
                                      {m_texts.electrician, m_texts.trade3}};
        for (const auto &firm : firmNames)
            if (!set(firms, m_document.models().appendCompany2(),
                     {{QStringLiteral("company"), text(firm[0])}, {QStringLiteral("type"), text(firm[1])}}))
                return false;
        if (!submit(firms))
            return false;
        // The firms are read again after the submit and fetched to the end, so that the loop sees
        // all rows with their ids.
        firms->select();
        firms->fetchAll();
        for (int row = 0; row < firms->rowCount(); ++row)
            m_firms << firms->valueAt(row, QStringLiteral("id")).toInt();
        // Exactly three ids are required, because the reports take m_firms.at(0) and at(1) without
        // a check of their own.
        return m_firms.size() == 3 ? true : fail(QStringLiteral("firms missing"));
    }

    // The report in that row with its fields; finished reports lose the draft mark.
    bool report(int row, const QDate &date, const char *weather, const char *progress, bool finished)
    {
        KAVAllEntryTableModel *reports = m_document.models().modelEntryAll();
        QHash<QString, QVariant> values{{QStringLiteral("inspection_date"), date},
                                        {QStringLiteral("inspection_time_from"), QTime(7, 30)},
                                        {QStringLiteral("inspection_time_to"), QTime(16, 0)},
                                        {QStringLiteral("env_time"), QTime(8, 0)},
                                        {QStringLiteral("env_weather1"), text(weather)},
                                        {QStringLiteral("env_temperature"), QStringLiteral("14")},
                                        {QStringLiteral("env_humidity"), QStringLiteral("60")},
                                        {QStringLiteral("progress"), text(progress)},
                                        {QStringLiteral("user_id"), QStringLiteral("BW")}};
        // Only a finished report gets its number text here; the third report stays a draft and is
        // left without both values.
        if (finished) {
            values.insert(QStringLiteral("locked"), 1);
            values.insert(QStringLiteral("number"), m_document.numbers().entryNumberText(row));
        }
        return set(reports, row, values) && submit(reports);
    }

    // Appends a report and submits it at once, so that report() then fills a row already written.
    // Gives its row, or -1 when the append or the submit failed.
    int newReport()
    {
        const int row = m_document.models().appendEntry();
        if (row < 0 || !submit(m_document.models().modelEntryAll()))
            return -1;
        return row;
    }

    int entryId(int row) { return m_document.models().modelEntryAll()->valueAt(row, QStringLiteral("id")).toInt(); }

    // Stores the picture first, because the photo row needs its id. The category picks the model
    // and the matching append, and both must belong to the same photo group; any category other
    // than 1 and 2 goes to group 4. The relation is the id of the defect that the photo belongs
    // to, -1 for none.
    bool photo(int entryId, int category, const QPixmap &pixmap, const char *caption, const QDate &date,
               int relation = -1)
    {
        const int image = m_document.images().insertImage(pixmap);
        if (image < 0)
            return fail(QStringLiteral("cannot store a picture: ") + m_document.images().lastImageError());
        KAVSqlTableModel *model = nullptr;
        int row = -1;
        switch (category) {
        case 1:
            model = m_document.models().modelEntryPhoto1(entryId);
            row = m_document.models().appendEntryPhoto1(entryId, date, text(caption), image);
            break;
        case 2:
            model = m_document.models().modelEntryPhoto2(entryId);
            row = m_document.models().appendEntryPhoto2(entryId, date, text(caption), image);
            break;
        default:
            model = m_document.models().modelEntryPhoto4(entryId);
            row = m_document.models().appendEntryPhoto4(entryId, date, text(caption), image);
            break;
        }
        return set(model, row,
                   {{QStringLiteral("company_id"), m_firms.at(0)}, {QStringLiteral("relation_id"), relation}})
               && submit(model);
    }

    bool reports()
    {
        // The reports lie a week apart: 8, 15 and 22 April 2024. Fixed dates give the same sample
        // on every run.
        const QDate first(2024, 4, 8);
        // The diary starts with report 001.
        if (!report(0, first, m_texts.weather1, m_texts.progress1, true))
            return false;
        const int firstId = entryId(0);
        KAVSqlTableModel *workforce = m_document.models().modelEntryWorkforce(firstId);
        // The 32 man hours fit the 4 persons at 8 hours each.
        if (!set(workforce, m_document.models().appendEntryWorkforce(firstId),
                 {{QStringLiteral("company_id"), m_firms.at(0)},
                  {QStringLiteral("person_count"), 4},
                  {QStringLiteral("person_type"), text(m_texts.workers)},
                  {QStringLiteral("man_hours"), 32.0}})
            || !submit(workforce) || !photo(firstId, 1, sitePhoto(0), m_texts.photoFoundation, first))
            return false;

        const QDate second = first.addDays(7);
        const int secondRow = newReport();
        if (secondRow < 0 || !report(secondRow, second, m_texts.weather2, m_texts.progress2, true))
            return false;
        const int secondId = entryId(secondRow);
        KAVSqlTableModel *defects = m_document.models().modelEntryDfcy(secondId);
        const int defectRow = m_document.models().appendEntryDfcy(secondId);
        if (!set(defects, defectRow,
                 {{QStringLiteral("description"), text(m_texts.defect)},
                  {QStringLiteral("company_id"), m_firms.at(0)},
                  {QStringLiteral("roomname"), text(m_texts.room)},
                  {QStringLiteral("date"), second.addDays(14)},
                  {QStringLiteral("image_cnt"), 1}})
            || !submit(defects))
            return false;
        // Read only after the submit, from the row appended above. The defect photo stores this id
        // as its relation, which ties it to the defect.
        const int defectId = defects->valueAt(defectRow, QStringLiteral("id")).toInt();
        if (!photo(secondId, 1, sitePhoto(1), m_texts.photoWalls, second)
            || !photo(secondId, 2, defectPhoto(), m_texts.photoDefect, second, defectId))
            return false;

        const QDate third = second.addDays(7);
        const int thirdRow = newReport();
        if (thirdRow < 0 || !report(thirdRow, third, m_texts.weather1, m_texts.progress3, false))
            return false;
        const int thirdId = entryId(thirdRow);
        KAVSqlTableModel *obstructions = m_document.models().modelEntryObstruction(thirdId);
        // The late roofing delivery is put down to the second firm id, while the other rows use
        // the first.
        return set(obstructions, m_document.models().appendEntryObstruction(thirdId),
                   {{QStringLiteral("description"), text(m_texts.obstruction)},
                    {QStringLiteral("company_id"), m_firms.at(1)}})
               && submit(obstructions) && photo(thirdId, 4, sketch(text(m_texts.sketchLabel)), m_texts.sketch, third);
    }

    bool sampleMark()
    {
        QSqlQuery query(m_document.connection());
        // Replaces the value if the key is already there, provided the key is unique in the table.
        // It runs on the document's own connection, so the mark is part of what build() saves
        // next.
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (:key, :value)"));
        query.bindValue(QStringLiteral(":key"), QStringLiteral("isdp"));
        query.bindValue(QStringLiteral(":value"), QStringLiteral("42"));
        return query.exec() ? true : fail(query.lastError().text());
    }

    KAVDocument &m_document;
    const SampleTexts &m_texts;
    QString *m_error;
    QList<int> m_firms;
};
} // namespace

QString kavSampleProjectFileName(QLocale::Language language)
{
    if (language == QLocale::German)
        return QStringLiteral("Musterprojekt.qk2");
    if (language == QLocale::Spanish)
        return QStringLiteral("Ejemplo.qk2");
    return QStringLiteral("Sampleproject.qk2");
}

bool kavWriteSampleProject(const QString &path, QLocale::Language language, const QString &translationsDir,
                           QString *error)
{
    // Collects the builder's first reason even when the caller passes no error pointer.
    QString reason;
    bool written = false;
    // The diary's own texts in the sample's language, as a user of that language gets them.
    QTranslator translator;
    // German is the language of the source texts and needs no translation.
    if (language != QLocale::German) {
        const QString name = language == QLocale::Spanish ? QStringLiteral("kav_es") : QStringLiteral("kav_en");
        // Without its translation the sample would mix languages, so this gives up before a
        // document is created or the path is touched.
        if (!translator.load(name, translationsDir)) {
            if (error)
                *error = QStringLiteral("translation %1 not found in %2").arg(name, translationsDir);
            return false;
        }
        QCoreApplication::installTranslator(&translator);
    }
    {
        // Written without a user: what the diary would tell is printed.
        ovx::PrintingUserPort port;
        // The inner block ends the document's life before the translator is removed and before a
        // failed file is deleted. The port is declared first, so it outlives the document that
        // uses it.
        KAVDocument document(port);
        SampleBuilder builder(document, textsFor(language), &reason);
        written = builder.build(path);
        // Closed after a failed build too, as long as the document was created.
        if (document.isValid())
            document.close();
    }
    // For German nothing was installed, and the call then changes nothing.
    QCoreApplication::removeTranslator(&translator);
    if (!written) {
        // A failed run leaves no half-written diary at the path.
        QFile::remove(path);
        if (error)
            *error = reason.isEmpty() ? QStringLiteral("the sample diary could not be written") : reason;
    }
    return written;
}
