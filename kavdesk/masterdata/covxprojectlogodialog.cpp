#include "covxprojectlogodialog.h"

#include "filechooser.h"
#include "kavdocument.h"
#include "kavhelpers.h"
#include "kavsqlexec.h"
#include "kavuserinput.h"
#include "ovxhelpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
const QString ClassName = QStringLiteral("COvxProjectLogoPanel");
const QString LogoFolderKey = QStringLiteral("Logo/logo directory");
const QString PrintHeightKey = QStringLiteral("Logo/LogoPrintHeight");
const QString UnderHeaderKey = QStringLiteral("Logo/printLogosUnderHeader");
constexpr int DefaultPrintHeight = 25;
constexpr int PreviewMargin = 20;

void report(const QSqlQuery &query, const char *operation, int line)
{
    reportSqlError(query.lastError(), ClassName, QString::fromLatin1(operation), line);
}
} // namespace

std::function<QString()> COvxProjectLogoPanel::logoFolder = [] {
    return QSettings().value(LogoFolderKey, QCoreApplication::applicationDirPath()).toString();
};
std::function<void(const QString &)> COvxProjectLogoPanel::setLogoFolder = [](const QString &folder) {
    QSettings().setValue(LogoFolderKey, folder);
};

COvxProjectLogoPanel::COvxProjectLogoPanel(int logoIndex, QWidget *parent)
    : QWidget(parent)
    , m_index(logoIndex)
{
    auto *layout = new QVBoxLayout(this);
    m_preview = new QScrollArea(this);
    QPalette white = m_preview->palette();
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
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(append, &QPushButton::clicked, this, &COvxProjectLogoPanel::append_clicked);
    connect(remove, &QPushButton::clicked, this, &COvxProjectLogoPanel::delete_clicked);

    auto *alignment = new QHBoxLayout;
    alignment->addWidget(new QLabel(tr("Ausrichtung:"), this));
    m_left = new QRadioButton(tr("Links"), this);
    m_centred = new QRadioButton(tr("Zentriert"), this);
    m_right = new QRadioButton(tr("Rechts"), this);
    for (QRadioButton *radio : {m_left, m_centred, m_right}) {
        alignment->addStretch();
        alignment->addWidget(radio);
    }
    alignment->addStretch();
    layout->addLayout(alignment);

    if (m_index == 0)
        read_1_image();
    else
        read_2_image();
    show_image();
}

void COvxProjectLogoPanel::read_1_image()
{
    QSqlQuery query(KAVDocument::database());
    if (!query.exec(QStringLiteral("SELECT logo_image_id,logo_align FROM kav")) || !query.next()) {
        report(query, "read_1_image", __LINE__);
        checkAlignment(Left);
        return;
    }
    read_image(query.value(0).toInt(), query.value(1).toInt());
}

void COvxProjectLogoPanel::read_2_image()
{
    QSqlQuery query(KAVDocument::database());
    if (!query.exec(QStringLiteral("SELECT logo2_image_id,logo2_align FROM kav")) || !query.next()) {
        report(query, "read_2_image", __LINE__);
        checkAlignment(Left);
        return;
    }
    read_image(query.value(0).toInt(), query.value(1).toInt());
}

void COvxProjectLogoPanel::read_image(int imageId, int align)
{
    QSqlQuery query(KAVDocument::database());
    QImage picture;
    if (!KavSql::execPrepared(query, QStringLiteral("SELECT image FROM image WHERE id=:id"),
                              {{QStringLiteral(":id"), imageId}})) {
        report(query, "read_image", __LINE__);
    } else if (query.next()) {
        picture.loadFromData(query.value(0).toByteArray());
    }
    if (picture.isNull()) {
        checkAlignment(Left);
        return;
    }
    m_picture = picture;
    m_storedImageId = imageId;
    m_align = align;
    checkAlignment(align);
}

void COvxProjectLogoPanel::checkAlignment(int align)
{
    m_align = align;
    if (align == Centred)
        m_centred->setChecked(true);
    else if (align == Right)
        m_right->setChecked(true);
    else
        m_left->setChecked(true);
}

int COvxProjectLogoPanel::alignment() const
{
    if (m_picture.isNull())
        return NoLogo;
    if (m_centred->isChecked())
        return Centred;
    if (m_right->isChecked())
        return Right;
    return Left;
}

void COvxProjectLogoPanel::show_image()
{
    m_preview->setUpdatesEnabled(false);
    auto *label = new QLabel;
    if (!m_picture.isNull()) {
        QImage shown = m_picture;
        const int width = m_preview->width() - PreviewMargin;
        const int height = m_preview->height() - PreviewMargin;
        if (width > 0 && height > 0 && (shown.width() > width || shown.height() > height))
            shown = shown.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        label->setPixmap(QPixmap::fromImage(shown));
    }
    m_preview->setWidget(label);
    m_preview->setAlignment(Qt::AlignCenter);
    checkAlignment(m_align);
    m_preview->setUpdatesEnabled(true);
}

void COvxProjectLogoPanel::resizeEvent(QResizeEvent *event)
{
    // show_image holds the updates itself; letting events run inside a resize would lay the
    // dialog out with stale sizes.
    QWidget::resizeEvent(event);
    show_image();
}

void COvxProjectLogoPanel::append_clicked()
{
    const QString file =
        ovx::getOpenFileName(this, tr("Logo auswählen"), QDir::toNativeSeparators(logoFolder()),
                             tr("Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"));
    if (file.isEmpty())
        return;
    setLogoFolder(QFileInfo(file).absolutePath());
    QImage picture;
    if (!picture.load(file))
        return;
    m_picture = picture;
    m_changed = true;
    m_align = defaultAlignment();
    show_image();
}

void COvxProjectLogoPanel::delete_clicked()
{
    if (m_picture.isNull())
        return;
    m_picture = QImage();
    m_changed = true;
    m_align = defaultAlignment();
    show_image();
}

bool COvxProjectLogoPanel::save_logo(KAVDocument *document)
{
    QSqlDatabase db = KAVDocument::database();
    int imageId = m_storedImageId;
    if (m_changed) {
        if (m_storedImageId != 0) {
            QSqlQuery remove(db);
            if (!KavSql::execPrepared(remove, QStringLiteral("DELETE FROM image WHERE id=:image_id"),
                                      {{QStringLiteral(":image_id"), m_storedImageId}})) {
                report(remove, "delete_old_image", __LINE__);
                return false;
            }
        }
        imageId = 0;
        if (!m_picture.isNull()) {
            QSqlError error;
            imageId = document->insertImageWithinPhotoSize(m_picture, &error);
            if (imageId < 0) {
                reportSqlError(error, ClassName, QStringLiteral("append_new_image"), __LINE__);
                return false;
            }
        }
    }
    const int align = imageId == 0 ? NoLogo : alignment();
    QSqlQuery update(db);
    const QString sql = m_index == 0 ? QStringLiteral("UPDATE kav SET logo_image_id=:image_id,logo_align=:align")
                                     : QStringLiteral("UPDATE kav SET logo2_image_id=:image_id,logo2_align=:align");
    if (!KavSql::execPrepared(update, sql, {{QStringLiteral(":image_id"), imageId}, {QStringLiteral(":align"), align}})) {
        report(update, "update_kav", __LINE__);
        return false;
    }
    return true;
}

COvxProjectLogoDialog::COvxProjectLogoDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Logo bearbeiten"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/07-stammdaten-logo.ico")));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto *tabs = new QTabWidget(this);
    m_first = new COvxProjectLogoPanel(0, tabs);
    m_second = new COvxProjectLogoPanel(1, tabs);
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
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    ok->setObjectName(QStringLiteral("pbOk"));
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    // Enter cancels.
    cancel->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &COvxProjectLogoDialog::accept_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    QSettings settings;
    m_height->setValue(settings.value(PrintHeightKey, DefaultPrintHeight).toInt());
    m_underHeader->setChecked(settings.value(UnderHeaderKey, true).toBool());
}

void COvxProjectLogoDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    resizeToScreen(this, 40, 30, true);
}

void COvxProjectLogoDialog::accept_clicked()
{
    KAVDocument *document = KAVDocument::instance();
    if (!document)
        return;
    setWaitCursor();
    document->beginTransaction();
    const bool stored = m_first->save_logo(document) && m_second->save_logo(document);
    const bool committed = stored ? document->endTransaction() : (document->rollbackTransaction(), false);
    restoreCursor();
    if (!committed) {
        // A failed statement was reported where it failed; a failed commit is reported here.
        if (stored)
            reportSqlError(QSqlError(QString(), tr("Die Logos wurden nicht gespeichert."), QSqlError::TransactionError),
                           ClassName, QStringLiteral("save_logo"), __LINE__);
        return;
    }
    QSettings settings;
    settings.setValue(UnderHeaderKey, m_underHeader->isChecked());
    settings.setValue(PrintHeightKey, m_height->value());
    setUserInputModified(true);
    accept();
}
