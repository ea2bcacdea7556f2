#pragma once
// Set-up of the columns of the document's table models from tables of columns: title,
// column kind and lookup code per field. Internal to the document store.
#include <QVariant>

#include <cstddef>

class KAVSqlTableModel;

namespace KavColumns {

// Column kinds (QVariant type ids) that the models use.
constexpr int Bool = QVariant::Bool;
constexpr int Int = QVariant::Int;
constexpr int Double = QVariant::Double;
constexpr int Text = QVariant::String;
constexpr int ByteArray = QVariant::ByteArray;
constexpr int Date = QVariant::Date;
constexpr int Time = QVariant::Time;
constexpr int DateTime = QVariant::DateTime;

// The title "Σ" of the person counts is set untranslated; columns name it by this address.
inline constexpr char Sigma[] = "\u03a3";

// One column: title (translated in the KAVDocument context; null for none), kind and lookup
// code (0 for none).
struct ColumnSpec {
    const char *field;
    const char *title;
    int kind;
    int lookup;
};

void applyColumn(KAVSqlTableModel *model, const ColumnSpec &column);

template <std::size_t N> void applyColumns(KAVSqlTableModel *model, const ColumnSpec (&columns)[N])
{
    for (const ColumnSpec &column : columns)
        applyColumn(model, column);
}

} // namespace KavColumns
