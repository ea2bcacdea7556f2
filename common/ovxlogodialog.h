#pragma once
// The two logos that the printouts of both programs draw in the page header: one panel per logo
// with a preview, a new picture from a file, removal and the alignment, and the two print
// settings of the logos. OK stores only what changed, the replaced picture row deleted in the
// same transaction as the rest, and marks the document changed only when a logo was written; a
// failure leaves everything as it was and keeps the dialog open.
// The document side (connection, table, picture rows, file choice) comes through a store.
#include <QDialog>
#include <QImage>
#include <QSqlDatabase>
#include <QWidget>

#include <memory>

class QCheckBox;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QSqlError;

class OvxLogoStore
{
public:
    virtual ~OvxLogoStore();
    // The open document's connection and the table of its one row with the columns
    // logo_image_id, logo_align, logo2_image_id and logo2_align.
    virtual QSqlDatabase database() const = 0;
    virtual QString logoTable() const = 0;
    // A new picture row within the program's picture size; its id, or -1 with the error.
    virtual int insertImage(const QImage &picture, QSqlError *error) = 0;
    // The edge of that picture size: a new logo is read at no more than it.
    virtual int pictureEdge() const = 0;
    virtual void beginTransaction() = 0;
    // False when the commit failed (nothing was written then).
    virtual bool endTransaction() = 0;
    virtual void rollbackTransaction() = 0;
    // The picture file the user picks for a new logo; empty when cancelled.
    virtual QString chooseLogoFile(QWidget *parent) = 0;
    // Reports a failed statement: what was being done (a translated sentence) and its error.
    virtual void reportError(const QString &doing, const QSqlError &error) = 0;
    // After a successful store: the document is marked changed.
    virtual void markModified() = 0;
};

class OvxLogoPanel : public QWidget
{
    Q_OBJECT
public:
    // Alignment codes of the logo row.
    enum Alignment { NoLogo = 0, Left = 1, Centred = 2, Right = 3 };

    // Reads the logo (index 0 the first, 1 the second) of the store's document.
    OvxLogoPanel(OvxLogoStore *store, int logoIndex, QWidget *parent = nullptr);

    int logoIndex() const { return m_index; }
    QImage picture() const { return m_picture; }
    int storedImageId() const { return m_storedImageId; }
    // The code the radio buttons give; NoLogo without a picture.
    int alignment() const;
    // The picture was replaced or removed since the panel was read.
    bool isChanged() const { return m_changed; }
    // The picture or its alignment differs from the logo as read: save_logo writes.
    bool isEdited() const { return m_changed || alignment() != m_readAlignment; }

    // Inside the caller's transaction: deletes the replaced picture row, inserts the new picture
    // and updates the logo row; false with the failing statement's error reported. A panel not
    // edited writes nothing.
    bool save_logo();

public slots:
    void append_clicked();
    void delete_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void read_row_image();
    void read_image(int imageId, int align);
    void show_image();
    int defaultAlignment() const { return m_index == 0 ? Left : Right; }
    void checkAlignment(int align);

    OvxLogoStore *m_store;
    int m_index;
    QImage m_picture;
    // Why the stored logo could not be read; shown in its place until another is chosen.
    QString m_unreadable;
    int m_storedImageId = 0;
    int m_align = Left;
    bool m_changed = false;
    // What alignment() gave when the logo was read.
    int m_readAlignment = NoLogo;
    QScrollArea *m_preview = nullptr;
    QRadioButton *m_left = nullptr;
    QRadioButton *m_centred = nullptr;
    QRadioButton *m_right = nullptr;
};

class OvxLogoDialog : public QDialog
{
    Q_OBJECT
public:
    OvxLogoDialog(std::unique_ptr<OvxLogoStore> store, QWidget *parent = nullptr);
    ~OvxLogoDialog() override;

    OvxLogoPanel *panel(int index) const { return index == 0 ? m_first : m_second; }

public slots:
    // Stores both panels in one transaction, then the two settings; accepts only when stored.
    void accept_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<OvxLogoStore> m_store;
    OvxLogoPanel *m_first;
    OvxLogoPanel *m_second;
    QSpinBox *m_height;
    QCheckBox *m_underHeader;
};
