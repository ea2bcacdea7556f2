#pragma once
// "Fotoalbum öffnen": the choice of one of four album layouts; OK builds the album through the
// layout's script under the wait cursor and closes the dialog. Also the cursor guard
// ScopedOverrideCursor.
#include <QDialog>

class KAVDocument;
class QComboBox;
class QPushButton;

// Holds an override cursor of the shape for its lifetime.
class ScopedOverrideCursor
{
public:
    explicit ScopedOverrideCursor(int shape);
    ~ScopedOverrideCursor();
    ScopedOverrideCursor(const ScopedOverrideCursor &) = delete;
    ScopedOverrideCursor &operator=(const ScopedOverrideCursor &) = delete;
};

class KAVPhotoAlbumDialog : public QDialog
{
    Q_OBJECT
public:
    KAVPhotoAlbumDialog(QWidget *parent, KAVDocument *document);

    QComboBox *layoutChoice() const { return m_layout; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void ok_clicked();
    void scriptErrorOccurred(const QString &file, int linenumber, const QString &message);

private:
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QComboBox *m_layout = nullptr;
    KAVDocument *m_document;
};
