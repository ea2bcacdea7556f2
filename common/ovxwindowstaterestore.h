#pragma once
// Window layouts kept in the settings (a window's geometry, a main window's tool bars and docks,
// a header's sections) put back into their widgets so that no value of the settings file can
// end a start. The bytes are read through first and handed to the widget only when they are
// laid out as the widget writes them; a damaged value is removed from the settings with one
// line on standard error, and the widget keeps the layout it has. While a value is handed over
// the settings hold a mark beside it ("RestoringLayout/<key>"): a start that ended during the
// hand-over leaves the mark, and the next start drops that value instead of trying it again.
//
//     ovx::restoreStoredGeometry(this, QStringLiteral("MainWindow/geometry"));
//     ovx::restoreStoredState(this, QStringLiteral("MainWindow/windowState"), 0);
#include <QByteArray>
#include <QString>

#include <functional>

class QHeaderView;
class QMainWindow;
class QWidget;

namespace ovx {

// What a stored layout was written by: QWidget::saveGeometry, QMainWindow::saveState or
// QHeaderView::saveState.
enum class StoredLayout { Geometry, WindowState, HeaderState };

// The bytes are a whole layout of the kind as the widget writes it (a window state of the
// version given), with every count, index, marker and size in its range and nothing after it.
bool isWellFormedLayout(StoredLayout kind, const QByteArray &bytes, int version = 0);

// The value of the settings under key (the whole key, groups included) handed to apply when
// it is a well-formed layout and no start ended while handing it over. Nothing happens without
// a value; a damaged value, or one whose hand-over ended a start, is removed. True when apply
// took the value.
bool restoreStoredLayout(const QString &key, StoredLayout kind, int version,
                         const std::function<bool(const QByteArray &bytes)> &apply);

// The three kinds of layout put back into their widgets as above.
bool restoreStoredGeometry(QWidget *widget, const QString &key);
bool restoreStoredState(QMainWindow *window, const QString &key, int version = 0);
bool restoreStoredState(QHeaderView *header, const QString &key);

} // namespace ovx
