/*
 * Lets the user choose, align and remove two logos and stores them in the document's database.
 * Each panel reads its logo through the shared OvxLogoStore when it is built and then keeps
 * changes in memory; choosing or removing a picture writes nothing. On OK the dialog has both
 * panels save inside one transaction, so both logos are stored or neither is. The print height and
 * the position under the header go to the program settings instead, and only after the commit has
 * succeeded.
 */
#include "ovxlogodialog.h"
#include "regularfile.h"

#include "windowport.h"
#include "ovxhelpers.h"
#include "ovxwidgethelpers.h"
#include "ovxpicture.h"
#include "ovxprintsupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString PrintHeightKey = QStringLiteral("Logo/LogoPrintHeight");
const QString UnderHeaderKey = QStringLiteral("Logo/printLogosUnderHeader");
constexpr int PreviewMargin = 20;

// The caller supplies the query, so it can fetch rows from it afterwards, and after a failed
// prepare or exec read the cause from its lastError.
bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantMap &values)
{
    if (!query.prepare(sql))
        return false;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        query.bindValue(it.key(), it.value());
    return query.exec();
}
} // namespace

OvxLogoStore::~OvxLogoStore() = default;

OvxLogoPanel::OvxLogoPanel(OvxLogoStore *store, int logoIndex, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_index(logoIndex)
{
    auto *layout = new QVBoxLayout(this);
    m_preview = new QScrollArea(this);
    m_preview->setObjectName(QStringLiteral("saPreview"));
    QPalette white = m_preview->palette();
    // All three colour groups are set, or the preview would lose its white ground when the window
    // is inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setColor(group, QPalette::Window, Qt::white);
    m_preview->setPalette(white);
    m_preview->setAutoFillBackground(true);
    layout->addWidget(m_preview);

    auto *buttons = new QHBoxLayout;
    auto *append = new QPushButton(tr("Neues Logo einfügen"), this);
    append->setObjectName(QStringLiteral("pbAppend"));
    auto *remove = new QPushButton(tr("Aktuelles Logo entfernen"), this);
    remove->setObjectName(QStringLiteral("pbDelete"));
    for (QPushButton *button : {append, remove}) {
        // Push buttons in a dialog are auto-default otherwise, and Enter could then press one of
        // these.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(append, &QPushButton::clicked, this, &OvxLogoPanel::append_clicked);
    connect(remove, &QPushButton::clicked, this, &OvxLogoPanel::delete_clicked);

    auto *alignment = new QHBoxLayout;
    alignment->addWidget(new QLabel(tr("Ausrichtung:"), this));
    m_left = new QRadioButton(tr("Links"), this);
    m_left->setObjectName(QStringLiteral("rbLeft"));
    m_centred = new QRadioButton(tr("Zentriert"), this);
    m_centred->setObjectName(QStringLiteral("rbCentred"));
    m_right = new QRadioButton(tr("Rechts"), this);
    m_right->setObjectName(QStringLiteral("rbRight"));
    for (QRadioButton *radio : {m_left, m_centred, m_right}) {
        alignment->addStretch();
        alignment->addWidget(radio);
    }
    alignment->addStretch();
    layout->addLayout(alignment);

    // Reading ticks a radio button and showing fills the preview, so both have to wait until the
    // widgets exist. The alignment is recorded last because it depends on the picture as well as
    // the ticked button.
    read_row_image();
    show_image();
    m_readAlignment = this->alignment();
}

void OvxLogoPanel::read_row_image()
{
    // The table name is the program's own constant, never from outside.
    const QString sql = m_index == 0 ? QStringLiteral("SELECT logo_image_id,logo_align FROM %1")
                                     : QStringLiteral("SELECT logo2_image_id,logo2_align FROM %1");
    // The statement has no WHERE: the first row of the logo table supplies the image id and
    // alignment. If there is none, the panel stays without a picture and Left is ticked.
    QSqlQuery query(m_store->database());
    if (!query.exec(sql.arg(m_store->logoTable())) || !query.next()) {
        m_store->reportError(tr("Das Logo konnte nicht gelesen werden."), query.lastError());
        checkAlignment(Left);
        return;
    }
    read_image(query.value(0).toInt(), query.value(1).toInt());
}

void OvxLogoPanel::read_image(int imageId, int align)
{
    QSqlQuery query(m_store->database());
    QImage picture;
    QString reason;
    // Three cases end without a picture: a failed query is reported, a missing image row is passed
    // over silently, and bytes that cannot be read leave their reason for the preview to show.
    if (!execPrepared(query, QStringLiteral("SELECT image FROM image WHERE id=:id"), {{QStringLiteral(":id"), imageId}}))
        m_store->reportError(tr("Das Logo konnte nicht gelesen werden."), query.lastError());
    else if (query.next())
        picture = OvxPicture::readStored(query.value(0).toByteArray(), OvxPicture::MostStoredEdge, &reason);
    if (picture.isNull()) {
        m_unreadable = reason;
        checkAlignment(Left);
        return;
    }
    // Picture and image id are taken over together, so the id is recorded only for a picture that
    // could be read.
    m_picture = picture;
    m_storedImageId = imageId;
    m_align = align;
    checkAlignment(align);
}

void OvxLogoPanel::checkAlignment(int align)
{
    // Remembered besides the tick, because show_image sets the buttons from m_align again. A value
    // other than Centred or Right ticks Left.
    m_align = align;
    if (align == Centred)
        m_centred->setChecked(true);
    else if (align == Right)
        m_right->setChecked(true);
    else
        m_left->setChecked(true);
}

int OvxLogoPanel::alignment() const
{
    // Without a picture the ticked button does not count, and the result is NoLogo.
    if (m_picture.isNull())
        return NoLogo;
    if (m_centred->isChecked())
        return Centred;
    if (m_right->isChecked())
        return Right;
    return Left;
}

void OvxLogoPanel::show_image()
{
    m_preview->setUpdatesEnabled(false);
    // A new label is made each time; setWidget hands it to the scroll area, which deletes the one
    // before.
    auto *label = new QLabel;
    if (!m_picture.isNull()) {
        QImage shown = m_picture;
        const int width = m_preview->width() - PreviewMargin;
        const int height = m_preview->height() - PreviewMargin;
        // Only shrinks, and never before the preview has a usable size. With 400 x 200 available,
        // a picture of 1000 x 250 is shown as 400 x 100, while one of 100 x 50 stays as it is. The
        // scaled copy is for display alone: m_picture keeps its full size, so repeated resizing
        // loses no quality and the full picture is what gets saved.
        if (width > 0 && height > 0 && (shown.width() > width || shown.height() > height))
            shown = shown.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        label->setPixmap(QPixmap::fromImage(shown));
    } else if (!m_unreadable.isEmpty()) {
        label->setPixmap(QPixmap::fromImage(OvxPicture::placeholder(m_unreadable)));
    }
    // The pixmap is set before this call because the scroll area sizes the label when it takes it
    // over.
    m_preview->setWidget(label);
    m_preview->setAlignment(Qt::AlignCenter);
    checkAlignment(m_align);
    m_preview->setUpdatesEnabled(true);
}

void OvxLogoPanel::resizeEvent(QResizeEvent *event)
{
    // show_image holds the updates itself; letting events run inside a resize would lay the
    // dialog out with stale sizes.
    QWidget::resizeEvent(event);
    show_image();
}

void OvxLogoPanel::append_clicked()
{
    const QString file = m_store->chooseLogoFile(this);
    if (file.isEmpty())
        return;
    // Only a regular file is read: a FIFO, device or folder at the name is refused with why.
    QString reason;
    QByteArray content;
    if (!ovx::readRegularFile(file, &content, &reason)) {
        ovx::warning(this, tr("Logo auswählen"), tr("Die Datei %1 %2").arg(QDir::toNativeSeparators(file), reason));
        return;
    }
    // The buffer keeps the whole file, so the check for a cut-off JPEG below can look at all bytes
    // again after the decoder has read from it.
    QBuffer bytes;
    bytes.setData(content);
    bytes.open(QIODevice::ReadOnly);
    // Read at no more than the size it is stored at; a file that gives no picture, or too large
    // a one, is told with the reason.
    const QImage picture = OvxPicture::readBounded(bytes, m_store->pictureEdge(), &reason);
    if (picture.isNull()) {
        ovx::warning(this, tr("Logo auswählen"),
                     tr("Die Datei %1 wurde nicht als Logo übernommen.").arg(QDir::toNativeSeparators(file))
                         + QStringLiteral("\n\n") + reason);
        return;
    }
    // The decoder fills the missing part of a cut-off JPEG with grey and says nothing.
    if (OvxPicture::isTruncatedJpeg(bytes.data())) {
        ovx::warning(this, tr("Logo auswählen"),
                     tr("Die Datei %1 ist unvollständig: das Bild endet vorzeitig, sein unterer Teil fehlt. Das "
                        "Logo wurde nicht übernommen.")
                         .arg(QDir::toNativeSeparators(file)));
        return;
    }
    // Reached only when every check has passed; until here the panel is untouched, so a refused
    // file leaves the previous logo in place.
    m_picture = picture;
    m_unreadable.clear();
    m_changed = true;
    m_align = defaultAlignment();
    show_image();
}

void OvxLogoPanel::delete_clicked()
{
    // With no picture there is nothing to remove, and the panel is not marked as changed.
    if (m_picture.isNull())
        return;
    m_picture = QImage();
    m_unreadable.clear();
    m_changed = true;
    m_align = defaultAlignment();
    show_image();
}

// Must run inside the caller's transaction: the old image row is deleted before the new one is
// inserted, and only a rollback brings it back when a later step fails. m_storedImageId is not
// altered here, so after a rollback it still names the existing row.
bool OvxLogoPanel::save_logo()
{
    if (!isEdited())
        return true;
    // If only the alignment changed, a stored id of 7 is kept and written again with the new
    // alignment. A new picture deletes row 7 and takes the id of the inserted row; a removed one
    // leaves 0.
    int imageId = m_storedImageId;
    if (m_changed) {
        if (m_storedImageId != 0) {
            QSqlQuery remove(m_store->database());
            if (!execPrepared(remove, QStringLiteral("DELETE FROM image WHERE id=:image_id"),
                              {{QStringLiteral(":image_id"), m_storedImageId}})) {
                m_store->reportError(tr("Die Logos wurden nicht gespeichert."), remove.lastError());
                return false;
            }
        }
        imageId = 0;
        if (!m_picture.isNull()) {
            QSqlError error;
            imageId = m_store->insertImage(m_picture, &error);
            // A negative id signals that the insert failed, with the cause in error.
            if (imageId < 0) {
                m_store->reportError(tr("Die Logos wurden nicht gespeichert."), error);
                return false;
            }
        }
    }
    // An image id of 0 is stored together with NoLogo, so the row does not keep an alignment for a
    // logo that is gone.
    const int align = imageId == 0 ? NoLogo : alignment();
    QSqlQuery update(m_store->database());
    // This too has no WHERE, so each row of the logo table receives the values.
    const QString sql = m_index == 0 ? QStringLiteral("UPDATE %1 SET logo_image_id=:image_id,logo_align=:align")
                                     : QStringLiteral("UPDATE %1 SET logo2_image_id=:image_id,logo2_align=:align");
    if (!execPrepared(update, sql.arg(m_store->logoTable()),
                      {{QStringLiteral(":image_id"), imageId}, {QStringLiteral(":align"), align}})) {
        m_store->reportError(tr("Die Logos wurden nicht gespeichert."), update.lastError());
        return false;
    }
    return true;
}

OvxLogoDialog::OvxLogoDialog(std::unique_ptr<OvxLogoStore> store, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_store(std::move(store))
{
    setWindowTitle(tr("Logo bearbeiten"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto *tabs = new QTabWidget(this);
    // The panels get a plain pointer from the member, since the constructor's parameter is empty
    // after the move. They read from the database at once, so the store must be ready for use when
    // the dialog is built.
    m_first = new OvxLogoPanel(m_store.get(), 0, tabs);
    m_second = new OvxLogoPanel(m_store.get(), 1, tabs);
    tabs->addTab(m_first, tr("Erstes Logo"));
    tabs->addTab(m_second, tr("Zweites Logo"));
    layout->addWidget(tabs);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Logohöhe im Druck:"), this));
    m_height = new QSpinBox(this);
    m_height->setObjectName(QStringLiteral("spinBoxLogoHeight"));
    m_height->setRange(0, 99);
    m_height->setSuffix(QStringLiteral(" mm"));
    row->addWidget(m_height);
    row->addStretch();
    m_underHeader = new QCheckBox(tr("Logos unter Kopfzeile anzeigen"), this);
    m_underHeader->setObjectName(QStringLiteral("checkBoxUnderHeader"));
    row->addWidget(m_underHeader);
    row->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("pbOk"));
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    // Enter cancels.
    cancel->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &OvxLogoDialog::accept_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    QSettings settings;
    // The spin box limits what it is given to its range, so a stored height of 120 would appear as
    // 99.
    m_height->setValue(ovx::storedLogoPrintHeight());
    m_underHeader->setChecked(settings.value(UnderHeaderKey, true).toBool());
}

// The panels go before the store they read through.
OvxLogoDialog::~OvxLogoDialog()
{
    // Members are destroyed before QWidget deletes its children, so without these lines the store
    // would go first. A deleted child leaves its parent's list and is not deleted twice.
    delete m_first;
    delete m_second;
}

void OvxLogoDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    resizeToScreen(this, 40, 30, true);
}

void OvxLogoDialog::accept_clicked()
{
    setWaitCursor();
    // OK without an edit writes nothing: the document stays as it was.
    const bool edited = m_first->isEdited() || m_second->isEdited();
    m_store->beginTransaction();
    // If the first panel fails, the second is not tried, and the rollback below undoes whatever
    // the first had already written.
    const bool stored = m_first->save_logo() && m_second->save_logo();
    bool committed = false;
    if (stored)
        committed = m_store->endTransaction();
    else
        m_store->rollbackTransaction();
    restoreCursor();
    if (!committed) {
        // A failed statement was reported where it failed; a failed commit is reported here.
        if (stored)
            m_store->reportError(tr("Die Logos wurden nicht gespeichert."),
                                 QSqlError(QString(), QString(), QSqlError::TransactionError));
        // The dialog stays open with the edits still in the panels, so the user can try again or
        // cancel.
        return;
    }
    QSettings settings;
    // Written even when no logo was edited, as these two values belong to the program and do not
    // mark the document as modified.
    settings.setValue(UnderHeaderKey, m_underHeader->isChecked());
    settings.setValue(PrintHeightKey, m_height->value());
    if (edited)
        m_store->markModified();
    accept();
}
