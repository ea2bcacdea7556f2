#pragma once
// A report template of the report kit, read from its XML form:
//
//   <report name="..." pagesize="A4" orientation="portrait" margins="20 15 15 15"
//           font="Liberation Sans" fontsize="10" captionwidth="45">
//     <datasource id="project" connection="OVXDOC">SELECT ... </datasource>
//     <pageheader> items </pageheader>
//     <body> items </body>
//     <pagefooter> items </pagefooter>
//   </report>
//
// Items: <text> a paragraph, <field> a caption beside a value, <line/> a rule, <space/> a gap
// and, in the body, <detail source="id"> items repeated for every row of a data source. Texts
// hold {source.column} for a value (the detail's current row, else the first row), {page},
// {pages} (page header and footer only) and {date}; a text in several languages holds one
// <tr lang="de|en|es"> per language. Lengths are millimetres, font sizes points. Every item may
// carry visible="{...}": it is left out when that text comes out empty or "0".
#include <QCoreApplication>
#include <QMap>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

// A text in one or more languages.
struct NCReportText {
    QString plain;
    QMap<QString, QString> translations;
    // The text of the language; without one the first translation, else the plain text.
    QString text(const QString &language) const;
};

struct NCReportItem {
    enum Kind { Text, Field, Line, Space, Detail };
    Kind kind = Text;
    // The paragraph of a Text, the caption of a Field.
    NCReportText text;
    // The value of a Field; its lines that come out empty are left out.
    QString value;
    QString visible;
    // Font size in points; 0 takes the report's.
    double size = 0;
    bool bold = false;
    bool italic = false;
    Qt::Alignment align = Qt::AlignLeft;
    // Space: its height; Line: the rule's thickness (millimetres).
    double height = 0;
    QString source;
    QVector<NCReportItem> items;
    int line = 0;
};

struct NCReportDataSource {
    QString id;
    QString connection;
    QString sql;
    int line = 0;
};

class NCReportDefinition
{
    Q_DECLARE_TR_FUNCTIONS(NCReportDefinition)
public:
    QString name;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Left, top, right and bottom margins in millimetres.
    QMarginsF margins = QMarginsF(20, 15, 15, 15);
    QString fontFamily = QStringLiteral("Liberation Sans");
    double fontSize = 10;
    double captionWidth = 45;
    QVector<NCReportDataSource> dataSources;
    QVector<NCReportItem> pageHeader;
    QVector<NCReportItem> body;
    QVector<NCReportItem> pageFooter;

    // Reads a template; false with a message that names the line (and errorLine set).
    bool read(const QByteArray &xml, QString *error, int *errorLine = nullptr);
    // The page in millimetres, turned for landscape.
    QSizeF pageSizeMillimetres() const;
    const NCReportDataSource *dataSource(const QString &id) const;

    // The references of a text: pairs of source and column ("page", "pages" and "date" with an
    // empty column).
    static QVector<QPair<QString, QString>> references(const QString &text);
    // {name} or {name.column}: the name in group 1, the column in group 2.
    static const QRegularExpression &referencePattern();
};
